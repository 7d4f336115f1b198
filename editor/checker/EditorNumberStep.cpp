#include "editor/checker/EditorNumberStep.hpp"

#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/common/editor_look.hpp"

void EditorNumberStep::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), spriteName());
}

void EditorNumberStep::change(int by) {
  if (auto* field = game().first<oGirlChangeNumberValue>()) field->value += by;
}

void EditorNumberStep::onPress() {
  const bool wasDown = down;
  oButtonParrent::onPress();
  if (wasDown) return;
  change(sign() * kStep);
}

void EditorNumberStep::onSecondPress() {
  // The second button reaches the button straight, past any press lock of the first; a hidden
  // one does not take it.
  if (!visible) return;
  change(sign() * kSecondButtonStep);
}
