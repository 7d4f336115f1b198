#pragma once
class Game;

// The global initialisation, run once from the start object's creation: platform services,
// the saved settings, and the globals every screen relies on.
void startupset(Game& game);
// Start-up's platform calls: starts the services that need an explicit start (the asset copy).
void platformInit(Game& game);
