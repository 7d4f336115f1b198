/*
 * Turns a press on one slot button into a fresh value row for that slot. The press clears the
 * active flag on every slot button, sets its own, then replaces the row's field, minus and plus
 * and has the checker tab reframe the girl. The new field starts from this button's
 * attachmentValue and carries the button's id as owner, which ties the row back to it.
 */
#include "editor/checker/oGirlChangeSlotBtn.hpp"

#include "editor/checker/checker_layout.hpp"
#include "editor/checker/oGirlChangeNumberMinus.hpp"
#include "editor/checker/oGirlChangeNumberPlus.hpp"
#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/common/editor_look.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"

namespace {
constexpr float kLabelScale = 2;
}  // namespace

void oGirlChangeSlotBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_slot");
  image_xscale = image_yscale = kCheckerSlotScale;
}

void oGirlChangeSlotBtn::onStep() {
  oButtonParrent::onStep();
  // The tint follows the flag every step, so clearing active on the other buttons is enough to
  // turn them white.
  color = active ? kEditorGreen : kEditorWhite;
}

void oGirlChangeSlotBtn::onPress() {
  const bool wasDown = down;
  oButtonParrent::onPress();
  // A press arriving while the button is already down must not rebuild the row, or a number being
  // edited would be lost.
  if (wasDown) return;
  game().forEach<oGirlChangeSlotBtn>([](oGirlChangeSlotBtn& b) { b.active = false; });
  active = true;
  color = kEditorGreen;
  if (runMethod == "setAttachments") setAttachments();
}

void oGirlChangeSlotBtn::setAttachments() {
  // The minus and plus act on the first value field found, so the old row goes before a new one is
  // made.
  Game& gm = game();
  // A value not applied is dropped with its row.
  gm.forEach<oGirlChangeNumberValue>([](oGirlChangeNumberValue& v) { v.destroy(); });
  gm.forEach<oGirlChangeNumberMinus>([](oGirlChangeNumberMinus& m) { m.destroy(); });
  gm.forEach<oGirlChangeNumberPlus>([](oGirlChangeNumberPlus& p) { p.destroy(); });
  const float c = checkerBaseX(gm);
  auto& field = gm.create<oGirlChangeNumberValue>(c + kCheckerValueDx, kCheckerValueY,
                                                 kCheckerWidgetDepth);
  field.value = attachmentValue;
  field.slot = slot;
  field.owner = id();
  gm.create<oGirlChangeNumberMinus>(c + kCheckerMinusDx, kCheckerValueY, kCheckerWidgetDepth);
  gm.create<oGirlChangeNumberPlus>(c + kCheckerPlusDx, kCheckerValueY, kCheckerWidgetDepth);
  // Slots from 10 up give the body view: top (10) shows the body, hair (9) the face.
  if (auto* tab = gm.first<oMGDLDCCheckAttachmentBtn>()) tab->frameGirl(checkerBodyView(slot));
}

void oGirlChangeSlotBtn::onDraw() {
  Game& gm = game();
  gm.graphics().drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0,
                           static_cast<engine::Colour>(color), image_alpha);
  drawEditorText(gm, x, y, text, kLabelScale * image_xscale, engine::HAlign::Centre,
                 engine::VAlign::Middle, editorLabelInk(color));
}
