#pragma once
// Stand-in until the real one lands.
class Game;
// Writes "setting.json" from `setting` and the globals it mirrors.
bool saveSettings(Game& game);
// True when the free coins pack may be taken today.
bool is_time_for_free_money(Game& game);
