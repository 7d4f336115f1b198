/*
 * Tests a point against a half-open box: from l = 10 to r = 20, px 10 hits and 20 misses.
 */
#include "frame/touch/mtObj.hpp"

bool mtObj::pointOver(float px, float py) const {
  float l, t, r, b;
  if (!bbox(&l, &t, &r, &b)) return false;
  return px >= l && px < r && py >= t && py < b;
}
