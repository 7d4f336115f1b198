#pragma once
// A booted game for the collection window, the gift box and the album: analytics read back as
// "category:attributes", the likes store's received lists set directly, album files and portraits
// written into the save area, and the frames kept for a look by eye (test_output/levels).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/sound/snd.hpp"
#include "levels/album/AlbumEntry.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace levels_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

inline constexpr float kCx = 287.5f, kCy = 512;

// The analytics read back as "category:attributes", the boot into the menu and the waiting tap
// are the harness's own (support/game_helpers.hpp).
using testing_support::bootToMenu;
using testing_support::clearEvents;
using testing_support::ev;
using testing_support::events;
using testing_support::press;

inline oLikesThingsController& store(TestGame& t) { return *t->first<oLikesThingsController>(); }

// The first n collectibles of a category (catalogue order) as received.
inline void receive(TestGame& t, WearCategory category, int n) {
  std::vector<int>& list = store(t).receivedCollectibles[std::to_string(static_cast<int>(category))];
  list.clear();
  for (const stThing& thing : scDressupGetThings(category))
    if (thing.collection && static_cast<int>(list.size()) < n) list.push_back(thing.attachmentIndex);
}

inline bool playing(TestGame& t, std::string_view sound) {
  return t->audio().isSoundPlaying(soundAsset(t.game(), sound));
}

// The album file with these entries under "0", "1", ...
inline void writeAlbum(TestGame& t, const std::vector<AlbumEntry>& entries) {
  nlohmann::json map = nlohmann::json::object();
  for (std::size_t i = 0; i < entries.size(); ++i) map[std::to_string(i)] = entries[i].toJson();
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kAlbumFile, map));
}

// A portrait of the level in the save area (a girl picture of the package).
inline void writePortrait(TestGame& t, int series, int index) {
  const auto girl = t->files().readPackageText("sprites/menu/serias/startGirl/active/1.png");
  ASSERT_TRUE(girl);
  ASSERT_TRUE(t->files().writeText(portraitFile(series, index), *girl));
}

inline std::filesystem::path outputDir() { return testing_support::testOutputDir("levels"); }

inline void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "levels", file));
}

}  // namespace levels_test
