// The pack's skeletons at rest: in the setup pose and at every key of every animation, a slot
// that shows a picture shows it at a size one can see, or not at all; nothing rests as a speck.
// The curtain's heart stands at its full size once the drapes have met.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "support/harness.hpp"

namespace {

// A picture drawn at less than this share of its size, but not at none, is a speck.
constexpr float kSpeck = 0.05f;
// An animation's last moment (its end time itself is its start again).
constexpr float kJustBeforeTheEnd = 1e-4f;

// Every moment an animation rests on a key: the times of its timelines' keys and its end.
std::set<float> keyTimes(const engine::Animation& a) {
  std::set<float> times{0, a.duration};
  for (const auto& t : a.bones) times.insert(t.times.begin(), t.times.end());
  for (const auto& t : a.colours) times.insert(t.times.begin(), t.times.end());
  for (const auto& t : a.attachments) times.insert(t.times.begin(), t.times.end());
  return times;
}

// The slots of the current pose that show a picture as a speck.
std::vector<std::string> specks(engine::SkeletonInstance& s) {
  std::vector<std::string> out;
  const auto& slots = s.data().slots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (!s.attachment(i) || s.slotColourRgba(i).a <= 0) continue;
    const engine::BoneWorld& w = s.boneWorld(slots[i].bone);
    const float sx = std::abs(w.scaleX()), sy = std::abs(w.scaleY());
    if (sx < 1e-4f || sy < 1e-4f) continue;  // drawn at no size: not there
    if (sx < kSpeck || sy < kSpeck)
      out.push_back(slots[i].name + " at scale " + std::to_string(sx) + " x " + std::to_string(sy));
  }
  return out;
}

TEST(PackSkeletons, NothingRestsAsASpeck) {
  testing_support::TestEngine e;
  ASSERT_FALSE(assets::skeletonNeeds().empty());
  for (const auto& need : assets::skeletonNeeds()) {
    SCOPED_TRACE(need.path);
    std::string error;
    auto data = engine::SkeletonData::load(e->files(), e->sprites(), need.path, &error);
    ASSERT_TRUE(data) << error;
    engine::SkeletonInstance s(data);
    s.stop();
    for (const std::string& f : specks(s)) ADD_FAILURE() << "setup pose: " << f;
    for (const engine::Animation& a : data->animations())
      for (float t : keyTimes(a)) {
        s.play(a.name);
        s.setTime(std::min(t, a.duration - kJustBeforeTheEnd));  // the end itself wraps to 0
        for (const std::string& f : specks(s)) ADD_FAILURE() << a.name << " at " << t << " s: " << f;
      }
  }
}

TEST(PackSkeletons, TheCurtainsHeartShowsOnceTheDrapesHaveMet) {
  testing_support::TestEngine e;
  auto data = engine::SkeletonData::load(e->files(), e->sprites(), "sprites/dlg/7a88b356b2491b8f.json");
  ASSERT_TRUE(data);
  engine::SkeletonInstance s(data);
  s.stop();
  EXPECT_NEAR(s.boneWorld("heart").scaleX(), 1, 1e-4) << "at rest the heart has its own size";
  struct Moment {
    const char* animation;
    bool atEnd;
    float scaleAtLeast, scaleAtMost;
  };
  for (const Moment& m : {Moment{"open", false, 0, 0}, Moment{"open", true, 0.99f, 1.01f},
                          Moment{"idle_open", false, 0.99f, 1.1f}, Moment{"close", true, 0, 0}}) {
    SCOPED_TRACE(std::string(m.animation) + (m.atEnd ? " at its end" : " at its start"));
    ASSERT_TRUE(s.play(m.animation));
    s.setTime(m.atEnd ? s.duration() - kJustBeforeTheEnd : 0);
    const float sc = s.boneWorld("heart").scaleX();
    EXPECT_GE(sc, m.scaleAtLeast);
    EXPECT_LE(sc, m.scaleAtMost);
  }
}

}  // namespace
