#pragma once
// Stand-in until the real one lands.
#include <string_view>

#include "engine/core/instance.hpp"

class Game;

// Plays a sound effect once (or looping) unless sound is off; the playing sound or 0.
int snd(Game& game, std::string_view sound, bool loop = false, int priority = 10);
// Says a voice phrase; the phrase player, or noone.
engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId callbackObject = engine::noone,
                       int alarmNumber = 0, int callbackTime = 0, int pauseAfter = 0, int priority = 0);
