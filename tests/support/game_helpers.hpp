#pragma once
// Helpers over a whole test game that many fixtures share: the analytics read back as text, the
// rooms entered, instances as layout checks list them, the boot into the main menu and a tap
// that waits out a button's press lock.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/harness.hpp"

namespace testing_support {

// The analytics events sent so far (the "all_sessions" copy of each) as category + ":" +
// attributes; with a category, only the events of that category (e.g. the panel's "settings",
// leaving out what the rooms it leads to send of their own).
std::vector<std::string> events(TestGame& t, std::string_view category = "");

// The attribute texts of the events sent under one category, in order (each event once).
std::vector<std::string> eventAttributes(TestGame& t, std::string_view category);

// Forgets the analytics events sent so far.
void clearEvents(TestGame& t);

// "settings:{"enter":"1"}"-style texts: category:{"a":{"b":"<launch count>"}} for the path a, b.
std::string ev(TestGame& t, const std::string& category, const std::vector<std::string>& path);

// The rooms entered (their "room: " console lines) since the console was last cleared.
std::vector<std::string> roomsEntered(TestGame& t);

// An instance as a screen's layout checks list it: object name, position and depth.
struct Placed {
  std::string name;
  float x, y;
  int depth;
  bool operator==(const Placed&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << p.name << " (" << p.x << ", " << p.y << ") depth " << p.depth;
}

// Boots the desktop game into the main menu (services made, cross-fade over), events cleared.
void bootToMenu(TestGame& t);

// Taps the middle of an instance once no press lock runs, then lets its action come.
template <class T>
void press(TestGame& t, const T& inst, int after = 8) {
  t.step(11);
  const float x = inst.x, y = inst.y;
  t.tap(x, y);
  t.step(after);
}

}  // namespace testing_support
