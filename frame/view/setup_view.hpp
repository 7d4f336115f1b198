#pragma once
// Screen fitting: the camera widens or heightens around the 575 x 1024 reference area to match
// the window's aspect (width 575..800, height 1024..1440) and keeps the area centred.
#include "engine/core/engine.hpp"

class Game;

constexpr float kRefWidth = 575, kRefHeight = 1024;
constexpr float kMaxCameraWidth = 800, kMaxCameraHeight = 1440;

// The camera for a window of w x h pixels (the view the fitting sets).
engine::View fitCamera(int windowW, int windowH);

// Fits the camera to the current window and sets the view globals; the application surface
// takes the camera's size (one pixel per game unit) and is stretched over the whole window.
void setup_view(Game& game);
// The same fitting, run once by the start object.
void setup_view_start(Game& game);
