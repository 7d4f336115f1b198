#pragma once
// The age gate on a booted game: the simulated consent module, the gate's objects, and taps that
// wait out the confirm's press animation and the wheel's glides.
#include <string>
#include <vector>

#include "engine/platform/ad_mediation.hpp"
#include "gates/age/obj_age_input_confirm.hpp"
#include "gates/age/obj_age_input_controller.hpp"
#include "gates/age/obj_age_input_link.hpp"
#include "gates/age/obj_age_input_list.hpp"
#include "gates/age/obj_age_input_window.hpp"
#include "gates/age/obj_age_input_btn.hpp"
#include "gates_fixture.hpp"

namespace age_test {

using namespace gates_test;

inline engine::SimulatedAdMediation& ads(TestGame& t) {
  return dynamic_cast<engine::SimulatedAdMediation&>(t->adMediation());
}

// The ages handed to the ad mediation so far.
inline std::vector<std::string> agesHandedOver(TestGame& t) {
  std::vector<std::string> out;
  for (const std::string& c : ads(t).calls())
    if (c.rfind("setAge ", 0) == 0) out.push_back(c.substr(7));
  return out;
}

inline std::string cmpAsk(const char* action) {
  return nlohmann::json{{"id", "iron_source"}, {"type", "cmp"}, {"action", action}}.dump();
}

// The menu booted, then the consent module asks for the age: the gate is open a frame later.
inline void openGate(TestGame& t) {
  bootToMenu(t);
  ads(t).requestAge();
  t.step();
  ASSERT_EQ(t->roomName(), "rm_age_input");
  ASSERT_TRUE(t->exists<obj_age_input_window>());
}

inline obj_age_input_window& window(TestGame& t) { return *t.find<obj_age_input_window>(); }
inline obj_age_input_list* wheel(TestGame& t) { return t.find<obj_age_input_list>(); }

// Lets the wheel come to rest.
inline void settle(TestGame& t) {
  ASSERT_TRUE(t.stepUntil([&] { return !wheel(t) || (wheel(t)->scr_spd == 0 && !wheel(t)->md); }, 200));
}

// Opens the wheel from the year field (its buttons awake).
inline void openWheel(TestGame& t) {
  obj_age_input_window& w = window(t);
  t.tap(w.x, w.y);
  ASSERT_NE(wheel(t), nullptr);
  t.step(5);
}

// Taps the wheel `rows` rows below its centre (above for negative) and waits for rest.
inline void tapRows(TestGame& t, int rows) {
  obj_age_input_list& l = *wheel(t);
  t.tap(l.x, l.y + 80.0f * rows);
  settle(t);
}

inline obj_age_input_btn* wheelButton(TestGame& t, int type) {
  obj_age_input_btn* found = nullptr;
  t->forEach<obj_age_input_btn>([&](obj_age_input_btn& b) {
    if (b.type == type) found = &b;
  });
  return found;
}

inline void tapWheelButton(TestGame& t, int type) {
  obj_age_input_btn* b = wheelButton(t, type);
  ASSERT_NE(b, nullptr);
  t.tap(b->x, b->y);
}

// Chooses an age on a wheel in first-choice mode (13 or 14) with a tap and OK.
inline void chooseFirst(TestGame& t, int age) {
  openWheel(t);
  tapRows(t, age == 13 ? -1 : 1);
  tapWheelButton(t, obj_age_input_btn::kOk);
  ASSERT_EQ(wheel(t), nullptr);
}

// Presses confirm and lets its nine frames run.
inline void confirm(TestGame& t) {
  const auto& c = *t.find<obj_age_input_confirm>();
  t.tap(c.x, c.y);
  t.step(8);
}

}  // namespace age_test
