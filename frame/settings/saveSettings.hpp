#pragma once
// The settings save and the daily rule of the free coins.
class Game;

// The settings save: stores `music`, `sound` and `current_mod` under "music", "sound" and "lang"
// and writes "setting.json" at once. False when the write failed.
bool saveSettings(Game& game);
// The same save under the name the settings screens call it by.
inline bool set_setting(Game& game) { return saveSettings(game); }
// Writes the whole `setting` map as it is (callers that changed a key of their own).
bool saveSettingMap(Game& game);
// The free coins pack may be taken again: never taken, or last taken on another calendar day.
bool is_time_for_free_money(Game& game);
