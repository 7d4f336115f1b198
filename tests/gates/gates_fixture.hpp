#pragma once
// A booted game for the parental gate and panel: analytics read back as "category:attributes",
// rooms entered and links asked for, and taps that wait out the buttons' press animations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/analytics.hpp"
#include "engine/platform/url_opener.hpp"
#include "support/harness.hpp"

namespace gates_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

// The events sent so far (the "all_sessions" copy of each), as category + ":" + attributes.
inline std::vector<std::string> events(TestGame& t) {
  std::vector<std::string> out;
  constexpr std::string_view kAll = "_all_sessions";
  auto* sim = dynamic_cast<engine::SimulatedAnalytics*>(&t->analytics());
  if (!sim) return out;
  for (const engine::AnalyticsEvent& e : sim->events()) {
    const std::string_view name = e.name;
    const auto plus = name.find('+');
    if (plus == std::string_view::npos || !name.ends_with(kAll)) continue;
    std::string line(name.substr(plus + 1, name.size() - plus - 1 - kAll.size()));
    if (e.hasAttributes) line += ":" + e.attributes;
    out.push_back(line);
  }
  return out;
}

// Only the events of one category (e.g. the panel's "settings", leaving out what the rooms it
// leads to send of their own).
inline std::vector<std::string> events(TestGame& t, std::string_view category) {
  std::vector<std::string> out;
  for (std::string& e : events(t))
    if (e.starts_with(std::string(category) + ":")) out.push_back(std::move(e));
  return out;
}

inline void clearEvents(TestGame& t) {
  if (auto* sim = dynamic_cast<engine::SimulatedAnalytics*>(&t->analytics())) sim->clear();
}

// The links handed to the game's opener (the recording one: nothing is ever opened).
inline std::vector<std::string> links(TestGame& t) {
  return dynamic_cast<engine::RecordingUrlOpener&>(t->urlOpener()).urls();
}

// The rooms entered since the console was last cleared.
inline std::vector<std::string> roomsEntered(TestGame& t) {
  std::vector<std::string> out;
  for (const std::string& l : t->console().lines())
    if (l.rfind("room: ", 0) == 0) out.push_back(l.substr(6));
  return out;
}

// "settings:{"enter":"1"}"-style texts with the launch count of the game.
inline std::string ev(TestGame& t, const std::string& category, const std::vector<std::string>& path) {
  std::string inner = "\"" + std::to_string(t.g().run_count) + "\"";
  for (auto it = path.rbegin(); it != path.rend(); ++it) inner = "{\"" + *it + "\":" + inner + "}";
  return category + ":" + inner;
}

// Boots the desktop game into the main menu (services made, cross-fade over).
inline void bootToMenu(TestGame& t) {
  t.start();
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 1200));
  t.step(15);
  clearEvents(t);
}

// Taps the middle of an instance once no press lock runs, then lets its action come.
template <class T>
void press(TestGame& t, const T& inst, int after = 8) {
  t.step(11);
  t.tap(inst.x, inst.y);
  t.step(after);
}

}  // namespace gates_test
