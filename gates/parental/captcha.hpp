#pragma once
// Opens the parental gate. On the right answer it runs the callback when one is given, else user
// event `event` of `target`. Returns at once; the caller learns of the answer only that way.
#include <functional>

#include "engine/core/instance.hpp"

class Game;

void captcha(Game& game, engine::InstanceId target, int event,
             std::function<void()> callback = nullptr);
