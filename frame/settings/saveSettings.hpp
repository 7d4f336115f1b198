#pragma once
// The settings save and the daily rule of the free coins.
class Game;

// The settings save: stores `music`, `sound` and `current_mod` under "music", "sound" and "lang"
// and writes "setting.json" at once. False when the write failed.
[[nodiscard]] bool saveSettings(Game& game);
[[nodiscard]] inline bool set_setting(Game& game) { return saveSettings(game); }
// Writes the whole `setting` map as it is (callers that changed a key of their own).
[[nodiscard]] bool saveSettingMap(Game& game);
// The free coins pack may be taken again: never taken, or last taken on another calendar day.
bool is_time_for_free_money(Game& game);
