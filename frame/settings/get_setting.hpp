#pragma once
// Loading and saving of the settings ("setting.json") and the two bookkeeping maps ("upd.map",
// "metrica.json"), all protected key-value map files of the save area.
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/settings/saveSettings.hpp"

class Game;

inline constexpr std::string_view kGameVersion = "1.6.6";
inline constexpr std::string_view kSettingFile = "setting.json";
inline constexpr std::string_view kUpdFile = "upd.map";
inline constexpr std::string_view kMetricaFile = "metrica.json";

// Loads (or recreates) the three files, derives the settings globals and saves the files again.
void get_setting(Game& game);

// The defaults of a new "setting.json", "upd.map" and "metrica.json".
nlohmann::json defaultSettingMap();
nlohmann::json defaultUpdMap();

// Number / text of a map key, or the fallback when the key is missing or of another type.
double mapNumber(const nlohmann::json& map, std::string_view key, double fallback);
std::string mapText(const nlohmann::json& map, std::string_view key, std::string_view fallback);
