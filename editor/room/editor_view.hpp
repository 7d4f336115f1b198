#pragma once
// The editor room's own fitting: a landscape reference area of 1366 x 768 game units, the camera
// widened up to 1440 or heightened up to 800 to the window's aspect, and the window itself
// narrowed or lowered to that aspect. A portrait window is fitted as its landscape turn.
#include <optional>

#include "engine/core/engine.hpp"

class Game;

inline constexpr float kEditorRefWidth = 1366, kEditorRefHeight = 768;
inline constexpr float kEditorMaxWidth = 1440, kEditorMaxHeight = 800;
// The game's portrait window, given back when the editor room ends.
inline constexpr int kPortraitWindowW = 575, kPortraitWindowH = 1024;

struct EditorFit {
  engine::View camera;  // in game units
  int portW = 0, portH = 0;  // the view port (and the window) in pixels
};

// A point of the editor room, in room units.
struct EditorPoint {
  float x = 0, y = 0;
};
// The middle of the editor room (1366 x 768 room units), whatever the camera shows of it.
EditorPoint editorRoomCentre(Game& game);

// The fitting of a window of w x h pixels; nullopt when a side is below 1.
std::optional<EditorFit> fitEditorView(int windowW, int windowH);

// The room's start code: writes the reference globals, fits the camera to the window, resizes
// the application surface to the port, asks (desktop build) for a window of the port's size and
// writes the view globals. A window without area leaves the view and its globals as they were.
void setupEditorView(Game& game);
