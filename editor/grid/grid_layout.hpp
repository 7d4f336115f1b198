#pragma once
// Where the grid lies in the editor room: seven series rows of five level cells at the left,
// the stack of blank level buttons above them. x positions are offsets from view_x.
inline constexpr int kGridSeries = 7;
inline constexpr int kGridLevels = 5;
inline constexpr float kSeriesLabelX = 120, kSeriesLabelY = 165;
inline constexpr float kCellX = 50, kCellY = 200;
inline constexpr float kCellStepX = 50, kRowStep = 80;
inline constexpr float kStackX = 150, kStackY = 80;
inline constexpr int kGridDepth = -20;
inline constexpr int kLevelBtnDepth = -19;
// A move below this on both axes is a click; a cell's position closer than this outside a
// dropped button's box still takes the drop.
inline constexpr float kClickSlop = 10;
inline constexpr float kDropMargin = 10;
