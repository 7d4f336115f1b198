// The per-instance runtime: bone chain transforms, animation sampling and looping, attachments,
// skins, colours, the pose hook and the reset to the file's own look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
      {1.5f, 135, 15, -7.5, 7.5},   // bezier curve read as linear: halfway 90 -> 0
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

TEST_F(SkeletonPose, EndReportedAtEveryLoop) {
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

  // One long update covers several loops: one report each.
  ends.clear();
  inst->play("blink");
  inst->update(150);
  EXPECT_EQ(ends.size(), 5u);

  // A handler that switches animation stops the reports of the old one; the new one plays
  // from its start.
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
