#pragma once
// Likes flying as hearts from a widget of the prize screen into its likes bar.
#include <functional>

class Game;

// Sends `likes` likes as hearts (two likes each, a last odd one carrying one) from (x, y) to the
// likes bar, one heart every 2 frames; onLand gets the likes of each heart that arrives. Does
// nothing without a likes bar or without likes to send.
void flyLikesToBar(Game& game, float x, float y, int likes, std::function<void(int)> onLand);
