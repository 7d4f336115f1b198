/*
 * Creates the widgets of the tab and loads them from the selected level each time the tab is
 * shown. makeWidgets keeps only ids, in the list widgets, and show and hide look each one up
 * again, so a widget that has since gone is skipped. Both tell the kinds of widget apart by their
 * type, not by their place in the list. Values travel only from the record to the widgets here;
 * nothing in this code writes the level.
 */
#include "editor/tabs/oMGDLDCGeneralBtn.hpp"

#include <array>

#include "editor/common/editor_widgets.hpp"
#include "editor/general/oMGDLDCBackground.hpp"
#include "editor/general/oMGDLDCClotheOrder.hpp"
#include "editor/general/oMGDLDCName.hpp"
#include "editor/general/oMGDLDCPhrase.hpp"
#include "editor/general/oMGDLDCTag.hpp"
#include "editor/grid/oMGDLDCController.hpp"

namespace {

constexpr int kWidgetDepth = -50;

struct TagPlace {
  const char* name;
  StyleTag tag;
};
// Alphabetical, down the columns, seven to a column.
constexpr std::array<TagPlace, 16> kTags = {{
    {"christmas", StyleTag::christmas}, {"classic", StyleTag::classic},
    {"comfortable", StyleTag::comfortable}, {"cool", StyleTag::cool},
    {"cozy", StyleTag::cozy}, {"cute", StyleTag::cute},
    {"elegant", StyleTag::elegant}, {"funny", StyleTag::funny},
    {"glam", StyleTag::glam}, {"light", StyleTag::light},
    {"original", StyleTag::original}, {"romantic", StyleTag::romantic},
    {"sparkly", StyleTag::sparkly}, {"vibrant", StyleTag::vibrant},
    {"vintage", StyleTag::vintage}, {"warm", StyleTag::warm},
}};
constexpr std::array<float, 3> kTagColumns = {970, 1120, 1270};
constexpr float kTagTop = 200, kTagRowStep = 80;
constexpr int kTagsPerColumn = 7;

}  // namespace

void oMGDLDCGeneralBtn::onCreate() {
  EditorTabButton::onCreate();
  text = "general";
}

void oMGDLDCGeneralBtn::makeWidgets() {
  Game& gm = game();
  widgets.push_back(gm.create<oMGDLDCName>(400, 200, kWidgetDepth).id());
  widgets.push_back(gm.create<oMGDLDCPhrase>(400, 300, kWidgetDepth).id());
  widgets.push_back(gm.create<oMGDLDCBackground>(570, 430, kWidgetDepth).id());
  widgets.push_back(gm.create<oMGDLDCClotheOrder>(570, 560, kWidgetDepth).id());
  // Fills each column from the top before the next. Tag 9, light, has 9 / 7 = 1 and 9 % 7 = 2, so
  // it sits at x 1120, y 200 + 2 * 80 = 360. Three columns of seven hold 21 tags; more need
  // another entry in kTagColumns.
  for (std::size_t k = 0; k < kTags.size(); ++k) {
    const float tx = kTagColumns[k / kTagsPerColumn];
    const float ty = kTagTop + kTagRowStep * static_cast<float>(k % kTagsPerColumn);
    auto& toggle = gm.create<oMGDLDCTag>(tx, ty, kWidgetDepth);
    toggle.tag = kTags[k].tag;
    toggle.tagName = kTags[k].name;
    widgets.push_back(toggle.id());
  }
}

void oMGDLDCGeneralBtn::show() {
  Game& gm = game();
  oMGDLDCController* ctl = editorController(gm);
  LevelRecord* record = editorSelectedRecord(gm);
  // With no level selected the widgets are left as they were, and none is shown here.
  if (!ctl || !record) return;
  for (engine::InstanceId w : widgets) {
    engine::Instance* i = gm.find(w);
    if (!i) continue;
    if (auto* field = dynamic_cast<EditorTextField*>(i)) {
      showEditorWidget(gm, *field, true);
      field->setText(field->recordText(*record));
    } else if (auto* toggle = dynamic_cast<oMGDLDCTag*>(i)) {
      showEditorWidget(gm, *toggle);
      toggle->dataStruct = ctl->checkedLevel;
      toggle->readLater();
    } else if (auto* cycler = dynamic_cast<oMGDLDCClotheOrder*>(i)) {
      showEditorWidget(gm, *cycler);
      cycler->clotheOrder = cycler->pressedNumber = record->clotheOrder;
    } else {
      showEditorWidget(gm, *i);
    }
  }
}

// Typing ends in each text field before the base hides the tab; get yields null for widgets of
// other kinds.
void oMGDLDCGeneralBtn::hide() {
  for (engine::InstanceId w : widgets)
    if (auto* field = game().get<EditorTextField>(w)) field->stopTyping();
  EditorTabButton::hide();
}
