/*
 * Reads the saved sale period end and lets through only a map that countdown::saleTargetEnd can
 * turn into a date-time.
 */
#include "shop/sale/sale_target.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"
#include "shop/countdown/three_hour_countdown.hpp"
#include "shop/sale/sale_selection.hpp"

std::optional<nlohmann::json> loadSaleTarget(Game& game) {
  std::optional<nlohmann::json> target = loadMapFile(game, kThingsTimerTargetFile);
  if (target && !countdown::saleTargetEnd(*target)) {
    (void)putDamagedFileAside(game, kThingsTimerTargetFile, "no end of the sale period " + target->dump());
    // Emptied only after the report has dumped the old content.
    target = nlohmann::json::object();
  }
  return target;
}
