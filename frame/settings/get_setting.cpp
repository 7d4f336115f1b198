#include "frame/settings/get_setting.hpp"

#include "engine/data/protected_map.hpp"
#include "engine/platform/clock.hpp"
#include "frame/core/game.hpp"

namespace {

// The keys added later in the game's life: a settings file without them gains their defaults.
constexpr const char* kLateKeys[] = {"shopInitTimer", "mark_btn_shop", "no_more_items",
                                     "can_take_free_money", "last_date_take_free_money"};

bool truthy(const nlohmann::json& map, std::string_view key, bool fallback) {
  auto it = map.find(key);
  if (it == map.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return fallback;
}

}  // namespace

double mapNumber(const nlohmann::json& map, std::string_view key, double fallback) {
  if (!map.is_object()) return fallback;
  auto it = map.find(key);
  if (it == map.end()) return fallback;
  if (it->is_number()) return it->get<double>();
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  return fallback;
}

std::string mapText(const nlohmann::json& map, std::string_view key, std::string_view fallback) {
  if (!map.is_object()) return std::string(fallback);
  auto it = map.find(key);
  if (it == map.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

nlohmann::json defaultSettingMap() {
  return {{"remote_group", 0},
          {"rate", 0},
          {"music", 1},
          {"sound", 1},
          {"lang", "XX"},
          {"run", 0},
          {"tutorComplete", 0},
          {"lastVersion", std::string(kGameVersion)},
          {"shopInitTimer", false},
          {"mark_btn_shop", false},
          {"can_take_free_money", false},
          {"last_date_take_free_money", -1},
          {"no_more_items", false}};
}

nlohmann::json defaultUpdMap() {
  return {{"flexible_start", 0},
          {"immediate_start", 0},
          {"last_showFlex", engine::dateCreate(2001, 6, 12, 10, 49, 15)}};
}

void get_setting(Game& game) {
  Globals& g = game.globals;
  engine::Files& files = game.files();

  // 1. The settings, with the late keys filled in.
  auto setting = engine::ProtectedMap::load(files, kSettingFile);
  g.setting = setting ? std::move(*setting) : defaultSettingMap();
  const nlohmann::json defaults = defaultSettingMap();
  for (const char* key : kLateKeys)
    if (!g.setting.contains(key)) g.setting[key] = defaults[key];

  // 2. The update-prompt bookkeeping; the immediate prompt counts only within one run.
  auto upd = engine::ProtectedMap::load(files, kUpdFile);
  if (upd) {
    g.updMap = std::move(*upd);
    g.updMap["immediate_start"] = 0;
  } else {
    g.updMap = defaultUpdMap();
  }
  engine::ProtectedMap::save(files, kUpdFile, g.updMap);

  // 3. The globals the rest of the game reads.
  g.music = truthy(g.setting, "music", true);
  g.sound = truthy(g.setting, "sound", true);
  g.current_mod = mapText(g.setting, "lang", "XX");
  g.run_count = static_cast<int>(mapNumber(g.setting, "run", 0)) + 1;
  g.mark_btn_shop = truthy(g.setting, "mark_btn_shop", false);
  g.setting["run"] = g.run_count;
  g.showTutor = !truthy(g.setting, "tutorComplete", false);

  // 4. A new version over an older one (a missing version counts as another one).
  g.startAfterUpdate = false;
  if (mapText(g.setting, "lastVersion", "") != kGameVersion) {
    g.startAfterUpdate = true;
    g.setting["lastVersion"] = std::string(kGameVersion);
  }

  // 5. The install marker of the analytics.
  auto metrica = engine::ProtectedMap::load(files, kMetricaFile);
  if (metrica) {
    g.metrica = std::move(*metrica);
  } else {
    g.metrica = {{"version", std::string(kGameVersion)}, {"inst/reinst", "inst"}};
  }
  if (mapText(g.metrica, "version", "") != kGameVersion) {
    g.metrica["version"] = std::string(kGameVersion);
    g.metrica["inst/reinst"] = "reinst";
  }
  if (!g.metrica.contains("inst/reinst") || !g.metrica["inst/reinst"].is_string())
    g.metrica["inst/reinst"] = "inst";

  // 6. Recomputed at every start.
  const bool first = g.run_count == 1;
  g.metrica["session"] = first ? "1st_session" : "all_sessions";
  g.metrica["langSelectFirstEnter"] = first;
  g.metrica["mainMenuFirstTap"] = false;

  // 7.
  engine::ProtectedMap::save(files, kSettingFile, g.setting);
  engine::ProtectedMap::save(files, kMetricaFile, g.metrica);
}

bool saveSettings(Game& game) {
  Globals& g = game.globals;
  if (!g.setting.is_object()) g.setting = defaultSettingMap();
  g.setting["music"] = g.music ? 1 : 0;
  g.setting["sound"] = g.sound ? 1 : 0;
  g.setting["lang"] = g.current_mod;
  return saveSettingMap(game);
}

bool saveSettingMap(Game& game) {
  return engine::ProtectedMap::save(game.files(), kSettingFile, game.globals.setting);
}

bool is_time_for_free_money(Game& game) {
  const double last = mapNumber(game.globals.setting, "last_date_take_free_money", -1);
  if (last == -1) return true;
  const engine::DateParts then = engine::dateParts(last);
  const engine::DateParts now = engine::dateParts(game.clock().now());
  return then.day != now.day || then.month != now.month || then.year != now.year;
}
