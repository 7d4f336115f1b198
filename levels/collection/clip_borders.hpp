#pragma once
// A window that cuts what is drawn for it to its rectangle: the collectibles bars of the
// collection window (and the tiles of a things bar) are drawn only inside these four borders, in
// room coordinates.

struct ClipBorders {
  virtual ~ClipBorders() = default;
  float leftBorder = 0;
  float topBorder = 0;
  float rightBorder = 0;
  float bottomBorder = 0;
};
