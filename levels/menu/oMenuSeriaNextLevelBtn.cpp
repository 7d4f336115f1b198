/*
 * Starts a series' open level from two routes that share action(): the button's own end-of-press
 * event and a tap handed over by the scroll. The action picks the level at once, but the room
 * changes only when its alarm runs out.
 */
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/menu/menu_support.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"

void oMenuSeriaNextLevelBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index =
      loadSprite(game(), "sprites/miniGames/dressup/task/nextBtn.png", "spMenuSeriaNextLevelBtn");
  image_xscale = image_yscale = kScale;
}

void oMenuSeriaNextLevelBtn::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index == kGoAlarm) room_goto_ext(game(), "rMgDressupTask", kEffectNone, true);
}

void oMenuSeriaNextLevelBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  // The scroll's tap has already acted, so this one event is swallowed and the flag cleared for
  // the next press.
  if (actedFromScroll_) {
    actedFromScroll_ = false;
    return;
  }
  action();
}

void oMenuSeriaNextLevelBtn::tapFromScroll() {
  action();
  if (!down) {
    // Set before the press starts, so that the event ending its animation finds it.
    actedFromScroll_ = true;
    onPress();
  }
  onReleaseOver();
}

void oMenuSeriaNextLevelBtn::action() {
  Game& gm = game();
  Globals& gl = g();
  gl.levelSeria = seria;
  // The series' open tile; none once every level is complete.
  int active = kNone;
  gm.forEach<oMenuSeriaBtn>([&](const oMenuSeriaBtn& t) {
    if (active == kNone && t.seria == seria && t.state == oMenuSeriaBtn::kActive) active = t.index;
  });
  // The level is fixed now; the alarm only changes the room.
  gl.levelIndex = active == kNone ? 0 : active;
  sendMenuTap(gm, "serias_" + menuSeriaName(gm, seria));
  alarm[kGoAlarm] = kGoFrames;
}
