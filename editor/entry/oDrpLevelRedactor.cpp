#include "editor/entry/oDrpLevelRedactor.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/coins/default_font.hpp"

void oDrpLevelRedactor::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), assets::resourceSpritePath({"spr_editor_tab", 1}), "spr_editor_tab");
  image_xscale = image_yscale = kScale;
}

void oDrpLevelRedactor::onDraw() {
  drawSelf();
  const engine::FontId font = defaultFont(game());
  if (font == engine::kNoFont) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  game().graphics().drawText(font, x, y, "EDITOR", engine::makeColourRgb(92, 44, 112), 1, centred);
}
