#include "dressup/screen/oDrpMainController.hpp"

#include <algorithm>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/photo/oDrpMainPhoto.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/dialogs/oPauseBtn.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"

namespace {

constexpr float kWalkOffScreen = -500;
constexpr float kPauseInset = 55;
constexpr int kPauseDepth = -50;
// The pause button's height below the view's top once the banner layout has placed it.
constexpr float kPauseBelowTop = 64;
// The white fade: 0.1 of opacity a frame, drawn in front of everything; photo mode's controller
// and the screen controller's depth once it is done.
constexpr int kFadeSteps = 10;
constexpr int kFadeDepth = -100;
constexpr int kPhotoDepth = -85;
constexpr int kAfterFadeDepth = -40;

}  // namespace

void oDrpMainController::onCreate() {
  bannerOnDisplay = false;
  bannerOffsetY = 0;
  fullGirlScale.reset();
  goToPhoto = false;
  goToPhotoAlpha = 0;
  goToPrizeRoom = false;
  event_user(0);
  // The screen left last is this one: a restart from the pause dialog. The level object sets
  // the same level up again on the next frame, every choice cleared, and the girl puts her start
  // look on again a frame after that.
  if (g().room_pre == game().room()) {
    if (oDrpData* data = game().first<oDrpData>()) data->alarm[0] = 1;
    if (oDrpGirl* girl = game().first<oDrpGirl>()) girl->alarm[0] = 2;
  }
  alarm[kPauseButtonAlarm] = 1;
  sendVisitEvent(game(), "3_step_1+enter");
}

void oDrpMainController::onAlarm(int index) {
  if (index != kPauseButtonAlarm) return;
  game().create<oPauseBtn>(g().view_x + kPauseInset, g().view_y + kPauseInset, kPauseDepth);
}

void oDrpMainController::onUserEvent(int n) {
  if (n == 0) {
    walk_ = game().create<oDrpMainThingsController>(kWalkOffScreen, kWalkOffScreen, 0).id();
  } else if (n == 1) {
    // Into photo mode: the hints go and the screen fades to white.
    game().forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnHideHelp(); });
    game().forEach<oDrpMainColorBar>([](oDrpMainColorBar& bar) { bar.fnHideHelp(); });
    goToPhoto = true;
  }
}

void oDrpMainController::onStep() {
  bannerLayout();
  if (goToPhoto) fadeStep();
}

void oDrpMainController::fadeStep() {
  // Counted in whole steps, so that the tenth reaches 1 exactly.
  setDepth(kFadeDepth);
  if (fadeSteps_ < kFadeSteps) {
    goToPhotoAlpha = static_cast<float>(++fadeSteps_) / kFadeSteps;
    return;
  }
  const engine::RoomDef& room = game().roomDef(game().room());
  photo_ = game()
               .create<oDrpMainPhotoController>(room.width / 2.0f, room.height / 2.0f, kPhotoDepth)
               .id();
  fadeSteps_ = 0;
  goToPhotoAlpha = 0;
  goToPhoto = false;
  setDepth(kAfterFadeDepth);
}

void oDrpMainController::onDraw() {
  if (!goToPhoto) return;
  const Globals& gl = g();
  game().graphics().drawRect(gl.view_x, gl.view_y, gl.view_x + gl.display_w,
                             gl.view_y + gl.display_h, engine::c_white, goToPhotoAlpha);
}

void oDrpMainController::bannerLayout() {
  Game& game = this->game();
  const mediation* ads = game.first<mediation>();
  const bool onDisplay = ads && ads->fnIsBannerOnDisplay();
  if (onDisplay == bannerOnDisplay) return;
  oDrpMainThingsController* walk = game.get<oDrpMainThingsController>(walk_);
  if (!walk || walk->alarm[oDrpMainThingsController::kZoomAlarm] > 0) return;
  const Globals& gl = g();

  bannerOnDisplay = onDisplay;
  bannerOffsetY = onDisplay ? ads->yy_pad + ads->bannerH : 0;

  // The category bar moves down below the banner.
  oDrpMainTaskBarNew* taskBar = game.first<oDrpMainTaskBarNew>();
  if (taskBar) taskBar->placeTop(gl.view_y + bannerOffsetY);

  // The girl's clothes scale fits the room left between the bars.
  const oDrpMainThingBar* thingBar = game.first<oDrpMainThingBar>();
  if (game.exists<oDrpGirl>() && !game.exists<oDrpMainPhoto>() && taskBar && thingBar) {
    fullGirlScale =
        std::clamp((thingBar->topBorder - 100 - taskBar->bottomBorder) / 1000.0f, 0.48f, 1.0f);
    walk->alarm[oDrpMainThingsController::kZoomAlarm] = 1;
  }

  // A banner that reaches the corner pushes the pause button down too.
  if (oPauseBtn* pause = game.first<oPauseBtn>()) {
    const engine::SpriteInfo* info = game.sprites().info(pause->sprite_index);
    const float width = info ? static_cast<float>(info->width) * pause->image_xscale : 0;
    pause->y = gl.view_y + kPauseBelowTop;
    if (onDisplay && ads->bannerW + width + 30 > gl.display_w) pause->y += bannerOffsetY;
  }

  game.forEach<oDrpLevelTag>([&](oDrpLevelTag& tag) { tag.y = tag.ystart + bannerOffsetY; });
}

void oDrpMainController::onRoomEnd() {
  if (!goToPrizeRoom) {
    sendVisitEvent(game(), "101_exit_fail");
    sendVisitEvent(game(), "102_exit");
  }
  destroy();
}

void oDrpMainController::onDestroy() {
  if (auto* walk = game().get<oDrpMainThingsController>(walk_)) walk->destroy();
  if (auto* photo = game().get<oDrpMainPhotoController>(photo_)) photo->destroy();
}
