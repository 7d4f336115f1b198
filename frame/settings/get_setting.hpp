#pragma once
// Loading and saving of the settings ("setting.json") and the two bookkeeping maps ("upd.map",
// "metrica.json"), all protected key-value map files of the save area.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/protected_map.hpp"
#include "frame/settings/saveSettings.hpp"

class Game;

inline constexpr std::string_view kGameVersion = "1.6.6";
inline constexpr std::string_view kSettingFile = "setting.json";
inline constexpr std::string_view kUpdFile = "upd.map";
inline constexpr std::string_view kMetricaFile = "metrica.json";

// Loads (or recreates) the three files, derives the settings globals and saves the files again.
// A file that is there but cannot be read is kept aside as "<file>.bad" and reported; one that
// cannot even be moved aside is left as it is and not saved for the rest of the run.
void get_setting(Game& game);

// A protected map file of the save area (these three, and others kept the same way): nullopt
// when missing or unreadable; an unreadable one is kept aside or blocked as above, and reported.
// `status`, when given, tells which of these it was.
std::optional<nlohmann::json> loadMapFile(Game& game, std::string_view file,
                                          engine::ProtectedMap::Status* status = nullptr);
// A map file that loaded but holds values no save of the game writes (`what` says which): one
// console line, and a copy of the file as it is kept as "<file>.bad" before anything replaces it.
// True when the caller may write a sound map in its place; false when the copy could not be
// made: the file is then blocked like an unreadable one. The damaged file itself stays in place
// until the sound map replaces it, so a kill at any moment leaves one of the two.
[[nodiscard]] bool keepDamagedFile(Game& game, std::string_view file, std::string_view what);
// The same for a file whose damage means what no file means: after the copy the file itself
// goes, so it is reported once. False (and blocked, left as it is) when the copy failed.
[[nodiscard]] bool putDamagedFileAside(Game& game, std::string_view file, std::string_view what);
// Saves the map unless the file is blocked. False when nothing was written.
[[nodiscard]] bool saveMapFile(Game& game, std::string_view file, const nlohmann::json& map);
// Reports a failed save of the file on the console (saved = the save's result).
void reportUnsaved(Game& game, bool saved, std::string_view file);

// The defaults of a new "setting.json", "upd.map" and "metrica.json".
nlohmann::json defaultSettingMap();
nlohmann::json defaultUpdMap();

// Number / text of a map key, or the fallback when the key is missing or of another type.
double mapNumber(const nlohmann::json& map, std::string_view key, double fallback);
std::string mapText(const nlohmann::json& map, std::string_view key, std::string_view fallback);
