#pragma once
// A game on the generated package in a test room of its own, with helpers to read the girl's
// skeleton: which attachment each slot shows, and to end the playing animation now.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/girl/oGirlParrent.hpp"
#include "dressup/level/oDrpData.hpp"
#include "engine/gfx/png_io.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace girl_test {

inline constexpr float kRoomCx = 287.5f;

// Where the tests keep pictures for a look by eye (the build tree's test_output/girl).
inline std::filesystem::path outputDir() { return testing_support::testOutputDir("girl"); }
inline void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "girl", file));
}

struct GirlWorld {
  explicit GirlWorld(testing_support::HarnessOptions options = {}) : t(std::move(options)) {
    t->addRoom({"rm_girl_test", 575, 1024, nullptr});
    t.startAt("rm_girl_test");
  }
  Game& game() { return t.game(); }

  oGirlParrent& model(float x = kRoomCx, float y = 600) { return t->create<oGirlParrent>(x, y, 0); }

  testing_support::TestGame t;
};

// The current level playing the record: the record stands at the current level position and a
// new level object takes it up on its first frame, as on the task screen.
inline oDrpData& playLevel(testing_support::TestGame& t, LevelRecord record) {
  record.complete = false;
  const std::string key = levelKey(t.g().levelSeria, t.g().levelIndex);
  t.g().levelsData[key] = std::move(record);
  auto& data = t->create<oDrpData>(0, 0, 0);
  t.step(1);
  EXPECT_EQ(data.level, &t.g().levelsData[key]);
  return data;
}

// What a slot shows: the attachment's name, "<empty>" for the one-pixel empty sprite, "" for
// nothing at all.
inline std::string shown(Game& game, engine::SkeletonInstance& sk, int slot) {
  const engine::Attachment* att = sk.attachment(slot);
  if (!att) return "";
  if (att->sprite == sprEmpty1px(game) && att->name.empty()) return "<empty>";
  return att->name;
}
inline std::string shown(Game& game, engine::SkeletonInstance& sk, std::string_view slot) {
  return shown(game, sk, sk.data().findSlot(slot));
}

// Whether the skeleton holds the attachment for the slot (in the current skin or "default").
inline bool holds(engine::SkeletonInstance& sk, std::string_view slot, std::string_view name) {
  const engine::SkeletonData& d = sk.data();
  const int s = d.findSlot(slot);
  if (s < 0) return false;
  const int skin = d.findSkin(sk.skin());
  return (skin >= 0 && d.findAttachment(skin, s, name) >= 0) ||
         d.findAttachment(d.defaultSkin(), s, name) >= 0;
}

// Lets the playing animation reach its end in the next frame.
inline void endAnimation(testing_support::TestGame& t, oGirlParrent& girl) {
  engine::SkeletonInstance& sk = girl.skeleton();
  sk.setTime(sk.duration() - 0.5f / 60);
  sk.hold(false);
  t.step(1);
}

}  // namespace girl_test
