// Stand-in until the real one lands.
#pragma once
#include <string_view>

#include "engine/core/engine.hpp"

class Game;

constexpr int kEffectNone = -4, kEffectCrossFade = 0;

void room_goto_ext(Game& game, engine::RoomId room, int effect, bool purge);
void room_goto_ext(Game& game, std::string_view room, int effect, bool purge);
