#include "dressup/photo/oDrpMainPhotoController.hpp"

#include <cmath>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/photo/oDrpMainPhoto.hpp"
#include "dressup/photo/oDrpMainPhotoBackBtn.hpp"
#include "dressup/photo/oDrpMainPhotoChangePositionBtn.hpp"
#include "dressup/photo/oDrpMainPhotoNextBtn.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "engine/core/object_type.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"

namespace {

// The girl stands smaller, her feet this far below the room's centre, 5 in front of the
// controller; the buttons 15 in front; the controller's own drawing 10 in front.
constexpr float kGirlScale = 0.525f;
constexpr float kGirlBelowCentre = 70;
constexpr int kGirlInFront = 5, kButtonsInFront = 15, kDrawingInFront = 10;
// The buttons' row above the view's bottom, and the side buttons' inset.
constexpr float kButtonsAboveBottom = 70;
constexpr float kSideButtonInset = 85;
// The lens over the whole picture, the button bar under the buttons.
constexpr float kLensScale = 0.75f;
constexpr float kBarAboveBottom = 55;
constexpr float kBarXScale = 3.8f, kBarYScale = 0.8f;
// The flash changes 0.2 of opacity a frame, starting two frames after it was asked for.
constexpr float kFlashStep = 0.2f;
constexpr int kFlashStart = 2;
constexpr int kHintDelay = 5 * engine::kRoomSpeed;
// The girl's depth on the dress-up screen, where she goes back when photo mode closes.
constexpr int kGirlDressupDepth = -50;

}  // namespace

void oDrpMainPhotoController::onCreate() {
  Game& game = this->game();
  const Globals& gl = g();
  spMgDrpMainPhotoBar =
      loadSprite(game, "sprites/miniGames/dressup/main/photo/bar.png", "spMgDrpMainPhotoBar");
  flashOn = false;
  flashAlpha = 0;
  flashDirection = 1;
  poseChanged = false;
  nextBtnPressed = false;
  // The dress-up bars leave the view: their pictures give their textures back unless the photo
  // shows them.
  game.sprites().screenChanged();

  // The girl, her feet 70 below the centre.
  if (oDrpGirl* girl = game.first<oDrpGirl>()) {
    girl->image_xscale = girl->image_yscale = kGirlScale;
    girl->y = y + girl->fnGetOffsetY() + kGirlBelowCentre;
    girl->setDepth(depth() - kGirlInFront);
  }

  const float bottom = gl.view_y + gl.display_h - kButtonsAboveBottom;
  const int buttonsDepth = depth() - kButtonsInFront;
  backBtn =
      game.create<oDrpMainPhotoBackBtn>(gl.view_x + kSideButtonInset, bottom, buttonsDepth).id();
  nextBtn = game.create<oDrpMainPhotoNextBtn>(x, bottom, buttonsDepth).id();
  changePoseBtn = game.create<oDrpMainPhotoChangePositionBtn>(
                          gl.view_x + gl.display_w - kSideButtonInset, bottom, buttonsDepth)
                      .id();
  backdrop = game.create<oDrpMainPhoto>(x, y, depth()).id();
  setDepth(depth() - kDrawingInFront);

  spMgDrpMainPhotoLens = loadSprite(game, "sprites/miniGames/dressup/main/photo/photoLens.png",
                                    "spMgDrpMainPhotoLens");

  // A running zoom and the walk's hints stop.
  game.forEach<oDrpMainThingsController>([](oDrpMainThingsController& walk) {
    walk.alarm[oDrpMainThingsController::kZoomAlarm] = -1;
    walk.alarm[oDrpMainThingsController::kColourHintAlarm] = -1;
    walk.alarm[oDrpMainThingsController::kArrowHintAlarm] = -1;
  });
  game.forEach<oDrpMainColorBar>([](oDrpMainColorBar& bar) { bar.fnHideHelp(); });

  if (gl.showTutor)
    scShowHelpInstance(game, engine::objectType<oDrpMainPhotoNextBtn>(), -1, 0, 0, kHintDelay);

  sendVisitEvent(game, "10_photo_mode+enter");
}

void oDrpMainPhotoController::fnShowFlash() {
  flashOn = true;
  alarm[kFlashAlarm] = kFlashStart;
  snd(game(), "gc_camera_shot");
}

void oDrpMainPhotoController::onAlarm(int index) {
  if (index != kFlashAlarm) return;
  // Kept on tenths, so that five steps reach 1 and 0 exactly.
  flashAlpha = std::round((flashAlpha + kFlashStep * static_cast<float>(flashDirection)) * 10) / 10;
  if (flashAlpha >= 1) {
    flashAlpha = 1;
    flashDirection = -1;
  }
  if (flashAlpha < 0) flashAlpha = 0;
  if ((flashDirection > 0 && flashAlpha < 1) || (flashDirection < 0 && flashAlpha > 0))
    alarm[kFlashAlarm] = 1;
  else
    flashOn = false;
}

void oDrpMainPhotoController::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const Globals& gl = g();
  gfx.drawSprite(spMgDrpMainPhotoLens, 0, x, y, kLensScale, kLensScale, 0, engine::c_white,
                 image_alpha);
  gfx.drawSprite(spMgDrpMainPhotoBar, 0, x, gl.view_y + gl.display_h - kBarAboveBottom, kBarXScale,
                 kBarYScale, 0, engine::c_white, 1);
  if (flashOn)
    gfx.drawRect(gl.view_x, gl.view_y, gl.view_x + gl.display_w, gl.view_y + gl.display_h,
                 engine::c_white, flashAlpha);
}

void oDrpMainPhotoController::onDestroy() {
  Game& game = this->game();
  for (engine::InstanceId id : {backBtn, nextBtn, changePoseBtn})
    if (engine::Instance* b = game.find(id)) b->destroy();
  if (oDrpGirl* girl = game.first<oDrpGirl>()) girl->setDepth(kGirlDressupDepth);
}
