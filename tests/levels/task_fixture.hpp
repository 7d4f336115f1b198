#pragma once
// A started game on the main menu (the shipped level records, no tutorial) that goes to the task
// screen as the menu's buttons do, with helpers to read the screen's objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sound/snd.hpp"
#include "levels/task/oDpTaskTags.hpp"
#include "levels/task/oDrpTaskCloud.hpp"
#include "levels/task/oDrpTaskCloudBorder.hpp"
#include "levels/task/oDrpTaskCloudTexture.hpp"
#include "levels/task/oDrpTaskController.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace task_test {

// Where the tests keep pictures for a look by eye (the build tree's test_output/levels).
inline std::filesystem::path outputDir() { return testing_support::testOutputDir("levels"); }
inline void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "levels", file));
}

struct TaskWorld {
  explicit TaskWorld(testing_support::HarnessOptions options = {}) : t(std::move(options)) {
    t.start();
    EXPECT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 30));
    t.g().showTutor = false;
  }
  Game& game() { return t.game(); }

  // The level (series, index) from a room: the room is entered plainly, then the task screen
  // through the purge as the menu, album and prize screen go there. Runs until the task room's
  // first frame, frame 0 of its sequence.
  void enter(int series, int index, const char* from = "rm_menu") {
    if (t->roomName() != from) {
      t->room_goto(t->roomId(from));
      ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == from; }, 10));
    }
    t.g().levelSeria = series;
    t.g().levelIndex = index;
    room_goto_ext(game(), "rMgDressupTask", kEffectNone, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupTask"; }, 10));
  }

  oDrpTaskController* controller() { return t->first<oDrpTaskController>(); }
  oDpTaskTags* strip() { return t->first<oDpTaskTags>(); }
  oDrpGirl* girl() { return t->first<oDrpGirl>(); }
  oDrpTaskNextBtn* nextBtn() { return t->first<oDrpTaskNextBtn>(); }

  // The analytics attribute texts sent under a category.
  std::vector<std::string> events(std::string_view category) {
    return testing_support::eventAttributes(t, category);
  }
  bool playing(std::string_view sound) {
    return t->audio().isSoundPlaying(soundAsset(game(), sound));
  }

  testing_support::TestGame t;
};

}  // namespace task_test
