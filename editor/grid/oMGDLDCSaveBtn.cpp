#include "editor/grid/oMGDLDCSaveBtn.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/grid/oMGDLDCController.hpp"

void oMGDLDCSaveBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_save");
}

void oMGDLDCSaveBtn::onReleaseOver() {
  const bool wasDown = down;
  oButtonParrent::onReleaseOver();
  if (!wasDown) return;
  oMGDLDCController* ctl = editorController(game());
  // A save that fails is reported on the console; the grid keeps its edits for the next SAVE.
  if (ctl && !ctl->save()) return;
}

void oMGDLDCSaveBtn::onDraw() {
  drawSelf();
  drawEditorText(game(), x, y, "SAVE", 2 * image_xscale, engine::HAlign::Centre,
                 engine::VAlign::Middle, engine::c_white);
}
