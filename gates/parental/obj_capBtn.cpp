/*
 * Draws one numbered answer and, when pressed, passes its number to the first gate found. The
 * button does not know whether its number is right; the gate's judging event decides that.
 */
#include "gates/parental/obj_capBtn.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/scRgbToBgr.hpp"
#include "gates/parental/obj_captcha.hpp"

void obj_capBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/captcha/btn.png", "spr_btn_captcha");
  image_xscale = image_yscale = kScale;
}

void obj_capBtn::onDestroy() {
  // The first answer to go frees the shared picture; the others find it gone.
  sprite_delete_safe(game(), sprite_index);
  // Clears the id so that this button no longer refers to a deleted picture.
  sprite_index = engine::kNoSprite;
}

void obj_capBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  obj_captcha* gate = game().first<obj_captcha>();
  if (!gate) return;
  // Stored before the event is raised, because judging compares otvet with the sum.
  gate->otvet = num;
  gate->event_user(obj_captcha::kJudgeEvent);
}

void obj_capBtn::onDraw() {
  drawSelf();
  engine::Graphics& gfx = game().graphics();
  if (!gfx.fontExists(g().font)) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  // A two-digit label is narrowed to keep clear of the button's sides.
  int w = 0, h = 0;
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  if (info && gfx.textSize(g().font, ind, 0, &w, &h) && w > 0) {
    // A picture 100 wide leaves 100 * 0.8 - 28 = 52, so a label 65 wide is drawn at scale 0.8, in
    // height as well as width.
    const float room = info->width * image_xscale - 2 * kLabelMargin;
    if (w > room) centred.xscale = centred.yscale = room / static_cast<float>(w);
  }
  gfx.drawText(g().font, x, y + kLabelDy, ind, static_cast<engine::Colour>(scRgbToBgr(kLabelRgb)),
               1, centred);
}
