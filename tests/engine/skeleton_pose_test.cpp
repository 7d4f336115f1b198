// The per-instance runtime: bone chain transforms, animation sampling (curves, turns) and
// looping, attachments, skins, colours, the pose hook and the reset to the file's own look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/skeleton/skeleton_instance.hpp"
#include "skeleton_fixture.hpp"

using namespace engine;
using skeleton_fixture::FakeImages;

namespace {

class SkeletonPose : public ::testing::Test {
protected:
  void SetUp() override {
    data = skeleton_fixture::parseFixture(images);
    ASSERT_TRUE(data);
    inst = std::make_unique<SkeletonInstance>(data);
  }
  SpriteId sprite(const std::string& image) { return images.ids.at("sprites/doll/images/" + image + ".png"); }

  FakeImages images;
  std::shared_ptr<const SkeletonData> data;
  std::unique_ptr<SkeletonInstance> inst;
};

constexpr float kEps = 1e-3f;

}  // namespace

TEST_F(SkeletonPose, ChainInheritsRotationAndScale) {
  const BoneWorld& root = inst->boneWorld("root");
  EXPECT_NEAR(root.x, 0, kEps);
  EXPECT_NEAR(root.rotation(), 0, kEps);

  const BoneWorld& arm = inst->boneWorld("arm");
  EXPECT_NEAR(arm.x, 10, kEps);
  EXPECT_NEAR(arm.y, 0, kEps);
  EXPECT_NEAR(arm.rotation(), 90, kEps);
  EXPECT_NEAR(arm.scaleX(), 1.5, kEps);

  // The hand sits 20 along the arm (which points up and is scaled 1.5): (10, 30); its own turn
  // adds to the arm's, its own scale multiplies the arm's.
  const BoneWorld& hand = inst->boneWorld("hand");
  EXPECT_NEAR(hand.x, 10, kEps);
  EXPECT_NEAR(hand.y, 30, kEps);
  EXPECT_NEAR(std::fabs(hand.rotation()), 180, kEps);
  EXPECT_NEAR(hand.scaleX(), 3, kEps);
  EXPECT_NEAR(hand.scaleY(), 1.5, kEps);
  // A point one unit along the hand lands 3 units to the left of it.
  EXPECT_NEAR(hand.a * 1 + hand.x, 7, kEps);
  EXPECT_NEAR(hand.c * 1 + hand.y, 30, kEps);

  // Unknown bone: identity, no crash.
  EXPECT_NEAR(inst->boneWorld("nope").a, 1, kEps);
}

TEST_F(SkeletonPose, AnimationSampledLinearAndStepped) {
  ASSERT_TRUE(inst->play("wave"));
  EXPECT_EQ(inst->animation(), "wave");
  struct Case {
    float time, armRotation, rootX, rootY, handScaleX;
  };
  const Case cases[] = {
      {0.0f, 90, 0, 0, 3},         // setup + first keys
      {0.25f, 105, 2.5, -1.25, 3.75},  // halfway up to 30 (linear)
      {0.5f, 120, 5, -2.5, 4.5},   // on the key
      {0.75f, 120, 7.5, -3.75, 5.25},  // stepped: holds 30 until the next key
      {1.0f, 180, 10, -5, 6},      // next key
      {1.5f, 135, 15, -7.5, 7.5},   // a symmetric Bezier: halfway in time is halfway 90 -> 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    inst->setTime(c.time);
    EXPECT_NEAR(std::fabs(inst->boneWorld("arm").rotation()), c.armRotation, kEps);
    EXPECT_NEAR(inst->boneWorld("root").x, c.rootX, kEps);
    EXPECT_NEAR(inst->boneWorld("root").y, c.rootY, kEps);
    EXPECT_NEAR(inst->boneWorld("hand").scaleX(), c.handScaleX, kEps);
  }
  // setTime holds: updates do not move it.
  EXPECT_TRUE(inst->held());
  inst->update(30);
  EXPECT_NEAR(inst->time(), 1.5f, kEps);
  EXPECT_NEAR(inst->frame(), 90.0f, 0.01f);

  // Frames advance time by frames / 60 * speed.
  inst->play("wave");
  EXPECT_FALSE(inst->held());
  inst->update(15);
  EXPECT_NEAR(inst->time(), 0.25f, kEps);
  EXPECT_NEAR(inst->boneWorld("arm").rotation(), 105, kEps);
  inst->setSpeed(2);
  inst->update(15);
  EXPECT_NEAR(inst->time(), 0.75f, kEps);
  inst->setFrame(30);
  EXPECT_NEAR(inst->time(), 0.5f, kEps);

  // An unknown name keeps the current animation; stop goes back to the setup pose.
  EXPECT_FALSE(inst->play("nope"));
  EXPECT_EQ(inst->animation(), "wave");
  inst->stop();
  EXPECT_EQ(inst->animation(), "");
  EXPECT_NEAR(inst->boneWorld("arm").rotation(), 90, kEps);
}

TEST_F(SkeletonPose, EndReportedAtEachLoopAtMostOncePerUpdate) {
  std::vector<std::string> ends;
  inst->setEndHandler([&](std::string_view name) { ends.emplace_back(name); });
  inst->update(100);  // nothing playing: nothing ends
  EXPECT_TRUE(ends.empty());

  inst->play("blink");  // 0.5 s = 30 frames
  for (int i = 0; i < 29; ++i) inst->update();
  EXPECT_TRUE(ends.empty());
  inst->update(2);
  EXPECT_EQ(ends, (std::vector<std::string>{"blink"}));
  inst->update(30);
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(inst->animation(), "blink");  // it loops

  // However many loops one update covers, it reports one end and leaves the clock inside the
  // animation: a long update, animations shorter than a frame or of no length, speeds that
  // wrap countless times either way. (Counting every loop called the handler millions of times
  // for a 1e-9 s animation.) A speed that is not a number is ignored.
  struct Case {
    const char* animation;
    int frames;
    float speed;
  };
  const Case cases[] = {
      {"blink", 150, 1},  {"blink", 1, 1e30f}, {"blink", 30, -1},       {"tiny", 1, 1},
      {"tiny", 6000, 1},  {"tiny", 1, -1e30f}, {"still", 1, 1},         {"still", 600, 1},
      {"blink", 30, std::numeric_limits<float>::infinity()},
      {"tiny", 1, std::numeric_limits<float>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.frames) + " " +
                 std::to_string(c.speed));
    inst->setSpeed(1);
    inst->play(c.animation);
    inst->setSpeed(c.speed);
    ends.clear();
    inst->update(c.frames);
    EXPECT_EQ(ends, (std::vector<std::string>{c.animation}));
    EXPECT_TRUE(inst->time() >= 0 && (inst->time() < inst->duration() || inst->time() == 0))
        << inst->time();
    if (!std::isfinite(c.speed)) {
      EXPECT_EQ(inst->speed(), 1);
    }
    inst->update(c.frames);
    EXPECT_EQ(ends.size(), 2u);
  }
  inst->setSpeed(1);

  // A handler that switches animation: the new one plays from its start.
  ends.clear();
  inst->setEndHandler([&](std::string_view name) {
    ends.emplace_back(name);
    if (name == "blink") inst->play("wave");
  });
  inst->play("blink");
  inst->update(150);
  EXPECT_EQ(ends, (std::vector<std::string>{"blink"}));
  EXPECT_EQ(inst->animation(), "wave");
  EXPECT_NEAR(inst->time(), 0, kEps);

  // A held animation does not end.
  ends.clear();
  inst->setFrame(10);
  inst->update(600);
  EXPECT_TRUE(ends.empty());
}

TEST_F(SkeletonPose, AttachmentsByNameAndSprites) {
  EXPECT_EQ(inst->attachmentName("glove"), "glove");
  EXPECT_TRUE(inst->setAttachment("glove", "mitten"));
  EXPECT_EQ(inst->attachmentName("glove"), "mitten");
  EXPECT_EQ(inst->attachment("glove")->sprite, sprite("mitten"));

  // Names the skeleton does not hold for that slot leave the slot as it was.
  EXPECT_FALSE(inst->setAttachment("glove", "nope"));
  EXPECT_FALSE(inst->setAttachment("glove", "body"));      // exists, but for another slot
  EXPECT_FALSE(inst->setAttachment("glove", "gauntlet"));  // only in the "blue" skin
  EXPECT_EQ(inst->attachmentName("glove"), "mitten");
  EXPECT_FALSE(inst->setAttachment("nope", "mitten"));

  EXPECT_TRUE(inst->clearAttachment("glove"));
  EXPECT_EQ(inst->attachment("glove"), nullptr);
  EXPECT_EQ(inst->attachmentName("glove"), "");
  EXPECT_FALSE(inst->clearAttachment("nope"));
}

TEST_F(SkeletonPose, SkinSwitchWithDefaultFallback) {
  EXPECT_EQ(inst->attachment("sleeve")->sprite, sprite("sleeve_plain"));
  EXPECT_FALSE(inst->setSkin("nope"));
  EXPECT_EQ(inst->skin(), "");

  ASSERT_TRUE(inst->setSkin("blue"));
  EXPECT_EQ(inst->skin(), "blue");
  // The slot showing "sleeve" now shows the blue skin's "sleeve"; "glove" is not in the blue
  // skin and stays the default's.
  EXPECT_EQ(inst->attachmentName("sleeve"), "sleeve");
  EXPECT_EQ(inst->attachment("sleeve")->sprite, sprite("sleeve_blue"));
  EXPECT_EQ(inst->attachment("glove")->sprite, sprite("glove"));
  // Lookup: current skin, then default.
  EXPECT_TRUE(inst->setAttachment("glove", "gauntlet"));
  EXPECT_TRUE(inst->setAttachment("glove", "mitten"));

  ASSERT_TRUE(inst->setSkin("default"));
  EXPECT_EQ(inst->attachment("sleeve")->sprite, sprite("sleeve_plain"));
  EXPECT_FALSE(inst->setAttachment("glove", "gauntlet"));
}

TEST(SkeletonSkins, SwitchAttachesAsTheRuntimesDo) {
  // Slots a, b, d show "one", "two", "four" in the setup pose; c shows nothing. Every picture
  // is named after its skin and attachment.
  const char* json = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "one"},
              {"name": "b", "bone": "root", "attachment": "two"},
              {"name": "c", "bone": "root"},
              {"name": "d", "bone": "root", "attachment": "four"}],
    "skins": [
      {"name": "default", "attachments": {
        "a": {"one": {"path": "default_one"}, "alt": {"path": "default_alt"}},
        "b": {"two": {"path": "default_two"}}, "c": {"three": {"path": "default_three"}},
        "d": {"four": {"path": "default_four"}}}},
      {"name": "red", "attachments": {
        "a": {"one": {"path": "red_one"}, "alt": {"path": "red_alt"}},
        "b": {"two": {"path": "red_two"}}, "c": {"three": {"path": "red_three"}}}},
      {"name": "blue", "attachments": {
        "a": {"one": {"path": "blue_one"}}, "c": {"three": {"path": "blue_three"}}}}
    ]
  })";
  FakeImages images;
  std::string error;
  auto data = SkeletonData::parse(json, "k/k.json", images.loader(), &error);
  ASSERT_TRUE(data) << error;
  auto renderer = makeNullRenderer(8, 8);
  SpriteStore store(*renderer);
  // The picture a slot shows: its image's name, "sprite" for one put on at run time, "" for none.
  auto shown = [&](const SkeletonInstance& inst, const char* slot) -> std::string {
    const Attachment* att = inst.attachment(slot);
    if (!att) return "";
    for (const auto& [rel, id] : images.ids)
      if (id == att->sprite) return rel.substr(rel.rfind('/') + 1, rel.size() - rel.rfind('/') - 5);
    return "sprite";
  };
  using Prepare = std::function<void(SkeletonInstance&)>;
  struct Case {
    const char* what;
    Prepare prepare;
    const char* skin;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
  };
  const Case cases[] = {
      // No skin before: each slot's setup name is looked up, whatever the slot shows now.
      {"first skin", {}, "red", "red_one", "red_two", "", "default_four"},
      {"first skin over a changed slot",
       [](SkeletonInstance& s) { s.setAttachment("a", "alt"); }, "red", "red_one", "red_two", "",
       "default_four"},
      {"first skin over an emptied slot", [](SkeletonInstance& s) { s.clearAttachment("a"); },
       "red", "red_one", "red_two", "", "default_four"},
      {"first skin over a slot without setup name",
       [](SkeletonInstance& s) { s.setAttachment("c", "three"); }, "red", "red_one", "red_two",
       "default_three", "default_four"},
      {"first skin lacking names", {}, "blue", "blue_one", "default_two", "", "default_four"},
      // A skin before: each slot's current name is looked up.
      {"second skin", [](SkeletonInstance& s) { s.setSkin("red"); }, "blue", "blue_one",
       "red_two", "", "default_four"},
      {"second skin keeps a name it lacks",
       [](SkeletonInstance& s) {
         s.setSkin("red");
         s.setAttachment("a", "alt");
       },
       "blue",
       "red_alt", "red_two", "", "default_four"},
      {"second skin by the current name, not the setup one",
       [](SkeletonInstance& s) {
         s.setSkin("red");
         s.setAttachment("c", "three");
         s.setAttachment("a", "alt");
       },
       "default", "default_alt", "default_two", "default_three", "default_four"},
      {"second skin leaves an emptied slot empty",
       [](SkeletonInstance& s) {
         s.setSkin("red");
         s.clearAttachment("a");
       },
       "blue", "", "red_two", "", "default_four"},
      {"second skin leaves a run-time sprite",
       [&](SkeletonInstance& s) {
         s.setSkin("red");
         s.createAttachment("one", store, {});
         s.setAttachment("a", "one");
       },
       "blue", "sprite", "red_two", "", "default_four"},
      {"the same skin again changes nothing",
       [](SkeletonInstance& s) {
         s.setSkin("red");
         s.setAttachment("a", "alt");
         s.clearAttachment("b");
       },
       "red", "red_alt", "", "", "default_four"},
      {"unknown skin changes nothing", [](SkeletonInstance& s) { s.setSkin("red"); }, "nope",
       "red_one", "red_two", "", "default_four"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkeletonInstance inst(data);
    if (c.prepare) c.prepare(inst);
    EXPECT_EQ(inst.setSkin(c.skin), std::string_view(c.skin) != "nope");
    EXPECT_EQ(shown(inst, "a"), c.a);
    EXPECT_EQ(shown(inst, "b"), c.b);
    EXPECT_EQ(shown(inst, "c"), c.c);
    EXPECT_EQ(shown(inst, "d"), c.d);
  }
}

TEST_F(SkeletonPose, SlotColoursAnimationKeysAndReset) {
  EXPECT_EQ(inst->slotColour("sleeve"), makeColourRgb(0, 255, 0));  // the file's own
  EXPECT_EQ(inst->slotColour("body"), c_white);
  ASSERT_TRUE(inst->setSlotColour("body", makeColourRgb(255, 0, 128), 0.5f));
  EXPECT_EQ(inst->slotColour("body"), makeColourRgb(255, 0, 128));
  EXPECT_FLOAT_EQ(inst->slotAlpha("body"), 0.5f);
  EXPECT_FALSE(inst->setSlotColour("nope", c_black));
  EXPECT_EQ(inst->slotColour("nope"), c_white);

  // The playing animation's slot keys win on the slots they key, every pose.
  inst->play("blink");
  inst->setTime(0.25f);
  inst->boneWorld(0);  // poses
  EXPECT_EQ(inst->attachmentName("glove"), "mitten");
  const SlotColour& body = inst->slotColourRgba(data->findSlot("body"));
  EXPECT_NEAR(body.r, 0.5f, kEps);
  EXPECT_NEAR(body.a, 0.5f, kEps);
  inst->setTime(0.45f);
  inst->update();
  EXPECT_EQ(inst->attachment("glove"), nullptr);  // a key without a name empties the slot
  // Slots the animation does not key keep what they were given.
  inst->setSlotColour("sleeve", makeColourRgb(1, 2, 3));
  inst->setAttachment("sleeve", "sleeve");
  inst->update();
  EXPECT_EQ(inst->slotColour("sleeve"), makeColourRgb(1, 2, 3));

  // Reset: the file's attachments and colours; the skin and the animation stay.
  inst->stop();
  inst->setSkin("blue");
  inst->setAttachment("glove", "gauntlet");
  inst->setSlotColour("body", c_black, 0.2f);
  inst->resetToSetupPose();
  EXPECT_EQ(inst->attachmentName("glove"), "glove");
  EXPECT_EQ(inst->attachment("sleeve")->sprite, sprite("sleeve_blue"));
  EXPECT_EQ(inst->slotColour("body"), c_white);
  EXPECT_FLOAT_EQ(inst->slotAlpha("body"), 1);
  EXPECT_EQ(inst->slotColour("sleeve"), makeColourRgb(0, 255, 0));
  EXPECT_EQ(inst->skin(), "blue");
}

TEST_F(SkeletonPose, PoseHookRunsAfterEveryPose) {
  int calls = 0;
  float armRotationSeen = 0;
  inst->setPoseHook([&](SkeletonInstance& s) {
    ++calls;
    armRotationSeen = s.boneWorld("arm").rotation();
    s.setAttachment("glove", "mitten");  // replaces what the animation keys
  });
  inst->play("blink");
  inst->update();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(inst->attachmentName("glove"), "mitten");
  inst->update(3);
  EXPECT_EQ(calls, 2);  // once per update, after the pose of its last frame

  inst->play("wave");
  inst->update(15);
  EXPECT_NEAR(armRotationSeen, 105, kEps);  // the hook sees the pose just computed
}

TEST_F(SkeletonPose, InstancesShareDataButNotState) {
  SkeletonInstance other(data);
  inst->setAttachment("glove", "mitten");
  inst->setSkin("blue");
  inst->play("wave");
  EXPECT_EQ(other.attachmentName("glove"), "glove");
  EXPECT_EQ(other.skin(), "");
  EXPECT_EQ(other.animation(), "");
  EXPECT_EQ(&other.data(), &inst->data());
}

TEST(SkeletonEmpty, EmptySkeletonDoesNothingSafely) {
  SkeletonInstance inst(SkeletonData::empty());
  EXPECT_FALSE(inst.play("idle"));
  EXPECT_FALSE(inst.setAttachment("a", "b"));
  inst.update(10);
  EXPECT_FLOAT_EQ(inst.bounds().w, 0);
  SkeletonInstance none(nullptr);
  none.update();
  EXPECT_EQ(none.animation(), "");
}

namespace {

// A one-bone, one-slot skeleton with the given animations (name, JSON of the animation).
std::shared_ptr<const SkeletonData> rootSkeleton(
    const std::vector<std::pair<std::string, std::string>>& anims) {
  std::string json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                         "animations": {)";
  for (std::size_t i = 0; i < anims.size(); ++i)
    json += (i ? "," : "") + ("\"" + anims[i].first + "\": " + anims[i].second);
  json += "}}";
  FakeImages images;
  std::string error;
  auto data = SkeletonData::parse(json, "a.json", images.loader(), &error);
  EXPECT_TRUE(data) << error;
  return data;
}

std::string moveX(const std::string& curve, float from = 0, float to = 1) {
  return R"({"bones": {"root": {"translate": [{"time": )" + std::to_string(from) + R"(, "x": 0)" +
         curve + R"(}, {"time": )" + std::to_string(to) + R"(, "x": 100}]}}})";
}

}  // namespace

TEST(SkeletonCurves, KeysEaseAlongTheirCurves) {
  // Curves where x(t) has a closed inverse, so the expected values are exact: with control
  // x values 0 and 0 the curve's x is t^3, with 1 and 1 it is 1 - (1 - t)^3, with 1/3 and
  // 2/3 it is t itself.
  auto data = rootSkeleton({
      {"linear", moveX("")},
      {"stepped", moveX(R"(, "curve": "stepped")")},
      {"list", moveX(R"(, "curve": [0, 0, 0, 1])")},                  // y(t) = 3t^2 - 2t^3
      {"numbers", moveX(R"(, "curve": 1, "c2": 0, "c3": 1, "c4": 0)")},  // y(t) = t^3
      {"defaults", moveX(R"(, "curve": 0)")},                         // (0, 0), (1, 1): y = x
      {"under", moveX(R"(, "curve": 0.3333333, "c2": -2, "c3": 0.6666667, "c4": -2)")},
      {"later", moveX(R"(, "curve": [0, 0, 0, 1])", 2, 4)},
      {"newer list", moveX(R"(, "curve": [0, 0, 0, 1, 0, 0, 0, 1])")},  // not ours: linear
      {"turn", R"({"bones": {"root": {"rotate": [{"time": 0, "angle": 0, "curve": [0, 0, 0, 1]},
                                                 {"time": 1, "angle": 80}]}}})"},
      {"fade", R"({"slots": {"s": {"alpha": [{"time": 0, "value": 1, "curve": [0, 0, 0, 1]},
                                              {"time": 1, "value": 0}]}}})"},
  });
  ASSERT_TRUE(data);
  SkeletonInstance inst(data);
  struct Case {
    const char* animation;
    float time;
    float x, rotation, alpha;
  };
  const Case cases[] = {
      {"linear", 0.125f, 12.5f, 0, 1},
      {"stepped", 0.99f, 0, 0, 1},
      {"list", 0.125f, 50, 0, 1},     // t = 0.5
      {"list", 0.001f, 2.8f, 0, 1},   // t = 0.1
      {"numbers", 0.875f, 12.5f, 0, 1},
      {"defaults", 0.3f, 30, 0, 1},
      {"under", 0.5f, -137.5f, 0, 1},  // below the first key's value
      {"later", 2.25f, 50, 0, 1},
      {"newer list", 0.125f, 12.5f, 0, 1},
      {"turn", 0.125f, 0, 40, 1},
      {"fade", 0.125f, 0, 0, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
    ASSERT_TRUE(inst.play(c.animation));
    inst.setTime(c.time);
    EXPECT_NEAR(inst.boneWorld("root").x, c.x, 1e-3);
    EXPECT_NEAR(inst.boneWorld("root").rotation(), c.rotation, 1e-3);
    EXPECT_NEAR(inst.slotAlpha("s"), c.alpha, 1e-4);
  }
}

TEST(SkeletonCurves, TurnsTakeTheShortWay) {
  struct Case {
    float from, to, halfway;
  };
  const Case cases[] = {
      {0, 90, 45},       {170, -170, 180}, {-170, 170, -180}, {10, 350, 0},
      {0, 400, 20},      {0, 180, -90},   // half a turn goes the negative way: [-180, 180)
      {720, 0, 720},     {-90, 100, -175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto data = rootSkeleton({{"turn", R"({"bones": {"root": {"rotate": [{"time": 0, "angle": )" +
                                           std::to_string(c.from) + R"(}, {"time": 1, "angle": )" +
                                           std::to_string(c.to) + "}]}}}"}});
    ASSERT_TRUE(data);
    SkeletonInstance inst(data);
    inst.play("turn");
    inst.setTime(0.5f);
    // Compare directions: the world rotation is read back within (-180, 180].
    const float diff = std::remainder(inst.boneWorld("root").rotation() - c.halfway, 360.0f);
    EXPECT_NEAR(diff, 0, 1e-3);
    inst.setTime(0.25f);
    const float quarter = c.halfway - (c.halfway - c.from) / 2;
    EXPECT_NEAR(std::remainder(inst.boneWorld("root").rotation() - quarter, 360.0f), 0, 1e-3);
  }
}
