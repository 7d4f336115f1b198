/*
 * Edits one string of the selected level's record, which a subclass picks through recordText.
 * Presses switch typing on and off; while it is on, each step copies the engine's typing buffer
 * into `text` on a key press and `text` into the record. When the selection changes during typing,
 * setText has to run before the next step, or the old level's text is written into the new one.
 */
#include "editor/general/EditorTextField.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/grid/oMGDLDCController.hpp"

namespace {
// The picture lies 20 units right of the position; label and text stand 10 units below it, the
// text 80 units right.
constexpr float kPictureOffset = 20, kTextOffsetX = 80, kTextOffsetY = 10;
}  // namespace

void EditorTextField::onCreate() {
  // The negative origin shifts the picture right: drawn at x = 100, its left edge is at 120.
  sprite_index = editorSprite(game(), "spr_editor_field", std::make_pair(-kPictureOffset, 0.0f));
  image_speed = 0;
  if (LevelRecord* r = editorSelectedRecord(game())) text = recordText(*r);
}

void EditorTextField::startTyping() {
  active = true;
  game().takeKeyboard(id());
  // Without this the first key press would replace the field's text with whatever the buffer held
  // before.
  game().typing().set(text);
}

void EditorTextField::stopTyping() {
  // Presses elsewhere also reach fields that are not typing; they must not release a keyboard they
  // did not take.
  if (!active) return;
  active = false;
  game().releaseKeyboard(id());
}

void EditorTextField::setText(std::string value) {
  text = std::move(value);
  // Typing goes on from the text shown, never from another level's.
  if (active) game().typing().set(text);
}

void EditorTextField::onPressAnywhere() {
  if (pointOver(mt_mouse_x, mt_mouse_y)) startTyping();
  else stopTyping();
}

void EditorTextField::onStep() {
  if (!active) return;
  Game& gm = game();
  const engine::InputState& in = gm.input();
  if (in.anyKeyPressed() || !in.typed().empty()) {
    const bool ctrl = in.keyDown(engine::Key::LeftCtrl) || in.keyDown(engine::Key::RightCtrl);
    if (ctrl && in.keyDown(engine::Key::V)) {
      // The paste replaces the whole buffer, and `text` is read back from it so that the two
      // agree.
      gm.typing().set(gm.clipboard().text());
      text = gm.typing().text();
    } else {
      text = gm.typing().text();
    }
  }
  if (LevelRecord* r = editorSelectedRecord(gm)) recordText(*r) = text;
}

void EditorTextField::onDraw() {
  Game& gm = game();
  gm.graphics().drawSprite(sprite_index, active ? 1 : 0, x, y, image_xscale, image_yscale);
  drawEditorText(gm, x - labelOffset(), y + kTextOffsetY, label());
  drawEditorText(gm, x + kTextOffsetX, y + kTextOffsetY, text);
}
