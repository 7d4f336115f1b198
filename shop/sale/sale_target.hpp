#pragma once
// The saved end of the sale period, "SavedData/thingsTimerTarget.json" (sale_selection.hpp).
#include <optional>

#include <nlohmann/json.hpp>

class Game;

// The map of the saved end. Nothing when there is no file or it cannot be read (kept aside by the
// map loader). A map that holds no end (a key missing, a non-integer, no real date and time) is
// reported once and kept aside as "<file>.bad"; it reads as an empty map: the period is over.
std::optional<nlohmann::json> loadSaleTarget(Game& game);
