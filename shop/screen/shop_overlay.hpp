#pragma once
// The shop over the dress-up screen: the screen and its girl stand still (no steps, timers,
// drawing or touches) while the persistent services run on, and the shop is built over them.
class Game;

// Freezes the room but its persistent services, and makes the shop's controller.
void openShopOverlay(Game& game);
// Wakes the room, rebuilds the things bar (things just bought are listed), removes the shop and
// credits the coins still flying at once, with their sound.
void closeShopOverlay(Game& game);
// At every room start: a shop overlay the room change cut short leaves no pause behind and wakes
// what it froze.
void clearShopPause(Game& game);
