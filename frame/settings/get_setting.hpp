#pragma once
// Loading and saving of the settings ("setting.json") and the two bookkeeping maps ("upd.map",
// "metrica.json"), all protected key-value map files of the save area.
#include <string_view>

#include <nlohmann/json.hpp>

class Game;

inline constexpr std::string_view kGameVersion = "1.6.6";
inline constexpr std::string_view kSettingFile = "setting.json";
inline constexpr std::string_view kUpdFile = "upd.map";
inline constexpr std::string_view kMetricaFile = "metrica.json";

// Loads (or recreates) the three files, derives the settings globals and saves the files again.
void get_setting(Game& game);
// The settings save: stores `music`, `sound` and `current_mod` under "music", "sound" and "lang"
// and writes "setting.json" at once. False when the write failed.
bool saveSettings(Game& game);
// Writes the whole `setting` map as it is (callers that changed a key of their own).
bool saveSettingMap(Game& game);
// The free coins pack may be taken again: never taken, or last taken on another calendar day.
bool is_time_for_free_money(Game& game);

// The defaults of a new "setting.json", "upd.map" and "metrica.json".
nlohmann::json defaultSettingMap();
nlohmann::json defaultUpdMap();

// Number / text of a map key, or the fallback when the key is missing or of another type.
double mapNumber(const nlohmann::json& map, std::string_view key, double fallback);
std::string mapText(const nlohmann::json& map, std::string_view key, std::string_view fallback);
