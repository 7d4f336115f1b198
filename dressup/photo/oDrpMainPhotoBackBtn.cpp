/*
 * Leaves photo mode on a tap. The girl's pose is reset first, then the backdrop and the controller
 * are destroyed, and last the dress-up screen's zoom, arrow and hint are started again.
 */
#include "dressup/photo/oDrpMainPhotoBackBtn.hpp"

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/photo/oDrpMainPhoto.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/photo/oDrpMainPhotoNextBtn.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "engine/core/object_type.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"

void oDrpMainPhotoBackBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/dlg/pause/back.png", "spDlgPauseBackBtn");
  image_xscale = image_yscale = 0.8f;
}

void oDrpMainPhotoBackBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& game = this->game();
  const oDrpMainPhotoNextBtn* take = game.first<oDrpMainPhotoNextBtn>();
  // Once the photo is taken its timers lead on to the prize room, so going back is refused from
  // then on.
  if (take && take->pressed) return;
  if (oDrpGirl* girl = game.first<oDrpGirl>()) {
    girl->playAnimation("idle2");
    girl->currentPoseIndex = kNone;
  }
  // The controller takes this button with it: nothing of this instance is used after.
  game.forEach<oDrpMainPhoto>([](oDrpMainPhoto& backdrop) { backdrop.destroy(); });
  // The controller's onDestroy removes the three buttons and restores the girl's depth. The
  // backdrop is not among them, hence its own destroy above.
  game.forEach<oDrpMainPhotoController>([](oDrpMainPhotoController& c) { c.destroy(); });
  // Entering photo mode switched this alarm off; setting it to 1 makes the zoom run again.
  game.forEach<oDrpMainThingsController>(
      [](oDrpMainThingsController& walk) { walk.alarm[oDrpMainThingsController::kZoomAlarm] = 1; });
  game.forEach<oDrpMainNextTask>([](oDrpMainNextTask& next) {
    next.mt_enable = true;
    next.clickable = true;
  });
  const Globals& gl = game.globals;
  if (gl.showTutor)
    scShowHelpInstance(game, engine::objectType<oDrpMainNextTask>(), -1, 0, 0, gl.helpRepeatDelay);
  sendVisitEvent(game, "11_photo_mode+tap_back");
}
