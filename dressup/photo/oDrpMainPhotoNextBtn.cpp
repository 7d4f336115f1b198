#include "dressup/photo/oDrpMainPhotoNextBtn.hpp"

#include <string>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/photo/drpPhotoPose.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "frame/widgets/oHelp.hpp"

void oDrpMainPhotoNextBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index =
      loadSprite(game(), "sprites/miniGames/dressup/main/photo/next.png", "spMgDrpMainPhotoNext");
  image_xscale = image_yscale = 0.7f;
  pressed = false;
}

void oDrpMainPhotoNextBtn::onUserEvent(int n) {
  if (n != kActionEvent || pressed) return;
  takePhoto();
}

void oDrpMainPhotoNextBtn::takePhoto() {
  Game& game = this->game();
  Globals& gl = game.globals;
  oDrpMainPhotoController* photo = game.first<oDrpMainPhotoController>();
  if (photo) photo->nextBtnPressed = true;
  pressed = true;

  // The level is complete and saved before anything else happens, so that closing the game
  // during the photo keeps it.
  const std::string key = levelKey(gl.levelSeria, gl.levelIndex);
  if (auto record = gl.levelsData.find(key); record != gl.levelsData.end()) {
    record->second.complete = true;
    // A failed save is reported; the level stays complete in memory, and the next save of the
    // level file (the next photo) writes it.
    if (!saveLevelsData(game)) dlog(game, "photo: level " + key + " complete, not saved yet");
  } else {
    dlog(game, "photo: no level record " + key + " to complete");
  }

  // No pose chosen: she goes straight into one now.
  if (!photo || !photo->poseChanged) {
    if (oDrpGirl* girl = game.first<oDrpGirl>()) {
      girl->currentPoseIndex = kNone;
      girl->fnChangePose(drawPhotoPose(game));
    }
  }

  alarm[kSnapshotAlarm] = kSnapshotDelay;
  scHideHelp(game);

  sendVisitEvent(game, "13_photo_mode+photo_success");
  const auto series = gl.menuSerias.find(std::to_string(gl.levelSeria));
  send_event(game, series == gl.menuSerias.end() ? std::string() : series->second,
             "doll_" + std::to_string(gl.levelIndex + 1), "finish", gl.run_count);
  if (oDrpData* data = game.first<oDrpData>()) data->fnSendDressupEvents();
}

void oDrpMainPhotoNextBtn::onAlarm(int index) {
  // The base class gets every timer first because it uses timer 0 itself; this button's own timers
  // therefore start at 1.
  oButtonParrent::onAlarm(index);
  Game& game = this->game();
  if (index == kSnapshotAlarm) {
    // The snapshots are made at her next drawing, before the flash shows.
    if (oDrpGirl* girl = game.first<oDrpGirl>()) girl->saveSprite = true;
    if (auto* photo = game.first<oDrpMainPhotoController>()) photo->fnShowFlash();
    // The flash starts after 2 frames and has faded out by about frame 11, so 15 frames let it
    // finish before the room changes, 55 frames after the tap in all.
    alarm[kPrizeRoomAlarm] = kPrizeRoomDelay;
  } else if (index == kPrizeRoomAlarm) {
    // The flag goes up before the room change is requested, so the screen controller already
    // carries it when the room is left.
    if (auto* screen = game.first<oDrpMainController>()) screen->goToPrizeRoom = true;
    room_goto_ext(game, "rMgDressupPrize", kEffectCrossFade, true);
  }
}
