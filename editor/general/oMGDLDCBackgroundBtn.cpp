/*
 * Writes the record before sending the close event, because that event destroys this thumbnail
 * too.
 */
#include "editor/general/oMGDLDCBackgroundBtn.hpp"

#include "editor/general/oMGDLDCBackgroundBar.hpp"
#include "editor/grid/oMGDLDCController.hpp"

void oMGDLDCBackgroundBtn::onPress() {
  if (LevelRecord* r = editorSelectedRecord(game())) r->background = name;
  if (engine::Instance* p = game().find(picker)) p->event_user(oMGDLDCBackgroundBar::kCloseEvent);
}
