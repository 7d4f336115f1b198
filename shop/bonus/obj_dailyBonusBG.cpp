/*
 * Stretches one small picture into the veil and sends a press and the back key to the same take
 * call, which pays nothing once the bonus was taken this run.
 */
#include "shop/bonus/obj_dailyBonusBG.hpp"

#include "frame/assets/asset_manifest.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"

void obj_dailyBonusBG::onCreate() {
  sprite_index = loadSprite(game(), assets::resourceSpritePath({kDailyBackdropName, 1}),
                            kDailyBackdropName);
  image_xscale = image_yscale = kDailyBackdropScale;
  track_back_key = true;
}

void obj_dailyBonusBG::onPress() {
  debugLog(game(), "Clicked on me left press");
  takeDailyBonus(game());
}

void obj_dailyBonusBG::onBackKey() { takeDailyBonus(game()); }
