#include "shop/bonus/obj_dailyBonusGetBtn.hpp"

#include <string>

#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"

void obj_dailyBonusGetBtn::onCreate() {
  oButtonParrent::onCreate();
  const std::string& lang = g().current_mod;
  // Cached per language, like the title: a window opened again after a language change in the
  // same run shows the new language's button.
  sprite_index =
      loadSprite(game(), "sprites/menu/daily/Get10_" + lang + ".png", "DailyBonusGetBtn" + lang);
  image_xscale = image_yscale = 0.7f;
  if (const engine::SpriteInfo* info = game().sprites().info(sprite_index)) y -= 1.5f * info->height;
}

void obj_dailyBonusGetBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  debugLog(game(), "Bonus Money Event");
  takeDailyBonus(game());
}
