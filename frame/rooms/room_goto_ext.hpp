#pragma once
// Screen changes: with the purge flag through the empty room "rm_free_res", where every sprite
// loaded at run time is deleted; with an effect under a cross-fade from a snapshot of the old
// screen.
#include <string_view>

#include "engine/core/engine.hpp"

class Game;

inline constexpr int kEffectNone = -4;
inline constexpr int kEffectCrossFade = 0;
inline constexpr std::string_view kFreeResRoom = "rm_free_res";

// A change to the purge room itself, or to a room the game does not have, is refused (logged,
// nothing changes).
void room_goto_ext(Game& game, engine::RoomId room, int effect, bool purge);
void room_goto_ext(Game& game, std::string_view room, int effect, bool purge);
