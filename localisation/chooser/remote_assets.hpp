#pragma once
// The remote-asset transfer of the language screen. The game downloads no assets: every picture
// of every language is in the package, so nothing is ever under way and cancelling does nothing.
class Game;

inline void remoteAssetsCancel(Game&) {}
