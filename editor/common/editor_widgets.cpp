/*
 * Switches a widget's drawing and its touch together; an instance that is no mtObj only changes
 * visibility. Hiding also drops mt_global, so a global taker must be shown with `global` true
 * again.
 */
#include "editor/common/editor_widgets.hpp"

#include <algorithm>

#include "frame/touch/mtObj.hpp"
#include "frame/touch/obj_mtPool.hpp"

void showEditorWidget(Game& game, engine::Instance& widget, bool global) {
  widget.visible = true;
  if (auto* t = dynamic_cast<mtObj*>(&widget)) {
    t->mt_enable = true;
    t->mt_global = global;
  }
}

void hideEditorWidget(Game& game, engine::Instance& widget) {
  widget.visible = false;
  auto* t = dynamic_cast<mtObj*>(&widget);
  if (!t) return;
  t->mt_enable = false;
  t->mt_global = false;
  if (obj_mtPool* pool = touchPool(game))
    std::erase(pool->disabledPressInstances, widget.id());
}
