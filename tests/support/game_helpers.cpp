/*
 * Turns the simulated analytics and the console of a running test game into plain strings.
 * events() and ev() produce the same category:attributes form, so one can be compared with the
 * other. bootToMenu() ends by clearing the events, so later reads start from an empty list.
 */
#include "support/game_helpers.hpp"

#include <gtest/gtest.h>

#include "engine/platform/analytics.hpp"
#include "frame/analytics/send_event.hpp"

namespace testing_support {

std::vector<std::string> events(TestGame& t, std::string_view category) {
  std::vector<std::string> out;
  constexpr std::string_view kAll = "_all_sessions";
  auto* sim = dynamic_cast<engine::SimulatedAnalytics*>(&t->analytics());
  if (!sim) return out;
  // The colon makes the category match whole: "set" does not pick up "settings:...".
  const std::string prefix = std::string(category) + ":";
  for (const engine::AnalyticsEvent& e : sim->events()) {
    const std::string_view name = e.name;
    const auto plus = name.find('+');
    if (plus == std::string_view::npos || !name.ends_with(kAll)) continue;
    // "x+settings_all_sessions" gives "settings": 23 - 1 - 1 - 13 = 8 characters. The suffix holds
    // no '+', so the length cannot underflow.
    std::string line(name.substr(plus + 1, name.size() - plus - 1 - kAll.size()));
    if (e.hasAttributes) line += ":" + e.attributes;
    if (category.empty() || line.starts_with(prefix)) out.push_back(std::move(line));
  }
  return out;
}

std::vector<std::string> eventAttributes(TestGame& t, std::string_view category) {
  // The reference cast throws std::bad_cast on other analytics, where events() returns an empty
  // list.
  const auto& sim = dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
  const std::string name = analyticsNamePrefix(t.game(), category) + "all_sessions";
  std::vector<std::string> out;
  for (const engine::AnalyticsEvent& e : sim.events())
    if (e.name == name) out.push_back(e.attributes);
  return out;
}

void clearEvents(TestGame& t) {
  if (auto* sim = dynamic_cast<engine::SimulatedAnalytics*>(&t->analytics())) sim->clear();
}

std::string ev(TestGame& t, const std::string& category, const std::vector<std::string>& path) {
  std::string inner = "\"" + std::to_string(t.g().run_count) + "\"";
  // Wraps from the innermost key outwards: a, b with launch count 1 becomes {"b":"1"}, then
  // {"a":{"b":"1"}}.
  for (auto it = path.rbegin(); it != path.rend(); ++it) inner = "{\"" + *it + "\":" + inner + "}";
  return category + ":" + inner;
}

std::vector<std::string> roomsEntered(TestGame& t) {
  std::vector<std::string> out;
  for (const std::string& l : t->console().lines())
    if (l.rfind("room: ", 0) == 0) out.push_back(l.substr(6));
  return out;
}

void bootToMenu(TestGame& t) {
  t.start();
  // A failed ASSERT leaves only this function, so the caller still runs on.
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 1200));
  t.step(15);
  clearEvents(t);
}

}  // namespace testing_support
