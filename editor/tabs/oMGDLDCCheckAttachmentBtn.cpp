/*
 * Builds and switches the attachment checker tab, which consists of a girl model and one button
 * for each entry in kCheckerSlots. The girl is kept both in widgets, for showing and hiding, and
 * in oGirl, through which frameGirl moves her between body and face view.
 */
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"

#include "dressup/girl/oGirlParrent.hpp"
#include "editor/checker/checker_layout.hpp"
#include "editor/checker/oGirlChangeNumberMinus.hpp"
#include "editor/checker/oGirlChangeNumberPlus.hpp"
#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/common/editor_widgets.hpp"

void oMGDLDCCheckAttachmentBtn::onCreate() {
  EditorTabButton::onCreate();
  text = "checkAttachment";
  active = false;
  color = 16777215;
  oGirl = engine::noone;
}

void oMGDLDCCheckAttachmentBtn::makeWidgets() {
  Game& gm = game();
  const float c = checkerBaseX(gm);
  auto& girl = gm.create<oGirlParrent>(c + kCheckerGirlDx, checkerBodyY(gm), kCheckerGirlDepth);
  // Her id has to be stored before frameGirl is called, because that method finds her through
  // oGirl.
  oGirl = girl.id();
  widgets.push_back(oGirl);
  frameGirl(true);
  for (const CheckerSlotPlace& p : kCheckerSlots) {
    auto& button = gm.create<oGirlChangeSlotBtn>(c + p.dx, p.y, kCheckerWidgetDepth);
    button.text = p.label;
    button.slot = p.slot;
    button.runMethod = "setAttachments";
    widgets.push_back(button.id());
  }
}

void oMGDLDCCheckAttachmentBtn::frameGirl(bool bodyView) {
  auto* girl = game().get<oGirlParrent>(oGirl);
  // Until makeWidgets has run there is no girl to frame, and the call changes nothing.
  if (!girl) return;
  // Only scale and y depend on the view; x stays as it was set at creation.
  girl->image_xscale = girl->image_yscale = bodyView ? kBodyViewScale : kFaceViewScale;
  girl->y = bodyView ? checkerBodyY(game()) : kFaceViewY;
}

void oMGDLDCCheckAttachmentBtn::show() {
  Game& gm = game();
  for (engine::InstanceId w : widgets)
    if (engine::Instance* i = gm.find(w)) showEditorWidget(gm, *i);
  // makeWidgets does not list the value, minus and plus controls in widgets, so they are reached
  // by type. A further kind of control kept out of that list needs its own line here and in hide.
  gm.forEach<oGirlChangeNumberValue>([&](oGirlChangeNumberValue& v) { showEditorWidget(gm, v); });
  gm.forEach<oGirlChangeNumberMinus>([&](oGirlChangeNumberMinus& m) { showEditorWidget(gm, m); });
  gm.forEach<oGirlChangeNumberPlus>([&](oGirlChangeNumberPlus& p) { showEditorWidget(gm, p); });
}

void oMGDLDCCheckAttachmentBtn::hide() {
  Game& gm = game();
  // The base hides the girl and the slot buttons; without this call they would stay on screen when
  // another tab opens.
  EditorTabButton::hide();
  gm.forEach<oGirlChangeNumberValue>([&](oGirlChangeNumberValue& v) { hideEditorWidget(gm, v); });
  gm.forEach<oGirlChangeNumberMinus>([&](oGirlChangeNumberMinus& m) { hideEditorWidget(gm, m); });
  gm.forEach<oGirlChangeNumberPlus>([&](oGirlChangeNumberPlus& p) { hideEditorWidget(gm, p); });
}
