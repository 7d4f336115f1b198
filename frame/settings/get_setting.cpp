#include "frame/settings/get_setting.hpp"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/protected_map.hpp"
#include "engine/platform/clock.hpp"
#include "frame/core/game.hpp"

namespace {

// The keys added later in the game's life: a settings file without them gains their defaults.
constexpr const char* kLateKeys[] = {"shopInitTimer", "mark_btn_shop", "no_more_items",
                                     "can_take_free_money", "last_date_take_free_money"};

// Launch counts beyond this are damage, not play: the counter stays far from overflow.
constexpr double kMaxRun = 1e9;

// The stored launch count when it is a sound one: a whole number from 0 to kMaxRun.
std::optional<int> soundRun(const nlohmann::json& map) {
  auto it = map.find("run");
  if (it == map.end()) return 0;  // the default
  if (!it->is_number()) return std::nullopt;
  const double run = it->get<double>();
  if (!std::isfinite(run) || run < 0 || run > kMaxRun || run != std::floor(run)) return std::nullopt;
  return static_cast<int>(run);
}

// A whole number from lo to hi.
bool wholeIn(const nlohmann::json& v, double lo, double hi) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && d >= lo && d <= hi && d == std::floor(d);
}

// The keys of a loaded bookkeeping map whose values no save of the game writes, each put back to
// its default; the damage as text (empty when there was none).
using ValueRule = bool (*)(const nlohmann::json&);
std::string repairValues(nlohmann::json& map, const nlohmann::json& defaults,
                         std::initializer_list<std::pair<const char*, ValueRule>> rules) {
  std::string damage;
  for (const auto& [key, sound] : rules) {
    auto it = map.find(key);
    if (it == map.end() || sound(*it)) continue;
    damage += (damage.empty() ? "" : ", ") + std::string("\"") + key + "\" " + it->dump();
    if (defaults.contains(key)) {
      *it = defaults[key];
    } else {
      map.erase(it);
    }
  }
  return damage;
}

// "upd.map": counts, a 0/1 flag and a date-time the engine's calendar holds.
std::string repairUpdMap(nlohmann::json& map) {
  return repairValues(
      map, defaultUpdMap(),
      {{"flexible_start", [](const nlohmann::json& v) { return wholeIn(v, 0, 1e6); }},
       {"immediate_start", [](const nlohmann::json& v) { return wholeIn(v, 0, 1); }},
       {"last_showFlex", [](const nlohmann::json& v) {
          if (!v.is_number()) return false;
          const double d = v.get<double>();
          return std::isfinite(d) && d >= engine::dateCreate(1, 1, 1, 0, 0, 0) &&
                 d <= engine::dateCreate(9999, 12, 31, 23, 59, 59);
        }}});
}

// "metrica.json": the version and install marker are texts ("inst" or "reinst"); the rest is
// worked out again at every start, but holds what the game writes.
std::string repairMetrica(nlohmann::json& map) {
  const nlohmann::json defaults = {{"inst/reinst", "inst"}};
  return repairValues(
      map, defaults,
      {{"version", [](const nlohmann::json& v) { return v.is_string(); }},
       {"inst/reinst", [](const nlohmann::json& v) { return v == "inst" || v == "reinst"; }},
       {"session", [](const nlohmann::json& v) { return v == "1st_session" || v == "all_sessions"; }},
       {"langSelectFirstEnter", [](const nlohmann::json& v) { return v.is_boolean(); }},
       {"mainMenuFirstTap", [](const nlohmann::json& v) { return v.is_boolean(); }}});
}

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

std::optional<nlohmann::json> loadMapFile(Game& game, std::string_view file,
                                          engine::ProtectedMap::Status* statusOut) {
  Globals& g = game.globals;
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  auto map = engine::ProtectedMap::load(game.files(), file, &status);
  if (statusOut) *statusOut = status;
  const std::string name(file);
  if (status == engine::ProtectedMap::Status::Corrupt) {
    game.console().line("settings: " + name + " could not be read; kept aside as " + name +
                        std::string(engine::Files::kBadSuffix));
  } else if (status == engine::ProtectedMap::Status::Blocked && g.blockedFiles.insert(name).second) {
    game.console().line("settings: " + name + " could not be read nor kept aside; it is not saved");
  }
  return map;
}

bool keepDamagedFile(Game& game, std::string_view file, std::string_view what) {
  Globals& g = game.globals;
  const std::string name(file), bad = name + std::string(engine::Files::kBadSuffix);
  if (g.blockedFiles.count(file) != 0) return false;
  const std::optional<std::string> text = game.files().readSaveText(file);
  if (text && !game.files().writeText(bad, *text)) {
    g.blockedFiles.insert(name);
    game.console().line("settings: " + name + " holds " + std::string(what) +
                        "; it could not be kept aside and is not saved");
    return false;
  }
  // A package copy is never written over: there is nothing of the player's to keep.
  game.console().line("settings: " + name + " holds " + std::string(what) +
                      (text ? "; kept aside as " + bad : "; sound values taken"));
  return true;
}

bool putDamagedFileAside(Game& game, std::string_view file, std::string_view what) {
  if (!keepDamagedFile(game, file, what)) return false;
  game.files().remove(file);
  return true;
}

bool saveMapFile(Game& game, std::string_view file, const nlohmann::json& map) {
  if (game.globals.blockedFiles.count(file) != 0) return false;
  return engine::ProtectedMap::save(game.files(), file, map);
}

void get_setting(Game& game) {
  Globals& g = game.globals;

  // The settings, with the late keys filled in.
  auto setting = loadMapFile(game, kSettingFile);
  g.setting = setting ? std::move(*setting) : defaultSettingMap();
  const nlohmann::json defaults = defaultSettingMap();
  for (const char* key : kLateKeys)
    if (!g.setting.contains(key)) g.setting[key] = defaults[key];

  // The update-prompt bookkeeping; the immediate prompt counts only within one run.
  auto upd = loadMapFile(game, kUpdFile);
  if (upd) {
    g.updMap = std::move(*upd);
    // Values no save writes take their defaults; the file as it was is kept (the save below
    // replaces it).
    if (const std::string damage = repairUpdMap(g.updMap); !damage.empty())
      (void)keepDamagedFile(game, kUpdFile, damage);
    g.updMap["immediate_start"] = 0;
  } else {
    g.updMap = defaultUpdMap();
  }
  reportUnsaved(game, saveMapFile(game, kUpdFile, g.updMap), kUpdFile);

  // The globals the rest of the game reads.
  g.music = truthy(g.setting, "music", true);
  g.sound = truthy(g.setting, "sound", true);
  g.current_mod = mapText(g.setting, "lang", "XX");
  std::optional<int> run = soundRun(g.setting);
  if (!run) {
    // A launch count no launch could have left: the file is kept aside as it was, and the
    // count goes on as if one launch had come before (the file was there, after all).
    // The damaged file stays in place until the sound one replaces it at the end of the start.
    (void)keepDamagedFile(game, kSettingFile, "the launch count " + g.setting["run"].dump());
    run = 1;
  }
  g.run_count = *run + 1;
  g.mark_btn_shop = truthy(g.setting, "mark_btn_shop", false);
  g.setting["run"] = g.run_count;
  g.showTutor = !truthy(g.setting, "tutorComplete", false);

  // A new version over an older one (a missing version counts as another one).
  g.startAfterUpdate = false;
  if (mapText(g.setting, "lastVersion", "") != kGameVersion) {
    g.startAfterUpdate = true;
    g.setting["lastVersion"] = std::string(kGameVersion);
  }

  // The install marker of the analytics.
  auto metrica = loadMapFile(game, kMetricaFile);
  if (metrica) {
    g.metrica = std::move(*metrica);
    if (const std::string damage = repairMetrica(g.metrica); !damage.empty())
      (void)keepDamagedFile(game, kMetricaFile, damage);
  } else {
    g.metrica = {{"version", std::string(kGameVersion)}, {"inst/reinst", "inst"}};
  }
  if (mapText(g.metrica, "version", "") != kGameVersion) {
    g.metrica["version"] = std::string(kGameVersion);
    g.metrica["inst/reinst"] = "reinst";
  }
  if (!g.metrica.contains("inst/reinst") || !g.metrica["inst/reinst"].is_string())
    g.metrica["inst/reinst"] = "inst";

  // Recomputed at every start.
  const bool first = g.run_count == 1;
  g.metrica["session"] = first ? "1st_session" : "all_sessions";
  g.metrica["langSelectFirstEnter"] = first;
  g.metrica["mainMenuFirstTap"] = false;

  reportUnsaved(game, saveMapFile(game, kSettingFile, g.setting), kSettingFile);
  reportUnsaved(game, saveMapFile(game, kMetricaFile, g.metrica), kMetricaFile);
}

void reportUnsaved(Game& game, bool saved, std::string_view file) {
  if (!saved) game.console().line("settings: could not save " + std::string(file));
}

bool saveSettings(Game& game) {
  Globals& g = game.globals;
  if (!g.setting.is_object()) g.setting = defaultSettingMap();
  g.setting["music"] = g.music ? 1 : 0;
  g.setting["sound"] = g.sound ? 1 : 0;
  g.setting["lang"] = g.current_mod;
  return saveSettingMap(game);
}

bool saveSettingMap(Game& game) { return saveMapFile(game, kSettingFile, game.globals.setting); }

bool is_time_for_free_money(Game& game) {
  const double last = mapNumber(game.globals.setting, "last_date_take_free_money", -1);
  if (last == -1) return true;
  const engine::DateParts then = engine::dateParts(last);
  const engine::DateParts now = engine::dateParts(game.clock().now());
  return then.day != now.day || then.month != now.month || then.year != now.year;
}
