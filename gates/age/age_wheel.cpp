/*
 * Turns presses, drags and releases into a scroll offset that comes to rest on a row. press starts
 * a hold, and step follows the finger or slows the glide and updates age. release picks a distance
 * and launch value, which age_list_calc_spd fits to the rows.
 */
#include "gates/age/age_wheel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// Floor division for a positive divisor.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int AgeWheel::nearestRow(int position) { return floorDiv(position + space / 2, space); }

void AgeWheel::age_list_set_start_year() {
  first_choose = true;
  total_years = kOldestAge + 1;
  age = kPlaceholderRow;
  offset = age * space;
  min_offset = 0;
  max_offset = total_years * space;
}

void AgeWheel::age_list_set_start_year(int chosenAge) {
  first_choose = false;
  total_years = kOldestAge;
  age = chosenAge;
  offset = age * space;
  min_offset = 0;
  max_offset = total_years * space;
}

// r is how far the planned landing misses a row; T is changed by one at a time until the miss
// stops shrinking. Offset 1150 with D 90 and T 10 lands at 1240, 40 past row 15; T 9 leaves 22 and
// T 8 leaves 6, so offset drops to 1144 and speed 16 glides the remaining 56 to 1200.
void AgeWheel::age_list_calc_spd(int D, int T) {
  int r = (offset + D) % space;
  if (r > space / 2) r -= space;
  const int s = sign(r);
  const int k = T == 0 ? -1 : s * sign(T);
  int best = space, bestT = T;
  // Equality keeps the loop going from T 0 to 1, a step that covers no distance.
  while (std::abs(best) >= std::abs(r) && best != 0) {
    best = r;
    bestT = T;
    if (k > 0) {
      T -= s;
      r -= 2 * T * k;
    } else {
      r -= 2 * T * k;
      T -= s;
    }
  }
  offset -= best;
  scr_spd = 2 * bestT;
}

void AgeWheel::step(int fingerX, int fingerY) {
  if (md) {
    scr_spd = 2 * (prev_y - fingerY);
    if ((offset <= min_offset && scr_spd < 0) || (offset >= max_offset && scr_spd > 0)) scr_spd = 0;
    prev_y = fingerY;
    if (std::hypot(fingerX - start_x, fingerY - start_y) > kDragDistance) scroll = true;
  }
  if (scr_spd != 0) {
    const int slower = scr_spd - 2 * sign(scr_spd);
    if (slower == 0 || sign(slower) != sign(scr_spd)) {
      scr_spd = 0;
    } else {
      scr_spd = slower;
      offset += scr_spd;
      if (offset <= min_offset || offset >= max_offset) {
        offset = offset <= min_offset ? min_offset : max_offset;
        scr_spd = sign(scr_spd);
      }
    }
  }
  age = nearestRow(offset);
}

bool AgeWheel::press(int px, int py, int cx, int cy) {
  if (md) return false;
  if (std::abs(px - cx) > kPressHalfWidth || std::abs(py - cy) > kPressHalfHeight) return false;
  md = true;
  prev_y = start_y = py;
  start_x = px;
  scroll = false;
  return true;
}

void AgeWheel::release(int releaseY, int cy) {
  if (!md) return;
  md = false;
  if (scroll) {
    scr_spd = std::clamp(scr_spd, -kMaxSpeed, kMaxSpeed);
    int T = scr_spd / 2;
    int D = (std::abs(T) - 1) * std::abs(T) * sign(T);
    if (nearestRow(offset + D) == age) D = T = 0;
    age_list_calc_spd(D, T);
    return;
  }
  int shift = releaseY - cy;
  shift = (shift + space / 2 * sign(shift)) / space * space;
  int D = 0, T = 0;
  // Finds the first glide that reaches the shift. A tap 50 below the centre rounds to 80 and stops
  // at T 10, D 90; from a resting row the plan then moves offset by 8 and glides 72.
  do {
    D += 2 * T;
    T += sign(shift);
  } while (std::abs(D) < std::abs(shift));
  age_list_calc_spd(D, T);
  age_list_calc_spd(D, T);
}

std::string AgeWheel::rowText(int r, int year) const {
  if (!first_choose || r < kPlaceholderRow) return std::to_string(year - r);
  if (r == kPlaceholderRow) return "----";
  // Rows after the placeholder are one ahead of their age: in 2020 row 13 shows 2007 and row 15
  // shows 2006.
  return std::to_string(year - r + 1);
}
