/*
 * Draws the row label centred on its position, scaled with the instance.
 */
#include "editor/grid/oMGDLDCLevelSeries.hpp"

#include "editor/common/editor_look.hpp"

void oMGDLDCLevelSeries::onDraw() {
  drawEditorText(game(), x, y, text, 1.5f * image_xscale, engine::HAlign::Centre,
                 engine::VAlign::Middle);
}
