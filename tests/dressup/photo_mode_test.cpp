// Photo mode: its layout when it opens, the pose bag and the change-pose button, the way back to
// dressing, and the photo itself frame by frame (the level complete and saved at once, the
// snapshots under the flash, the prize screen), with the analytics of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/palettes/oDrpMainColorBtn.hpp"
#include "dressup/photo/drpPhotoPose.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "engine/core/object_type.hpp"
#include "frame/dialogs/oDlgPauseController.hpp"
#include "frame/dialogs/oPauseBtn.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/sound/snd.hpp"
#include "frame/widgets/oHelp.hpp"
#include "photo_fixture.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "shop/screen/obj_shopController.hpp"

namespace {

using photo_test::PhotoScreen;
using photo_test::Screen;
using photo_test::ScreenOptions;
using photo_test::W;

TEST(PhotoMode, OpensWithTheGirlSmallerBeforeTheBackdropAndThreeButtonsInFront) {
  ScreenOptions o;
  o.tutor = true;
  PhotoScreen p({W::top, W::lip}, o);
  Globals& gl = p.s.t.g();
  ASSERT_TRUE(p.photo && p.back && p.take && p.pose && p.backdrop);
  // Depths, back to front: backdrop, girl, the controller's lens, the buttons.
  EXPECT_EQ(p.backdrop->depth(), -85);
  EXPECT_EQ(p.s.girl->depth(), -90);
  EXPECT_EQ(p.photo->depth(), -95);
  for (const engine::Instance* b :
       {static_cast<engine::Instance*>(p.back), static_cast<engine::Instance*>(p.take),
        static_cast<engine::Instance*>(p.pose)})
    EXPECT_EQ(b->depth(), -100);
  EXPECT_EQ(p.backdrop->x, 287.5f);
  EXPECT_EQ(p.backdrop->y, 512);
  // The buttons in a row 70 above the view's bottom.
  const float bottom = gl.view_y + gl.display_h - 70;
  EXPECT_FLOAT_EQ(p.back->x, gl.view_x + 85);
  EXPECT_FLOAT_EQ(p.take->x, 287.5f);
  EXPECT_FLOAT_EQ(p.pose->x, gl.view_x + gl.display_w - 85);
  for (const engine::Instance* b :
       {static_cast<engine::Instance*>(p.back), static_cast<engine::Instance*>(p.take),
        static_cast<engine::Instance*>(p.pose)})
    EXPECT_FLOAT_EQ(b->y, bottom);
  EXPECT_FLOAT_EQ(p.back->image_xscale, 0.8f);
  EXPECT_FLOAT_EQ(p.take->image_xscale, 0.7f);
  EXPECT_FLOAT_EQ(p.pose->image_xscale, 0.7f);
  // The girl at 0.525, drawn from 70 below the centre.
  EXPECT_FLOAT_EQ(p.s.girl->image_xscale, 0.525f);
  EXPECT_FLOAT_EQ(p.s.girl->image_yscale, 0.525f);
  EXPECT_FLOAT_EQ(p.s.girl->y - p.s.girl->fnGetOffsetY(), 512 + 70);
  EXPECT_FLOAT_EQ(p.s.girl->x, 287.5f);
  // Nothing of the dress-up walk runs on: no zoom, no hints; the hand waits on the take-photo
  // button.
  EXPECT_LE(p.s.walk->alarm[oDrpMainThingsController::kZoomAlarm], 0);
  EXPECT_LE(p.s.walk->alarm[oDrpMainThingsController::kColourHintAlarm], 0);
  EXPECT_LE(p.s.walk->alarm[oDrpMainThingsController::kArrowHintAlarm], 0);
  const oHelp* hand = p.s.t.find<oHelp>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->target_object, engine::objectType<oDrpMainPhotoNextBtn>());
  EXPECT_EQ(p.visitCount("10_photo_mode+enter"), 1);
  // The girl keeps her place while the frames go by (no zoom comes back).
  const float scale = p.s.girl->image_xscale, y = p.s.girl->y;
  p.s.t.step(30);
  EXPECT_EQ(p.s.girl->image_xscale, scale);
  EXPECT_EQ(p.s.girl->y, y);
}

TEST(PhotoMode, TheBackKeyIsSilentButThePauseButtonStillOpensTheDialog) {
  PhotoScreen p;
  p.s.t.step(10);
  p.s.t.pressBack();
  p.s.t.step(2);
  EXPECT_FALSE(p.s.t->exists<oDlgPauseController>()) << "the backdrop takes the back key";
  EXPECT_TRUE(p.s.t->exists<oDrpMainPhotoController>());
  oPauseBtn* pause = p.s.t.find<oPauseBtn>();
  ASSERT_TRUE(pause);
  p.s.tapOn(*pause);
  EXPECT_TRUE(p.s.t->exists<oDlgPauseController>());
  int named = 0;
  for (const nlohmann::json& a : p.sentUnder(p.s.visit))
    named += a.is_object() && a.contains("99_photo_mode+menu_pause");
  EXPECT_EQ(named, 1);
}

// The category icons stand behind the lens: a tap there must not move the walk or zoom the
// posed girl away; the pause button in the corner still takes its taps.
TEST(PhotoMode, TheCategoryIconsBehindTheLensTakeNoTaps) {
  PhotoScreen p({W::top, W::shoes});
  const float scale = p.s.girl->image_xscale, y = p.s.girl->y;
  const std::vector<oDrpMainTaskNew*> icons = p.s.icons();
  ASSERT_EQ(icons.size(), 2u);
  for (oDrpMainTaskNew* icon : icons) {
    p.s.tapOn(*icon);
    p.s.t.step(30);
  }
  EXPECT_EQ(p.s.walk->currentCategoryIndex, 1);
  EXPECT_EQ(p.s.girl->image_xscale, scale);
  EXPECT_EQ(p.s.girl->y, y);
  EXPECT_LE(p.s.walk->alarm[oDrpMainThingsController::kZoomAlarm], 0);
  // Back in dressing, the icons answer again.
  p.s.tapOn(*p.back);
  p.s.t.step(30);
  p.s.tapOn(*icons[0]);
  EXPECT_EQ(p.s.walk->currentCategoryIndex, 0);
}

TEST(PhotoPoseBag, EveryPoseOnceBeforeAnyRepeatAndTheSameSeedTheSamePoses) {
  const auto draws = [](std::uint64_t seed, int n) {
    testing_support::HarnessOptions h;
    h.seed = seed;
    testing_support::TestGame t(h);
    t.startAt("rm_menu");
    // An empty bag fills itself with the eight poses, as start-up fills it.
    t.g().drpPhotoPose.clear();
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(drawPhotoPose(t.game()));
    return out;
  };
  const std::vector<int> a = draws(7, 24);
  for (int round = 0; round < 3; ++round) {
    std::vector<int> eight(a.begin() + round * 8, a.begin() + round * 8 + 8);
    std::sort(eight.begin(), eight.end());
    EXPECT_EQ(eight, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "round " << round;
  }
  EXPECT_EQ(draws(7, 24), a);
  EXPECT_NE(draws(8, 24), a);
  // Shuffled, not handed out in order.
  EXPECT_NE(std::vector<int>(a.begin(), a.begin() + 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(PhotoMode, ChangePoseGoesThroughEveryPoseBeforeARepeatAndIgnoresTapsInTransition) {
  PhotoScreen p;
  std::vector<int> held;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    const int before = p.visitCount("11_pose_change");
    const int was = p.s.girl->currentPoseIndex;
    p.s.tapOn(*p.pose);
    EXPECT_TRUE(p.photo->poseChanged);
    EXPECT_EQ(p.visitCount("11_pose_change"), before + 1);
    const int next = p.s.girl->nextPoseIndex;
    ASSERT_GE(next, 1);
    ASSERT_LE(next, 8);
    // The first pose comes straight in, a later one leaves the held pose first.
    const std::string expected = was == kNone ? "to_photo_pose_" + std::to_string(next)
                                              : "from_photo_pose_" + std::to_string(was);
    EXPECT_EQ(p.s.girl->animationName(), expected);
    // A tap while she moves is ignored entirely: no new pose, no report.
    p.s.girl->skeleton().setTime(0);
    p.s.tapOn(*p.pose);
    EXPECT_EQ(p.s.girl->nextPoseIndex, next);
    EXPECT_EQ(p.visitCount("11_pose_change"), before + 1);
    p.settlePose();
    EXPECT_EQ(p.s.girl->currentPoseIndex, next);
    EXPECT_EQ(p.s.girl->animationName(), "photo_pose_" + std::to_string(next));
    held.push_back(next);
  }
  std::set<int> firstEight(held.begin(), held.begin() + 8);
  EXPECT_EQ(firstEight.size(), 8u) << "no pose repeats before all eight were shown";
}

TEST(PhotoMode, BackReturnsToTheLastCategoryAndForwardOpensPhotoModeAfresh) {
  ScreenOptions o;
  o.tutor = true;
  PhotoScreen p({W::top, W::shoes}, o);
  p.s.tapOn(*p.pose);
  p.settlePose();
  const int lastPose = p.s.girl->currentPoseIndex;
  ASSERT_NE(lastPose, kNone);
  p.s.clearEvents();
  p.s.t.g().run_count = 4;
  p.s.tapOn(*p.back);
  EXPECT_EQ(p.sentUnder(p.s.visit),
            (std::vector<nlohmann::json>{nlohmann::json{{"11_photo_mode+tap_back", "4"}}}));
  // Photo mode is closed: its buttons and the backdrop are gone, the girl stands again at her
  // dress-up depth.
  EXPECT_FALSE(p.s.t->exists<oDrpMainPhotoController>());
  EXPECT_FALSE(p.s.t->exists<oDrpMainPhoto>());
  EXPECT_FALSE(p.s.t->exists<oDrpMainPhotoBackBtn>());
  EXPECT_FALSE(p.s.t->exists<oDrpMainPhotoNextBtn>());
  EXPECT_FALSE(p.s.t->exists<oDrpMainPhotoChangePositionBtn>());
  EXPECT_EQ(p.s.girl->animationName(), "idle2");
  EXPECT_EQ(p.s.girl->currentPoseIndex, kNone);
  EXPECT_EQ(p.s.girl->depth(), -50);
  EXPECT_EQ(p.visitCount("11_photo_mode+tap_back"), 1);
  // Still on the last category, the next arrow usable and leading to photo mode; the hand on it.
  EXPECT_EQ(p.s.walk->currentCategoryIndex, 1);
  EXPECT_TRUE(p.s.next->clickable);
  EXPECT_TRUE(p.s.next->mt_enable);
  EXPECT_TRUE(p.s.next->goToPhoto);
  const oHelp* hand = p.s.t.find<oHelp>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->target_object, engine::objectType<oDrpMainNextTask>());
  // The zoom takes the girl back to the clothes framing.
  ASSERT_TRUE(p.s.t.stepUntil(
      [&] { return p.s.walk->alarm[oDrpMainThingsController::kZoomAlarm] <= 0; }, 120));
  EXPECT_FLOAT_EQ(p.s.girl->image_xscale, *p.s.screen->fullGirlScale);
  EXPECT_FLOAT_EQ(p.s.girl->y, *p.s.girl->startY);
  // Forward again: a new photo mode, with no pose chosen yet.
  p.s.clearEvents();
  p.s.tapNext();
  ASSERT_TRUE(p.s.t.stepUntil([&] { return p.s.t->exists<oDrpMainPhotoController>(); }, 30));
  p.s.t.step(2);
  p.find();
  EXPECT_FALSE(p.photo->poseChanged);
  EXPECT_EQ(p.s.t->count<oDrpMainPhotoController>(), 1u);
  EXPECT_EQ(p.s.t->count<oDrpMainPhoto>(), 1u);
  EXPECT_EQ(p.s.t->count<oDrpMainPhotoNextBtn>(), 1u);
  EXPECT_EQ(p.sentUnder(p.s.visit),
            (std::vector<nlohmann::json>{nlohmann::json{{"5_tap_next_2", "4"}},
                                         nlohmann::json{{"10_photo_mode+enter", "4"}}}));
  EXPECT_FLOAT_EQ(p.s.girl->image_xscale, 0.525f);
  // A pose change reports itself with the launch count.
  p.s.clearEvents();
  p.s.tapOn(*p.pose);
  EXPECT_EQ(p.sentUnder(p.s.visit),
            (std::vector<nlohmann::json>{nlohmann::json{{"11_pose_change", "4"}}}));
}

// The photo taken without choosing a pose, frame by frame from the button's action.
TEST(PhotoMode, TheLevelIsSavedCompleteAtOnceThenSnapshotsFlashAndThePrizeScreen) {
  PhotoScreen p({W::top, W::glasses});
  Game& game = p.s.game();
  Globals& gl = p.s.t.g();
  const std::string key = levelKey(gl.levelSeria, gl.levelIndex);
  const std::string portrait = drpGirlPortraitPath(gl.levelSeria, gl.levelIndex);
  gl.run_count = 3;
  p.s.clearEvents();
  p.s.t.tap(p.take->x, p.take->y);
  ASSERT_TRUE(p.s.t.stepUntil([&] { return p.take->pressed; }, 10));
  const long start = static_cast<long>(p.s.t->frameCount());

  // The action's frame: complete in memory and in the saved file, the girl goes into a pose.
  EXPECT_TRUE(p.photo->nextBtnPressed);
  EXPECT_TRUE(gl.levelsData.at(key).complete);
  const auto saved = p.s.t.readSavedJson(kLevelFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[key]["complete"], true);
  EXPECT_EQ(std::string(p.s.girl->animationName()).rfind("to_photo_pose_", 0), 0u);
  EXPECT_FALSE(p.s.t->exists<oHelp>());
  // Its analytics, in order: success, the series' finish of this doll, the outfit summary (the
  // walk chose the first tiles: a free top and glasses that are always open, counted as paid).
  const std::vector<photo_test::Sent> sent = p.sent();
  const std::string visit = analyticsNamePrefix(game, p.s.visit) + "all_sessions";
  const std::string series = analyticsNamePrefix(game, gl.menuSerias.at("0")) + "all_sessions";
  std::vector<std::pair<std::string, nlohmann::json>> got;
  for (const auto& e : sent) got.emplace_back(e.name, e.attributes);
  using J = nlohmann::json;
  const std::vector<std::pair<std::string, nlohmann::json>> want = {
      {visit, J{{"13_photo_mode+photo_success", "3"}}},
      {series, J{{"doll_3", {{"finish", "3"}}}}},
      {visit, J{{"12_photo_mode+clothes_category", {{"free", "1"}}}}},
      {visit, J{{"12_photo_mode+clothes_category", {{"reward", "0"}}}}},
      {visit, J{{"12_photo_mode+clothes_category", {{"collection", "0"}}}}},
      {visit, J{{"12_photo_mode+clothes_category", {{"paid", "1"}}}}},
  };
  EXPECT_EQ(got, want);
  const int pose = p.s.girl->nextPoseIndex;
  ASSERT_GE(pose, 1);
  EXPECT_EQ(p.s.girl->animationName(), "to_photo_pose_" + std::to_string(pose));

  // Later taps on any of the three buttons do nothing.
  p.s.t.step(4);
  for (engine::Instance* b :
       {static_cast<engine::Instance*>(p.take), static_cast<engine::Instance*>(p.back),
        static_cast<engine::Instance*>(p.pose)}) {
    p.s.t.tap(b->x, b->y);
    p.s.t.step(8);
  }
  EXPECT_EQ(p.sent().size(), sent.size());
  EXPECT_TRUE(p.s.t->exists<oDrpMainPhotoController>());
  EXPECT_EQ(p.s.girl->depth(), -90);

  // From the action on: snapshots and the camera sound at 40, the flash from 42 (full at 46, gone
  // at 51), the prize screen at 55 with no exit events of the dress-up screen.
  auto frame = [&] { return static_cast<long>(p.s.t->frameCount()) - start; };
  ASSERT_LT(frame(), 40);
  while (frame() < 39) {
    p.s.t.step(1);
    EXPECT_FALSE(p.s.data->spLevelFinishedGirl.valid()) << frame();
    EXPECT_FALSE(p.s.t.readSaved(portrait)) << frame();
    EXPECT_FALSE(p.photo->flashOn);
  }
  const float flash[] = {0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.4f, 0.2f};
  for (int f = 40; f <= 50; ++f) {
    p.s.t.step(1);
    ASSERT_EQ(frame(), f);
    EXPECT_TRUE(p.photo->flashOn) << f;
    EXPECT_FLOAT_EQ(p.photo->flashAlpha, flash[f - 40]) << f;
    if (f == 40) {
      EXPECT_TRUE(p.s.data->spLevelFinishedGirl.valid());
      EXPECT_TRUE(p.s.t.readSaved(portrait));
      EXPECT_TRUE(game.audio().isSoundPlaying(soundAsset(game, "gc_camera_shot")));
    }
  }
  p.s.t.step(1);
  EXPECT_FALSE(p.photo->flashOn);
  EXPECT_EQ(p.photo->flashAlpha, 0);
  while (frame() < 54) {
    p.s.t.step(1);
    EXPECT_FALSE(p.s.t->exists<obj_free_res>()) << frame();
    EXPECT_EQ(p.s.t->roomName(), "rMgDressupMain");
  }
  // She went on into the drawn pose and holds it.
  const std::string a(p.s.girl->animationName());
  EXPECT_TRUE(a == "to_photo_pose_" + std::to_string(pose) ||
              a == "photo_pose_" + std::to_string(pose))
      << a;
  p.s.t.step(1);
  EXPECT_EQ(gl.room_next_, game.roomId("rMgDressupPrize"));
  EXPECT_TRUE(p.s.t->exists<obj_free_res>() || p.s.t->roomName() == "rm_free_res");
  // The screen has gone with its room; it left as going to the prize room, so no exit events.
  EXPECT_EQ(p.visitCount("101_exit_fail"), 0);
  EXPECT_EQ(p.visitCount("102_exit"), 0);
}

TEST(PhotoMode, APortraitThatCannotBeWrittenLeavesTheLevelComplete) {
  PhotoScreen p;
  Globals& gl = p.s.t.g();
  const std::string key = levelKey(gl.levelSeria, gl.levelIndex);
  const std::string portrait = drpGirlPortraitPath(gl.levelSeria, gl.levelIndex);
  const std::filesystem::path target = p.s.t.saveDir().path() / portrait;
  // The portrait's write fails at its rename.
  p.s.game().files().setBeforeRenameHook(
      [&](const std::filesystem::path&, const std::filesystem::path& to) { return to != target; });
  p.s.tapOn(*p.take);
  ASSERT_TRUE(p.s.t.stepUntil([&] { return p.s.data->spLevelFinishedGirl.valid(); }, 60));
  p.s.t.step(1);
  EXPECT_TRUE(p.s.t.logged("girl: could not save the portrait"));
  EXPECT_TRUE(gl.levelsData.at(key).complete);
  const auto saved = p.s.t.readSavedJson(kLevelFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[key]["complete"], true);
  ASSERT_TRUE(
      p.s.t.stepUntil([&] { return gl.room_next_ == p.s.game().roomId("rMgDressupPrize"); }, 30));
}

// A folder where the portrait file should go is reported and moved aside, and the portrait saved.
TEST(PhotoMode, AFolderInPlaceOfThePortraitIsMovedAside) {
  PhotoScreen p;
  Globals& gl = p.s.t.g();
  const std::string portrait = drpGirlPortraitPath(gl.levelSeria, gl.levelIndex);
  std::filesystem::create_directories(p.s.t.saveDir().path() / portrait / "inside");
  p.s.tapOn(*p.take);
  ASSERT_TRUE(p.s.t.stepUntil([&] { return p.s.data->spLevelFinishedGirl.valid(); }, 60));
  p.s.t.step(1);
  EXPECT_TRUE(p.s.t.logged("girl: the portrait " + portrait + " is not a file; kept aside as " + portrait + ".bad"));
  EXPECT_FALSE(p.s.t.logged("girl: could not save the portrait"));
  EXPECT_TRUE(p.s.game().files().existsInSave(portrait));
  EXPECT_TRUE(p.s.game().files().dirExistsInSave(portrait + ".bad/inside"));
}

}  // namespace

// The dress-up widgets stay in place behind photo mode's backdrop: the last category's colour
// swatches, the category icons, the things bar with its tiles and shop tile, the arrows. None of
// them answers a tap or a drag while photo mode is open: the posed girl keeps her colours, no
// colour is recorded, the tutorial hand stays on the take-photo button, the shop stays shut and
// the things bar stays where it was.
TEST(PhotoMode, NothingBehindTheBackdropAnswersATouch) {
  ScreenOptions o;
  o.tutor = true;
  Screen s(screen_test::levelAsking({W::shoes, W::top}), o);
  // Shoes, then a top with a palette, its swatches up.
  ASSERT_TRUE(s.t.stepUntil([&] { return s.t.find<oDrpMainThingBar>()->shown; }, 120));
  s.t.step(20);
  auto pick = [&](bool palette) -> oDrpMainThingBtn* {
    const oDrpMainThingBar& bar = *s.t.find<oDrpMainThingBar>();
    for (oDrpMainThingBtn* tile : screen_test::tiles(s.game()))
      if (!tile->locked && tile->thingData.paletteShow == palette &&
          tile->y < bar.bottomBorder - 60 && tile->y > bar.topBorder + 60)
        return tile;
    return nullptr;
  };
  oDrpMainThingBtn* shoes = pick(false);
  ASSERT_TRUE(shoes);
  s.tapOn(*shoes);
  s.tapNext();
  ASSERT_TRUE(s.t.stepUntil([&] { return s.t.find<oDrpMainThingBar>()->shown; }, 300));
  s.t.step(30);
  const std::string reaction(s.girl->animationName());
  if (reaction.rfind("animation", 0) == 0 || reaction.rfind("emotion_", 0) == 0)
    girl_test::endAnimation(s.t, *s.girl);
  s.t.step(20);
  oDrpMainThingBtn* top = pick(true);
  ASSERT_TRUE(top);
  s.tapOn(*top);
  s.t.step(10);
  std::vector<oDrpMainColorBtn*> swatches;
  for (engine::InstanceId id : s.t.find<oDrpMainColorBar>()->swatches)
    if (auto* sw = s.t->get<oDrpMainColorBtn>(id); sw && sw->visible) swatches.push_back(sw);
  ASSERT_GE(swatches.size(), 2u) << "the colour bar is up";
  s.tapNext();
  ASSERT_TRUE(s.t.stepUntil([&] { return s.t->exists<oDrpMainPhotoController>(); }, 60));
  s.t.step(2);

  const auto colours = [&] {
    std::map<std::string, engine::Colour> out;
    for (const auto& slot : s.girl->skeleton().data().slots())
      out[slot.name] = s.girl->skeleton().slotColour(slot.name);
    return out;
  };
  const auto count = [&](std::string_view action) {
    const std::vector<std::string> e = s.visitEvents();
    return std::count(e.begin(), e.end(), action);
  };
  const auto handOnTakePhoto = [&] {
    const oHelp* hand = s.t.find<oHelp>();
    return !hand || hand->target_object == engine::objectType<oDrpMainPhotoNextBtn>();
  };
  const std::vector<oDrpMainThingBtn*> inBar = screen_test::tiles(s.game());
  ASSERT_FALSE(inBar.empty());
  const float tileY = inBar.front()->y;
  const auto* shopTile = s.t.find<obj_shopGameBtn>();
  ASSERT_TRUE(shopTile);
  const std::vector<oDrpMainTaskNew*> icons = s.icons();
  ASSERT_EQ(icons.size(), 2u);
  const auto before = colours();
  const long changesBefore = count("0_color_change");

  struct Touch {
    const char* what;
    float x, y;
    float toY;  // a drag's end; the same as y for a tap
  };
  const Touch touches[] = {
      {"the first swatch", swatches[0]->x, swatches[0]->y, swatches[0]->y},
      {"another swatch", swatches[1]->x, swatches[1]->y, swatches[1]->y},
      {"the first category's icon", icons[0]->x, icons[0]->y, icons[0]->y},
      {"a thing tile", inBar.back()->x, inBar.back()->y, inBar.back()->y},
      {"the shop tile", shopTile->x, shopTile->y, shopTile->y},
      {"a drag up the things bar", inBar.front()->x, inBar.front()->y, inBar.front()->y - 300},
      {"the previous arrow", s.prev->x, s.prev->y, s.prev->y},
  };
  for (const Touch& touch : touches) {
    SCOPED_TRACE(touch.what);
    if (touch.toY == touch.y) {
      s.t.tap(touch.x, touch.y);
    } else {
      s.t.drag(touch.x, touch.y, touch.x, touch.toY, 10);
    }
    s.t.step(40);
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(count("0_color_change"), changesBefore);
    EXPECT_TRUE(handOnTakePhoto());
    EXPECT_FALSE(s.t->exists<obj_shopController>());
    EXPECT_EQ(s.walk->currentCategoryIndex, 1);
    EXPECT_FLOAT_EQ(inBar.front()->y, tileY);
    EXPECT_TRUE(s.t->exists<oDrpMainPhotoController>());
  }
}
