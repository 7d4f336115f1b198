#pragma once
// Stand-in until the real one lands.
#include <string_view>

#include "engine/core/instance.hpp"

class Game;

// Says a voice phrase; the phrase player, or noone.
engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId callbackObject = engine::noone,
                       int alarmNumber = 0, int callbackTime = 0, int pauseAfter = 0, int priority = 0);
