/*
 * Runs the task screen as a chain of alarms in which one stage arms the next: the button and tag
 * strip, the girl, her fade-in, then the cloud. Opening the cloud arms the strip's alarm 7, and
 * the strip arms kFadeAlarm here once its last tag is shown. The white fade then ends in the move
 * to the dress-up room. A stage that does not arm its successor stops the screen there.
 */
#include "levels/task/oDrpTaskController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sound/snd.hpp"
#include "levels/task/oDpTaskTags.hpp"
#include "levels/task/oDrpTaskCloud.hpp"
#include "levels/task/oDrpTaskCloudBorder.hpp"
#include "levels/task/oDrpTaskCloudTexture.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"

namespace {

// Opacity steps of a tenth that land on 1 exactly after ten.
float addTenth(float alpha) {
  return std::min(1.0f, std::round((alpha + 0.1f) * 10) / 10);
}

}  // namespace

void oDrpTaskController::onCreate() {
  goToPhotoAlpha = 0;
  goToNext = false;
  alarm[0] = 2;
}

void oDrpTaskController::onAlarm(int index) {
  switch (index) {
    case 0: createWidgets(); break;
    case 1: createGirl(); break;
    case 2: fadeGirlIn(); break;
    case 3: openCloud(); break;
    case kFadeAlarm: fadeStep(); break;
    default: break;
  }
}

void oDrpTaskController::createWidgets() {
  const Globals& gl = g();
  const engine::RoomDef& room = game().roomDef(game().room());
  nextBtn_ = game()
                 .create<oDrpTaskNextBtn>(gl.view_x + gl.display_w - 100,
                                          gl.view_y + gl.display_h - 100, -60)
                 .id();
  strip_ = game().create<oDpTaskTags>(room.width / 2.0f, room.height / 2.0f - 300, -60).id();
  alarm[1] = 2;
}

// Names the room the player came from for the analytics event; a room outside the three known ones
// gives an empty string, as does no previous room.
std::string oDrpTaskController::enterSource() const {
  const engine::RoomId pre = g().room_pre;
  if (pre == engine::kNoRoom) return "";
  if (pre == game().roomId("rm_menu")) return "main_menu";
  if (pre == game().roomId("rAlbum")) return "album";
  if (pre == game().roomId("rMgDressupPrize")) return "previous_doll";
  return "";
}

void oDrpTaskController::createGirl() {
  Game& game = this->game();
  const Globals& gl = g();
  const engine::RoomDef& room = game.roomDef(game.room());
  // irandom() includes its upper bound, hence the size less one.
  const std::string_view gesture =
      kTaskGestures[static_cast<std::size_t>(game.random().irandom(kTaskGestures.size() - 1))];
  auto& girl = game.create<oDrpGirl>(room.width / 2.0f - 100, room.height / 2.0f + 430, -55);
  girl.image_xscale = girl.image_yscale = 1;
  // Starts invisible; fadeGirlIn() raises the opacity from alarm 2 on.
  girl.image_alpha = 0;
  girl.y += girl.fnGetOffsetY();
  girl.playAnimation(gesture);
  girl_ = girl.id();
  // The sound's name is built from the same gesture as the animation, so the two match. The handle
  // is kept for onRoomEnd() to stop it.
  dollSound = snd(game, "mk_doll_6_" + std::string(gesture));

  const oDrpData* data = game.first<oDrpData>();
  const std::string eventArg1 = data ? data->eventArg1 : "";
  send_event(game, eventArg1, "1_preview_movie+enter", enterSource(), gl.run_count);
  const auto series = gl.menuSerias.find(std::to_string(gl.levelSeria));
  // The doll number in the event counts from 1: levelIndex 0 is sent as doll_1.
  send_event(game, series == gl.menuSerias.end() ? "" : series->second,
             "doll_" + std::to_string(gl.levelIndex + 1), "start", gl.run_count);
  alarm[2] = 2;
}

// Reaches full opacity in three calls: 0.35, 0.7, then 1.05 capped to 1. If the girl is gone, the
// chain still goes on to the cloud.
void oDrpTaskController::fadeGirlIn() {
  oDrpGirl* girl = game().get<oDrpGirl>(girl_);
  if (girl && girl->image_alpha < 1) {
    girl->image_alpha = std::min(1.0f, girl->image_alpha + 0.35f);
    if (girl->image_alpha < 1) {
      alarm[2] = 1;
      return;
    }
  }
  alarm[3] = 5;
}

void oDrpTaskController::openCloud() {
  Game& game = this->game();
  const engine::RoomDef& room = game.roomDef(game.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  // The border looks up the mask object at each draw, so it can be created before it. The
  // outline's depth of -51 puts it in front of both.
  game.create<oDrpTaskCloudBorder>(0, 0, -50);
  game.create<oDrpTaskCloudTexture>(cx, cy, -50);
  game.create<oDrpTaskCloud>(cx, cy, -51);
  if (oDpTaskTags* strip = game.get<oDpTaskTags>(strip_)) strip->alarm[7] = 3 * engine::kRoomSpeed;
}

// Each call adds a tenth of white, one frame apart; the call after the tenth step finds full
// opacity and changes the room. The finish event reports "skip" if the next button was pressed and
// "full" otherwise.
void oDrpTaskController::fadeStep() {
  goToNext = true;
  if (goToPhotoAlpha < 1) {
    setDepth(kFadeDepth);
    goToPhotoAlpha = addTenth(goToPhotoAlpha);
    alarm[kFadeAlarm] = 1;
    return;
  }
  Game& game = this->game();
  room_goto_ext(game, "rMgDressupMain", kEffectNone, true);
  const oDrpData* data = game.first<oDrpData>();
  const oDrpTaskNextBtn* btn = game.get<oDrpTaskNextBtn>(nextBtn_);
  send_event(game, data ? data->eventArg1 : "", "2_preview_movie+finish",
             btn && btn->pressed ? "skip" : "full", g().run_count);
}

void oDrpTaskController::onDraw() {
  if (goToPhotoAlpha <= 0) return;
  const Globals& gl = g();
  game().graphics().drawRect(gl.view_x, gl.view_y, gl.view_x + gl.display_w,
                             gl.view_y + gl.display_h, engine::c_white, goToPhotoAlpha);
}

void oDrpTaskController::onRoomEnd() {
  // The doll's sound may outlast a skipped screen, so it is stopped here if it is still playing.
  if (game().audio().isPlaying(dollSound)) game().audio().stop(dollSound);
}
