/*
 * Picks the store address by platform, opens it as an outward link and marks the rating in the
 * saved settings.
 */
#include "frame/settings/scr_rate.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/saveSettings.hpp"
#include "gates/parental/outward_links.hpp"
#include "frame/settings/get_setting.hpp"

void scr_rate(Game& game) {
  // Every system other than iOS gets the market address.
  const std::string url = game.profile().os == engine::OsType::Ios
                              ? std::string(kIosStorePage)
                              : "market://details?id=" + std::string(kAppPackageName);
  openOutwardLink(game, url);
  game.globals.setting["rate"] = 1;
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
}
