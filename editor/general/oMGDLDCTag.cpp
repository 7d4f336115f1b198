/*
 * Keeps a toggle button in step with one tag in a level button's record. Presses edit that
 * record's list directly, while the shown state is a copy, refreshed by a press or by a read that
 * readLater schedules and onStep carries out. Both paths reach the list through tags(), and
 * without a list they leave the shown state alone.
 */
#include "editor/general/oMGDLDCTag.hpp"

#include <algorithm>

#include "editor/common/editor_look.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCLevelBtn.hpp"

namespace {
constexpr float kNameOffsetX = 53, kNameOffsetY = 15, kNameScale = 2.5f;
}  // namespace

void oMGDLDCTag::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_toggle");
  image_xscale = image_yscale = kScale;
  readLater();
}

std::vector<StyleTag>* oMGDLDCTag::tags() const {
  // Only while a level is selected.
  if (!editorSelectedRecord(game())) return nullptr;
  auto* button = game().get<oMGDLDCLevelBtn>(dataStruct);
  return button ? &button->data.tags : nullptr;
}

void oMGDLDCTag::setChecked(bool on) {
  checked = on;
  color = checked ? kEditorGreen : kEditorWhite;
}

void oMGDLDCTag::readLater() { readFrame_ = game().frameCount() + 1; }

void oMGDLDCTag::onStep() {
  oButtonParrent::onStep();
  // Zero means no read is pending. Scheduled in frame 10, readFrame_ is 11, so steps return here
  // until frame 11, which reads once and clears it.
  if (readFrame_ == 0 || game().frameCount() < readFrame_) return;
  readFrame_ = 0;
  if (const std::vector<StyleTag>* list = tags())
    setChecked(std::find(list->begin(), list->end(), tag) != list->end());
}

void oMGDLDCTag::onUserEvent(int n) {
  if (n != kActionEvent) return;
  std::vector<StyleTag>* list = tags();
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), tag);
  // Only the first match is erased.
  if (it != list->end()) {
    list->erase(it);
    setChecked(false);
  } else {
    list->push_back(tag);
    setChecked(true);
  }
}

void oMGDLDCTag::onDraw() {
  Game& gm = game();
  gm.graphics().drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0,
                           static_cast<engine::Colour>(color));
  drawEditorText(gm, x - kNameOffsetX, y - kNameOffsetY, tagName, kNameScale * image_xscale,
                 engine::HAlign::Left, engine::VAlign::Top, editorLabelInk(color));
}
