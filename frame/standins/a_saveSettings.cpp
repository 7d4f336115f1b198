// Stand-in until the real one lands.
#include "engine/data/protected_map.hpp"
#include "frame/core/game.hpp"
#include "frame/settings/saveSettings.hpp"

bool saveSettings(Game& game) {
  return engine::ProtectedMap::save(game.files(), "setting.json", game.globals.setting);
}

bool is_time_for_free_money(Game& game) {
  const nlohmann::json& s = game.globals.setting;
  const double last = s.value("last_date_take_free_money", -1.0);
  // A missing date reads as -1 and is due at once; the || stops there, so -1 never reaches the
  // date comparison.
  return last == -1 || engine::dateCompareDate(last, game.clock().now()) != 0;
}
