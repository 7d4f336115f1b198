#pragma once
// The analytics of one dress-up visit: reported under the visit's category (the current
// level's `eventArg1`) with the launch count as the value. Nothing is sent without a current
// level.
#include <string_view>

class Game;

void sendVisitEvent(Game& game, std::string_view action);
