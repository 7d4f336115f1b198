/*
 * Steps the start-girl tab by one preset for a press. The subclass supplies only a direction,
 * which sets both the step and the way the picture faces.
 */
#include "editor/start/EditorGirlArrow.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/tabs/oMGDLDCGirlStartBtn.hpp"

void EditorGirlArrow::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_arrow");
}

void EditorGirlArrow::onPress() {
  const bool wasDown = down;
  oButtonParrent::onPress();
  // A press that arrives while the button is already down does not step again.
  if (wasDown) return;
  if (auto* tab = game().first<oMGDLDCGirlStartBtn>()) tab->stepPreset(direction());
}

void EditorGirlArrow::onDraw() {
  // The picture points back; the next arrow turns it round.
  const float mirror = direction() > 0 ? -1.0f : 1.0f;
  game().graphics().drawSprite(sprite_index, 0, x, y, mirror * image_xscale, image_yscale, 0,
                               engine::c_white, image_alpha);
}
