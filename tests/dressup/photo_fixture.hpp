#pragma once
// Photo mode on the dress-up screen: the screen of screen_fixture.hpp walked to its end (a thing
// chosen in every category, the next arrow from the last one) until photo mode is open, with
// helpers to tap its buttons, let the girl settle into a pose and read every analytics event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/photo/oDrpMainPhoto.hpp"
#include "dressup/photo/oDrpMainPhotoBackBtn.hpp"
#include "dressup/photo/oDrpMainPhotoChangePositionBtn.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/photo/oDrpMainPhotoNextBtn.hpp"
#include "screen_fixture.hpp"

namespace photo_test {

using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

// One analytics event: its category (the part of the name after the version) and attributes.
struct Sent {
  std::string name;
  nlohmann::json attributes;
};

inline bool isPoseTransition(std::string_view a) {
  return a.rfind("to_photo_pose_", 0) == 0 || a.rfind("from_photo_pose_", 0) == 0;
}

struct PhotoScreen {
  explicit PhotoScreen(const std::vector<W>& asks = {W::dress}, ScreenOptions o = {})
      : s(screen_test::levelAsking(asks), o) {
    open();
  }
  PhotoScreen(const LevelRecord& record, ScreenOptions o) : s(record, o) { open(); }

  // Walks the level to its end and steps into photo mode.
  void open() {
    const int n = s.categories();
    for (int i = 0; i < n; ++i) {
      s.choose();
      s.tapNext();
      // A group's first arrival makes the girl react: it is over when the things bar is back.
      const std::string a(s.girl->animationName());
      if (a.rfind("animation", 0) == 0 || a.rfind("emotion_", 0) == 0)
        girl_test::endAnimation(s.t, *s.girl);
    }
    ASSERT_TRUE(s.t.stepUntil([&] { return s.t->exists<oDrpMainPhotoController>(); }, 60));
    s.t.step(2);  // the buttons take their rest size
    find();
  }
  void find() {
    photo = s.t.find<oDrpMainPhotoController>();
    back = s.t.find<oDrpMainPhotoBackBtn>();
    take = s.t.find<oDrpMainPhotoNextBtn>();
    pose = s.t.find<oDrpMainPhotoChangePositionBtn>();
    backdrop = s.t.find<oDrpMainPhoto>();
  }

  // The girl ends her transitions until she holds a pose.
  void settlePose() {
    for (int i = 0; i < 4 && isPoseTransition(s.girl->animationName()); ++i)
      girl_test::endAnimation(s.t, *s.girl);
    ASSERT_EQ(std::string(s.girl->animationName()).rfind("photo_pose_", 0), 0u)
        << s.girl->animationName();
  }

  // Every analytics event so far, in order (the all-sessions report of each).
  std::vector<Sent> sent() {
    const auto& sim = dynamic_cast<const engine::SimulatedAnalytics&>(s.t->analytics());
    std::vector<Sent> out;
    for (const auto& e : sim.events()) {
      const std::string suffix = "all_sessions";
      if (e.name.size() < suffix.size() ||
          e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix))
        continue;
      out.push_back({e.name, nlohmann::json::parse(e.attributes, nullptr, false)});
    }
    return out;
  }
  // The attributes of the events of a category, in order.
  std::vector<nlohmann::json> sentUnder(std::string_view category) {
    const std::string name = analyticsNamePrefix(s.game(), category) + "all_sessions";
    std::vector<nlohmann::json> out;
    for (const Sent& e : sent())
      if (e.name == name) out.push_back(e.attributes);
    return out;
  }
  // How many events of the visit carry this action.
  int visitCount(std::string_view action) {
    int n = 0;
    for (const nlohmann::json& a : sentUnder(s.visit)) n += a.is_object() && a.contains(action);
    return n;
  }

  Screen s;
  oDrpMainPhotoController* photo = nullptr;
  oDrpMainPhotoBackBtn* back = nullptr;
  oDrpMainPhotoNextBtn* take = nullptr;
  oDrpMainPhotoChangePositionBtn* pose = nullptr;
  oDrpMainPhoto* backdrop = nullptr;
};

}  // namespace photo_test
