/*
 * Builds the exit dialog from a frame, a text, an OK button and a close cross, and draws the frame
 * before the text. The buttons are separate instances, held by id rather than by pointer.
 */
#include "frame/dialogs/oDlgExitController.hpp"

#include "frame/dialogs/oDlgCloseBtn.hpp"
#include "frame/dialogs/oDlgExitOkBtn.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/texts/getSubsText.hpp"

void oDlgExitController::onCreate() {
  oDlgParrent::onCreate();
  setFrame("spDlgNoInetFrame");
  text.set(game(), getSubsText(game(), 63), 28, 4, 425);
  okBtn = makeDialogButton<oDlgExitOkBtn>(*this, x, y + 120).id();
  float fw = 0, fh = 0;
  if (const engine::SpriteInfo* info = game().sprites().info(frameSprite)) {
    fw = static_cast<float>(info->width);
    fh = static_cast<float>(info->height);
  }
  // Placed from the frame's top right corner, 95 in and 80 down: a frame 600 wide puts it at x +
  // 205. Without sprite info both sizes stay 0.
  auto& cross = game().create<oDlgCloseBtn>(x + fw / 2 - 95, y - fh / 2 + 80, depth() - 5);
  oCloseBtn = cross.id();
}

void oDlgExitController::onDestroy() {
  oDlgParrent::onDestroy();
  if (engine::Instance* i = game().find(okBtn)) i->destroy();
  sprite_delete_safe(game(), text.id());
  text.reset();
}

void oDlgExitController::onDraw() {
  drawFrame();
  // Nothing stands over the text but the frame's top.
  float above = y;
  if (const engine::SpriteInfo* f = game().sprites().info(frameSprite))
    above -= f->yorigin * kFrameScale * 0.6f;
  drawText(text.id(), y, above);
}
