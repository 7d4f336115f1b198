/*
 * Cycles the selected level's clothe order through three values. The press count drives the cycle
 * and the value is its remainder, so whoever shows another level here must set pressedNumber along
 * with clotheOrder. The text follows in the next step.
 */
#include "editor/general/oMGDLDCClotheOrder.hpp"

#include "dressup/catalogue/catalogue_enums.hpp"
#include "editor/common/editor_look.hpp"
#include "editor/grid/oMGDLDCController.hpp"

namespace {
constexpr float kLabelOffsetX = 250, kValueOffsetX = 50, kTextOffsetY = 10;
}  // namespace

std::string oMGDLDCClotheOrder::clotheOrderName(int value) {
  switch (value) {
    case kClotheOrderNormal: return "normal";
    case kClotheOrderWinter: return "winter";
    case kClotheOrderSummer: return "summer";
    default: return "";
  }
}

void oMGDLDCClotheOrder::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_button");
}

void oMGDLDCClotheOrder::onStep() { text = clotheOrderName(clotheOrder); }

void oMGDLDCClotheOrder::onPress() {
  // Taken before the base sees the press, so a button already held does not move on twice.
  const bool wasDown = down;
  oButtonParrent::onPress();
  if (wasDown) return;
  // The count is not wrapped: from 2 it becomes 3, giving 0; from -2 it becomes -1, giving 2.
  ++pressedNumber;
  // A stored value below 0 still cycles through 0..2.
  clotheOrder = ((pressedNumber % 3) + 3) % 3;
  if (LevelRecord* r = editorSelectedRecord(game())) r->clotheOrder = clotheOrder;
}

void oMGDLDCClotheOrder::onDraw() {
  Game& gm = game();
  drawSelf();
  drawEditorText(gm, x - kLabelOffsetX, y - kTextOffsetY, "CLOTHE_ORDER:");
  drawEditorText(gm, x - kValueOffsetX, y - kTextOffsetY, text, 1, engine::HAlign::Right);
}
