/*
 * Builds the pause dialog with its three buttons and holds the report they share. Opening reports
 * "enter", and each button later reports its own word before it acts.
 */
#include "frame/dialogs/oDlgPauseController.hpp"

#include "dressup/level/oDrpData.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/oDlgPauseBackBtn.hpp"
#include "frame/dialogs/oDlgPauseMenuBtn.hpp"
#include "frame/dialogs/oDlgPauseReplayBtn.hpp"
#include "frame/sprites/loadSprite.hpp"

void reportPause(Game& game, const char* action) {
  const oDrpData* data = game.first<oDrpData>();
  // The report needs the level's data for its first argument, so without that object nothing is
  // sent.
  if (!data) return;
  // The event name tells a pause in photo mode from one in the normal dress-up screen.
  const char* name =
      game.exists<oDrpMainPhotoController>() ? "99_photo_mode+menu_pause" : "99_menu_pause";
  send_event(game, data->eventArg1, name, action, game.globals.run_count);
}

void oDlgPauseController::onCreate() {
  oDlgParrent::onCreate();
  setFrame("spDlgFrame");
  picture = loadSprite(game(), "sprites/dlg/pause/image.png", "spDlgPauseImage");
  backBtn = makeDialogButton<oDlgPauseBackBtn>(*this, x - 120, y + 90).id();
  replayBtn = makeDialogButton<oDlgPauseReplayBtn>(*this, x, y + 120).id();
  menuBtn = makeDialogButton<oDlgPauseMenuBtn>(*this, x + 120, y + 90).id();
  reportPause(game(), "enter");
}

void oDlgPauseController::onDestroy() {
  oDlgParrent::onDestroy();
  // The base removes only the locker and the close cross, so the dialog removes its buttons by the
  // ids it kept.
  for (engine::InstanceId b : {backBtn, replayBtn, menuBtn})
    if (engine::Instance* i = game().find(b)) i->destroy();
}

void oDlgPauseController::onDraw() {
  drawFrame();
  game().graphics().drawSprite(picture, 0, x, y - 30, kFrameScale, kFrameScale);
}
