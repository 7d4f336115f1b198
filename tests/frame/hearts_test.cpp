// The hearts controller: hearts along curved paths, one callback per arrival and one at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio_test_files.hpp"
#include "frame/coins/obj_fly_items_controller.hpp"
#include "frame/sound/snd.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

struct HeartsRun {
  std::vector<double> values;
  std::vector<int> frames;
  int completes = 0;
  int destroyedAt = -1;
};

HeartsRun flyHearts(TestGame& t, double count, double timeAllDrop, bool pictureExists = true,
              int leaveRoomAt = -1) {
  HeartsRun run;
  if (pictureExists) {
    EXPECT_TRUE(t->files().writeText("sprites/test/heart.png", "x"));
  }
  auto& c = t->create<obj_fly_items_controller>(0, 0, -10);
  const engine::InstanceId id = c.id();
  c.item_sprite = "sprites/test/heart.png";
  c.item_count = count;
  c.time_all_drop = timeAllDrop;
  int frame = 0;
  c.end_script = [&](double v) {
    run.values.push_back(v);
    run.frames.push_back(frame);
  };
  c.complate_end_script = [&] { ++run.completes; };
  for (frame = 1; frame <= 300; ++frame) {
    if (frame == leaveRoomAt) t->room_goto(t->roomId("rm_langSel"));
    t.step();
    if (!t->exists(id)) {
      run.destroyedAt = frame;
      break;
    }
  }
  return run;
}

TEST(Hearts, ArrivalsAddUpToTheLikes) {
  struct Case {
    double count;
    std::vector<double> values;
  };
  const Case cases[] = {{3.5, {2, 2, 2, 1}}, {4, {2, 2, 2, 2}}, {0.5, {1}}, {1, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TestGame t;
    t.startAt("rm_menu");
    // The prize screen's pacing: a heart sets off every 2 frames.
    const HeartsRun run = flyHearts(t, c.count, 2 * c.count);
    EXPECT_EQ(run.values, c.values);
    EXPECT_EQ(run.completes, 1);
    EXPECT_GT(run.destroyedAt, 0);
    ASSERT_FALSE(run.frames.empty());
    // Initialised 10 frames after creation, each flight 25 frames.
    EXPECT_GE(run.frames.front(), 10 + 25);
    EXPECT_LE(run.frames.front(), 10 + 27);
    for (std::size_t i = 1; i < run.frames.size(); ++i)
      EXPECT_EQ(run.frames[i] - run.frames[i - 1], 2) << "heart " << i;
  }
}

TEST(Hearts, NothingToFlyEndsWithoutCallbacks) {
  struct Case {
    const char* name;
    double count;
    bool picture;
  };
  const Case cases[] = {{"no hearts", 0, true}, {"no heart picture", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.startAt("rm_menu");
    const HeartsRun run = flyHearts(t, c.count, 2 * c.count, c.picture);
    EXPECT_EQ(run.destroyedAt, 10);
    EXPECT_TRUE(run.values.empty());
    EXPECT_EQ(run.completes, 0);
  }
}

TEST(Hearts, RoomEndStopsTheRestWithoutCallbacks) {
  TestGame t;
  t.startAt("rm_menu");
  const HeartsRun run = flyHearts(t, 10, 20, true, 40);
  EXPECT_EQ(run.destroyedAt, 40);
  EXPECT_FALSE(run.values.empty());
  EXPECT_LT(run.values.size(), 10u);
  EXPECT_EQ(run.completes, 0);
}

// Each heart but the first sounds as it sets off: the first one is already on its way.
TEST(Hearts, EveryHeartButTheFirstSoundsAsItSetsOff) {
  struct Case {
    double count;
    int startSounds;
  };
  const Case cases[] = {{0.5, 0}, {1, 0}, {3, 2}, {3.5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    testing_support::TempDir pkg;
    // A start sound of a frame and a half: hearts that set off apart sound apart.
    std::filesystem::create_directories(pkg.path() / "sound");
    audio_test::writeOggHeaders(pkg.path() / "sound/fx_heart_start.ogg", 22050, 22050 / 40);
    testing_support::HarnessOptions o;
    o.package = pkg.path();
    TestGame t(o);
    t->addRoom({"tr_hearts", 575, 1024, nullptr});
    t.startAt("tr_hearts");
    ASSERT_TRUE(t->files().writeText("sprites/test/heart.png", "x"));
    auto& hearts = t->create<obj_fly_items_controller>(0, 0, -10);
    hearts.item_sprite = "sprites/test/heart.png";
    hearts.item_count = c.count;
    hearts.time_all_drop = 10 * c.count;  // one heart every 10 frames
    hearts.start_snd = "fx_heart_start";
    // Set up after 10 frames, the last heart leaves 30 frames later.
    const engine::SoundId sound = soundAsset(t.game(), "fx_heart_start");
    ASSERT_TRUE(t->audio().soundExists(sound));
    int starts = 0;
    bool was = false;
    for (int f = 0; f < 50; ++f) {
      t.step();
      const bool playing = t->audio().isSoundPlaying(sound);
      starts += playing && !was;
      was = playing;
    }
    EXPECT_EQ(starts, c.startSounds);
  }
}

}  // namespace
