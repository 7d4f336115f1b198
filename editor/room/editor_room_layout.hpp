#pragma once
// The top band of the editor room: the four tab buttons, SAVE and the home button, right of the
// stack of blank level buttons and inside the 1366 x 768 reference area whatever the camera.
#include <array>

inline constexpr float kBandY = 45;
inline constexpr std::array<float, 4> kTabX = {396, 614, 832, 1050};
inline constexpr float kSaveX = 1210;
inline constexpr float kHomeX = 1312;
inline constexpr float kHomeScale = 0.7f;
inline constexpr int kBandDepth = -40;
