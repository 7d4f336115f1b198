/*
 * Sets the entry picture after the base button's own setup and changes room on the action event
 * only.
 */
#include "editor/entry/oDrpLevelRedactor.hpp"

#include "editor/common/editor_look.hpp"
#include "frame/rooms/room_goto_ext.hpp"

void oDrpLevelRedactor::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_entry");
}

void oDrpLevelRedactor::onUserEvent(int n) {
  if (n == kActionEvent) room_goto_ext(game(), "rLevelCreateData", kEffectCrossFade, true);
}
