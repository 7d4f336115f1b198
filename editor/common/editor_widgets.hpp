#pragma once
// Showing and hiding the editor's widgets (tab widgets, the tab buttons themselves).
#include "engine/core/instance.hpp"

class Game;

// Visible and touchable; a global taker also hears presses anywhere again.
void showEditorWidget(Game& game, engine::Instance& widget, bool global = false);
// Invisible and untouchable, and deaf to presses anywhere. A press lock that runs now lets go of
// it: when the lock ends the widget stays untouchable, until it is shown again.
void hideEditorWidget(Game& game, engine::Instance& widget);
