/*
 * Switches editor tabs through user events, so each subclass reacts in its own show and hide. The
 * active flag set by a press becomes a colour in the step, and drawing uses that for both sprite
 * and label.
 */
#include "editor/tabs/EditorTabButton.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/common/editor_widgets.hpp"

void EditorTabButton::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_tab");
  alarm[kWidgetsAlarm] = 1;
}

void EditorTabButton::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index != kWidgetsAlarm) return;
  makeWidgets();
  // Loops here instead of calling hide(), which is virtual and would run a subclass's override.
  for (engine::InstanceId w : widgets)
    if (engine::Instance* i = game().find(w)) hideEditorWidget(game(), *i);
}

void EditorTabButton::onStep() { color = active ? kEditorGreen : kEditorWhite; }

void EditorTabButton::onPress() {
  // Read before the base handler, which may change it; a press on a button already down switches
  // nothing.
  const bool wasDown = down;
  oButtonParrent::onPress();
  if (wasDown) return;
  game().forEach<EditorTabButton>([this](EditorTabButton& other) {
    // Skipping itself means pressing the active tab shows it again without hiding it first.
    if (&other == this) return;
    other.active = false;
    other.event_user(kHideEvent);
  });
  active = true;
  event_user(kShowEvent);
}

void EditorTabButton::onUserEvent(int n) {
  if (n == kShowEvent) show();
  if (n == kHideEvent) hide();
}

void EditorTabButton::hide() {
  // Ids of destroyed widgets stay in the list; find returns null for them.
  for (engine::InstanceId w : widgets)
    if (engine::Instance* i = game().find(w)) hideEditorWidget(game(), *i);
}

void EditorTabButton::onDraw() {
  game().graphics().drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                               static_cast<engine::Colour>(color), image_alpha);
  drawEditorText(game(), x, y, text, labelScale() * image_xscale, engine::HAlign::Centre,
                 engine::VAlign::Middle, editorLabelInk(color));
}
