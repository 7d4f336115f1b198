/*
 * Shows a notice with the same frame and button type as the no-internet dialog, but makes its
 * button during creation; the inherited alarm still adds the locker one step later.
 */
#include "frame/dialogs/oDlgNoRewardController.hpp"

#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoInetOkBtn.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/texts/getSubsText.hpp"

void oDlgNoRewardController::onCreate() {
  oDlgParrent::onCreate();
  setFrame("spDlgNoInetFrame");
  picture = loadSprite(game(), "sprites/dlg/noReward/Oops.png", "spDlgNoRewardOops");
  text.set(game(), getSubsText(game(), 61), 42, 4, 350);
  makeDialogButton<oDlgNoInetOkBtn>(*this, x, y + 120);
}

void oDlgNoRewardController::onDestroy() {
  oDlgParrent::onDestroy();
  destroyNoInetOkButtons(game());
  // Only the text sprite is deleted with the dialog; the picture, loaded under a fixed cache name,
  // is left loaded.
  sprite_delete_safe(game(), text.id());
  text.reset();
}

void oDlgNoRewardController::onDraw() {
  drawFrame();
  game().graphics().drawSprite(picture, 0, x, y - 80, kFrameScale, kFrameScale);
  float above = y - 80;
  if (const engine::SpriteInfo* p = game().sprites().info(picture))
    above += (p->bboxBottom + 1 - p->yorigin) * kFrameScale;
  drawText(text.id(), y + 35, above);
}
