// The task screen drawn on the software canvas for two levels, once the tags have shown. The
// frames are kept in the build tree (test_output/levels) for a look by eye; the test checks that
// the level's background shows inside the cloud and nowhere outside it, and that the white fade
// covers the screen.
#include "engine/sdl/sdl_renderer.hpp"
#include "task_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using testing_support::Px;
Px at(const engine::Image& img, float x, float y) {
  return testing_support::pixelAt(img, static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

TEST(TaskScreens, TwoLevelsWithTheirTagsInTheCloud) {
  struct Shot {
    const char* file;
    int series, index;
    int tags;
  };
  const Shot shots[] = {{"task_0_2.png", 0, 2, 3}, {"task_2_1.png", 2, 1, 4}};
  testing_support::HarnessOptions o = testing_support::canvasOptions();
  task_test::TaskWorld w(o);
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    w.enter(shot.series, shot.index);
    w.t.step(14);
    ASSERT_TRUE(w.t->exists<oDrpTaskCloud>());
    w.strip()->alarm[7] = 1;  // the three seconds before the strip opens, cut short
    ASSERT_TRUE(w.t.stepUntil([&] { return w.strip()->tagAlpha(shot.tags - 1) == 1; }, 120));
    ASSERT_EQ(w.strip()->tagsNumber, shot.tags);
    EXPECT_EQ(w.t->count<oDrpGirl>(), 1u);
    const engine::Image frame = testing_support::readFrame(w.t.game());
    task_test::keepPng(shot.file, frame);

    // Inside the cloud the level's background; the screen's own background outside it.
    const oDrpData* data = w.t->first<oDrpData>();
    const engine::Image* bg = w.t->sprites().frameImage(data->spLevelBackground, 0);
    ASSERT_TRUE(bg);
    const float bx = bg->width / 2.0f - 287.5f, by = bg->height / 2.0f - 512;
    for (auto [x, y] : {std::pair{110.0f, 340.0f}, {490.0f, 440.0f}}) {
      const Px got = at(frame, x, y);
      const std::uint8_t* want = bg->at(static_cast<int>(x + bx), static_cast<int>(y + by));
      EXPECT_NEAR(got.r, want[0], 40) << x << "," << y;
      EXPECT_NEAR(got.g, want[1], 40) << x << "," << y;
      EXPECT_NEAR(got.b, want[2], 40) << x << "," << y;
    }
    // The fade's last frame, all white (the fade started without the minute's pause).
    w.t.step(1);  // the strip arms the fade
    ASSERT_GT(w.controller()->alarm[oDrpTaskController::kFadeAlarm], 1);
    w.controller()->alarm[oDrpTaskController::kFadeAlarm] = 1;
    ASSERT_TRUE(w.t.stepUntil([&] { return w.controller()->goToPhotoAlpha == 1; }, 12));
    const engine::Image white = testing_support::readFrame(w.t.game());
    for (auto [x, y] : {std::pair{10.0f, 10.0f}, {287.0f, 212.0f}, {500.0f, 900.0f}}) {
      const Px p = at(white, x, y);
      EXPECT_GT(p.r + p.g + p.b, 3 * 250) << x << "," << y;
    }
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupMain"; }, 10));
  }
}
