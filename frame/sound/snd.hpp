// Stand-in until the real one lands.
#pragma once
#include <string_view>

class Game;

using SoundId = int;
constexpr SoundId kNoSound = -1;

SoundId snd(Game& game, std::string_view sound, bool loop = false, int priority = 10);
