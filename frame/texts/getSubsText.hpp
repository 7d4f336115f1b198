#pragma once
// The interface texts shown by the dialogs and the parental panel, by row, in the current
// language (current_mod): "ru", "tr", "fr", "pt", "es" and "de" have their own column, every
// other code reads the English one.
#include <string>

class Game;

// The row's text; a row the table does not hold gives "" and one log line.
std::string getSubsText(Game& game, int row);
