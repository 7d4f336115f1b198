#pragma once
// The motion of the birth-year wheel, apart from any instance. Rows are 80 units high; row r is
// centred when `offset` is r * 80, higher rows lie lower on the screen. A launched wheel slows by
// 2 units per frame per frame, and every release plans its launch (age_list_calc_spd) so that the
// glide ends exactly on a row. The wheel works in whole units.
#include <string>

struct AgeWheel {
  static constexpr int space = 80;
  // The "----" row of the first choice, between the ages 13 and 14.
  static constexpr int kPlaceholderRow = 14;
  static constexpr int kOldestAge = 120;
  // A hold becomes a drag once the finger is this far from the press point.
  static constexpr int kDragDistance = 10;
  // The fastest launch of a fling.
  static constexpr int kMaxSpeed = 90;
  // Half width and half height of the part of the window that takes presses.
  static constexpr int kPressHalfWidth = 90, kPressHalfHeight = 100;

  bool first_choose = true;
  int total_years = kOldestAge + 1;
  int age = kPlaceholderRow;  // the current row
  int offset = 0, min_offset = 0, max_offset = 0;
  int scr_spd = 0;
  bool md = false;
  int prev_y = 0;
  int start_x = 0, start_y = 0;
  bool scroll = false;

  AgeWheel() { age_list_set_start_year(); }

  // First-choice mode: rows 0..121, the placeholder centred.
  void age_list_set_start_year();
  // Later mode: rows 0..120, the chosen age centred.
  void age_list_set_start_year(int chosenAge);
  // The stop plan: D a planned glide distance, T the launch value (speed 2T, covering
  // T * (T - 1) units in T's direction).
  void age_list_calc_spd(int D, int T);

  // One frame; the finger's point counts only while a finger holds the wheel.
  void step(int fingerX, int fingerY);
  // A press at a point on the wheel standing at (cx, cy); false when it does not count.
  bool press(int px, int py, int cx, int cy);
  // The release of the holding finger at releaseY: a drag flings, a tap moves by whole rows.
  void release(int releaseY, int cy);

  // Whether OK would be taken now.
  bool okAllowed() const { return !md && scr_spd == 0 && !(first_choose && age == kPlaceholderRow); }
  // The age of the current row.
  int chosenAge() const { return first_choose && age > kPlaceholderRow ? age - 1 : age; }
  // What row r shows in the calendar year `year`.
  std::string rowText(int r, int year) const;
  // The row nearest a scroll position (a half goes to the higher row).
  static int nearestRow(int position);
};
