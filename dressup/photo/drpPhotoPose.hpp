#pragma once
// The bag of photo poses (the global `drpPhotoPose`, poses 1 to 8, shared by every visit): a
// draw shuffles the bag with the game's random numbers and takes the first pose out, refilling
// the bag with 1 to 8 once it is empty. So no pose repeats before all eight were drawn.
class Game;

inline constexpr int kPhotoPoses = 8;

int drawPhotoPose(Game& game);
