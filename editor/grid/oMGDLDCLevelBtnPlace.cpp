/*
 * Gives a grid cell its frame picture when it is created.
 */
#include "editor/grid/oMGDLDCLevelBtnPlace.hpp"

#include "editor/common/editor_look.hpp"

void oMGDLDCLevelBtnPlace::onCreate() { sprite_index = editorSprite(game(), "spr_editor_cell"); }
