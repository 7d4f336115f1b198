// The girl on the dress-up background, drawn on the software canvas: three levels' start looks
// standing and two photo poses. The frames are kept in the build tree (test_output/girl) for a
// look by eye; the test checks that her feet stand on the carpet's middle line.
#include "dressup/background/oDrpMainBackground.hpp"
#include "dressup/level/oDrpData.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/startup/level_records.hpp"
#include "girl_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

struct Shot {
  const char* file;
  const char* level;
  int pose;  // kNone: standing
};

}  // namespace

TEST(GirlScreens, StartLooksAndPosesOnTheDressupBackground) {
  const Shot shots[] = {
      {"start_look_0_0.png", "0_0", kNone}, {"start_look_1_2.png", "1_2", kNone},
      {"start_look_4_3.png", "4_3", kNone}, {"pose_2_level_0_1.png", "0_1", 2},
      {"pose_6_level_2_4.png", "2_4", 6},
  };
  testing_support::HarnessOptions o = testing_support::canvasOptions();
  testing_support::TestGame t(o);
  t.startAt("rMgDressupTask");
  Game& game = t.game();
  game.create<obj_bg>(0, 0, 2);
  game.room_goto(game.roomId("rMgDressupMain"));
  t.step(1);
  const std::optional<LevelsData> records = readShippedLevels(game);
  ASSERT_TRUE(records);
  // The dress-up layout: the things bar (240 high) at the bottom of the view, the category bar's
  // bottom edge at 140.
  const float scale = std::clamp((1024 - 240 - 100 - 140) / 1000.0f, 0.48f, 1.0f);
  oDrpMainBackground* bg = nullptr;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    ASSERT_TRUE(records->contains(shot.level));
    if (bg) bg->spBackground = engine::kNoSprite;  // the old level's picture goes with it
    if (auto* old = game.first<oDrpData>()) old->destroy();
    oDrpData& data = girl_test::playLevel(t, records->at(shot.level));
    ASSERT_NE(data.spLevelBackground, sprGear(game));

    if (auto* old = game.first<oDrpGirl>()) old->destroy();
    auto& girl = game.create<oDrpGirl>(girl_test::kRoomCx, 700, -50);
    t.step(1);  // the start look
    girl.playAnimation("idle2");
    girl.image_xscale = girl.image_yscale = scale;
    girl.x = girl_test::kRoomCx;
    girl.y = 1024 / 2.0f - 110 + girl.fnGetOffsetY();
    girl.startY = girl.y;
    if (!bg) {
      bg = &game.create<oDrpMainBackground>(girl_test::kRoomCx, 512, -10);
      t.step(140);  // the level picture fades in
    }
    bg->spBackground = data.spLevelBackground;
    if (shot.pose != kNone) {
      girl.fnChangePose(shot.pose);
      ASSERT_TRUE(t.stepUntil(
          [&] { return girl.animationName() == "photo_pose_" + std::to_string(shot.pose); }, 60));
    }
    t.step(1);
    const engine::Image frame = testing_support::readFrame(game);
    girl_test::keepPng(shot.file, frame);

    // Standing, her feet (the lowest point of her drawing) are on the carpet's middle line; a
    // pose may lift her a little.
    const engine::RectF box = girl.skeleton().bounds(scale, scale);
    const float feet = girl.y - girl.fnGetOffsetY() + box.y + box.h;
    EXPECT_NEAR(feet, bg->y + bg->carpetOffsetY, shot.pose == kNone ? 3 : 10);
    // The violet carpet shows beside her feet.
    const std::uint8_t* carpet = frame.at(static_cast<int>(girl.x) + 150, static_cast<int>(feet));
    EXPECT_GT(carpet[2], carpet[1]);
    EXPECT_FLOAT_EQ(bg->backgroundAlpha, 1);
  }
  EXPECT_FALSE(t.logged("sprite load error"));
}
