/*
 * Draws the coin balance centred on its bar, after working out the bar's size and height in the
 * step. A running pulse scales the bar from the scales stored at creation, and the text follows
 * the bar. The height is rebuilt from restingY each step, so the banner offset does not add up
 * over frames.
 */
#include "shop/coins/obj_CoinInfoPanel.hpp"

#include "frame/ads/mediationIronSource.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "shop/coins/default_font.hpp"
#include "shop/coins/pulse_curve.hpp"

void obj_CoinInfoPanel::onCreate() {
  sprite_index = loadSprite(game(), kCoinBarSprite, kCoinBarCache);
  image_xscale = image_yscale = startScale;
  start_image_xscale = image_xscale;
  start_image_yscale = image_yscale;
  // Made at the right edge of the view, the bar's right end ends up a tenth of its width inside.
  if (const engine::SpriteInfo* info = game().sprites().info(sprite_index)) x -= info->width / 2.0f;
  // Whoever moves the panel later must set restingY, because onStep overwrites y.
  restingY = y;
}

void obj_CoinInfoPanel::start_pulse() {
  if (pulse) return;
  pulse = true;
  pulse_time = 0;
}

void obj_CoinInfoPanel::onStep() {
  if (pulse) {
    // Four beats in the pulse's 30 frames.
    const float phase = static_cast<float>(pulse_time * 4 % pulse_timer) / pulse_timer;
    // At pulse_time 4 the phase is 16 / 30, about 0.53, near the top of a beat; at 30 it is 0, so
    // the factor is 1 again.
    const float factor = pulseFactor(phase);
    image_xscale = start_image_xscale * factor;
    image_yscale = start_image_yscale * factor;
    if (pulse_time == pulse_timer) {
      pulse = false;
      image_xscale = start_image_xscale;
      image_yscale = start_image_yscale;
    }
    ++pulse_time;
  }
  const mediation* ads = game().first<mediation>();
  if (ads && ads->fnIsBannerOnDisplay() && !game().exists<oDrpPrizePhoto>())
    y = restingY + ads->yy_pad + ads->bannerH;
  else
    y = restingY;
}

void obj_CoinInfoPanel::onDraw() {
  engine::Graphics& gfx = game().graphics();
  if (game().sprites().exists(sprite_index))
    gfx.drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend,
                   image_alpha);
  shown_ = std::to_string(g().coins);
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  // At the resting scale of 0.8 the text is drawn at 1.6.
  centred.xscale = centred.yscale = 2 * image_xscale;
  const engine::FontId font = defaultFont(game());
  if (font != engine::kNoFont) gfx.drawText(font, x, y, shown_, engine::c_white, 1, centred);
}
