#pragma once
// The main menu's report of a tap that leads away from it: the first such tap of the launch
// also sends "first_tap" with its target, every one sends "exit" with its target.
#include <string_view>

class Game;

void sendMenuTapEvents(Game& game, std::string_view target);
