/*
 * Builds a notice from a picture, a text sprite and a button on top of the base dialog. The
 * create, alarm and destroy overrides call the base first, so depth, timer and locker are handled
 * before the notice's own parts.
 */
#include "frame/dialogs/oDlgNoInetController.hpp"

#include "frame/dialogs/oDlgNoInetOkBtn.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/texts/getSubsText.hpp"

void destroyNoInetOkButtons(Game& game) {
  game.forEach<oDlgNoInetOkBtn>([](oDlgNoInetOkBtn& b) { b.destroy(); });
}

void oDlgNoInetController::onCreate() {
  oDlgParrent::onCreate();
  setFrame("spDlgNoInetFrame");
  picture = loadSprite(game(), "sprites/dlg/noInet/earthPhone.png", "spDlgNoInetEarthPhone");
  text.set(game(), getSubsText(game(), 62), 30, 6, 400);
}

void oDlgNoInetController::onAlarm(int index) {
  oDlgParrent::onAlarm(index);
  // The OK button follows the depth the creator gave the dialog after making it.
  if (index == 0) makeDialogButton<oDlgNoInetOkBtn>(*this, x, y + 120);
}

void oDlgNoInetController::onDestroy() {
  oDlgParrent::onDestroy();
  destroyNoInetOkButtons(game());
  sprite_delete_safe(game(), text.id());
  text.reset();
}

void oDlgNoInetController::onDraw() {
  drawFrame();
  game().graphics().drawSprite(picture, 0, x, y - 80, kFrameScale, kFrameScale);
  // Ends as the y of the picture's lowest ink: with yorigin 50 and bboxBottom 89 it is y - 80 + 40
  // * 0.8 = y - 48.
  float above = y - 80;
  if (const engine::SpriteInfo* p = game().sprites().info(picture))
    above += (p->bboxBottom + 1 - p->yorigin) * kFrameScale;
  drawText(text.id(), y + 35, above);
}
