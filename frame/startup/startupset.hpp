#pragma once
class Game;

// The global initialisation, run once from the start object's creation: platform services,
// the saved settings, and the globals every screen relies on.
void startupset(Game& game);
// Start-up's platform calls: sweeps and checks the save area, and starts the services that need
// an explicit start (the asset copy, the remote configuration's fetch).
void platformInit(Game& game);
