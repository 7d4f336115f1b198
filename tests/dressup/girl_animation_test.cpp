// The girl's animations: the photo pose chain of the model, and what the dress-up girl plays
// when an intro or a group reaction ends.
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "girl_fixture.hpp"

namespace {

using girl_test::endAnimation;
using girl_test::GirlWorld;

// Step is one action on the girl together with the state she must be in straight after it. A Pose
// step reads `pose` and a Play step reads `animation`; End and Stand leave both at their defaults.
// The helpers below fill the struct by position, so a new or moved field has to be matched in each
// of them.
struct Step {
  enum Kind { Pose, End, Play, Stand } kind;
  int pose = kNone;            // Pose
  std::string animation = "";  // Play
  // after the step
  std::string playing;
  // The pose she holds or is still leaving. It changes when the new pose is reached, not when it
  // is asked for: going from 3 to 5 it stays 3 through "from_photo_pose_3" and "to_photo_pose_5".
  int current;
  // The pose she is on the way to; kNone again once that pose is held.
  int next;
};

Step pose(int p, std::string playing, int current, int next) {
  return {Step::Pose, p, "", std::move(playing), current, next};
}
Step end(std::string playing, int current, int next) {
  return {Step::End, kNone, "", std::move(playing), current, next};
}
// The name goes in twice, as the animation to start and as the one expected to be playing right
// after the call.
Step play(std::string name, int current, int next) {
  return {Step::Play, kNone, name, name, current, next};
}
// What photo mode's back button does: "idle2" and no pose held.
Step stand(int next) { return {Step::Stand, kNone, "", "idle2", kNone, next}; }

struct ChainCase {
  const char* what;
  std::vector<Step> steps;
};

}  // namespace

// From standing, a pose runs "to_photo_pose_N" and then "photo_pose_N". From a held pose M it
// first runs "from_photo_pose_M". A new request on the way replaces the target and restarts from
// whatever `current` says: with 1 held and 5 asked for, asking for 8 during "to_photo_pose_5"
// plays "from_photo_pose_1" again.
TEST(GirlPoses, PoseChainOnAnimationEnds) {
  const int no = kNone;
  const std::vector<ChainCase> cases = {
      {"a first pose",
       {pose(3, "to_photo_pose_3", no, 3), end("photo_pose_3", 3, no), end("photo_pose_3", 3, no)}},
      {"from one pose to another",
       {pose(3, "to_photo_pose_3", no, 3), end("photo_pose_3", 3, no),
        pose(5, "from_photo_pose_3", 3, 5), end("to_photo_pose_5", 3, 5),
        end("photo_pose_5", 5, no)}},
      {"the held pose again runs the same way",
       {pose(4, "to_photo_pose_4", no, 4), end("photo_pose_4", 4, no),
        pose(4, "from_photo_pose_4", 4, 4), end("to_photo_pose_4", 4, 4),
        end("photo_pose_4", 4, no)}},
      {"a new pose while moving into the first",
       {pose(2, "to_photo_pose_2", no, 2), pose(6, "to_photo_pose_6", no, 6),
        end("photo_pose_6", 6, no)}},
      {"a new pose while leaving the held one",
       {pose(1, "to_photo_pose_1", no, 1), end("photo_pose_1", 1, no),
        pose(5, "from_photo_pose_1", 1, 5), pose(7, "from_photo_pose_1", 1, 7),
        end("to_photo_pose_7", 1, 7), end("photo_pose_7", 7, no)}},
      {"a new pose while moving between two",
       {pose(1, "to_photo_pose_1", no, 1), end("photo_pose_1", 1, no),
        pose(5, "from_photo_pose_1", 1, 5), end("to_photo_pose_5", 1, 5),
        pose(8, "from_photo_pose_1", 1, 8), end("to_photo_pose_8", 1, 8),
        end("photo_pose_8", 8, no)}},
      {"no pose changes nothing",
       {pose(no, "idle2", no, no), pose(2, "to_photo_pose_2", no, 2),
        pose(no, "to_photo_pose_2", no, 2), pose(9, "to_photo_pose_2", no, 2),
        pose(0, "to_photo_pose_2", no, 2)}},
      {"another animation stops the chain; the target is kept",
       {pose(2, "to_photo_pose_2", no, 2), play("idle2", no, 2), end("idle2", no, 2)}},
      {"back to standing, then a pose starts from standing",
       {pose(3, "to_photo_pose_3", no, 3), end("photo_pose_3", 3, no), stand(no),
        pose(6, "to_photo_pose_6", no, 6), end("photo_pose_6", 6, no)}},
      {"idle and idle2 play again",
       {end("idle2", no, no), play("idle", no, no), end("idle", no, no)}},
  };
  GirlWorld w;
  // The cases share one game, but each gets a new girl and destroys her at the end, so no pose
  // carries over into the next case.
  for (const ChainCase& k : cases) {
    SCOPED_TRACE(k.what);
    oGirlParrent& girl = w.model();
    EXPECT_EQ(girl.animationName(), "idle2");
    int n = 0;
    for (const Step& s : k.steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      switch (s.kind) {
        case Step::Pose: girl.fnChangePose(s.pose); break;
        case Step::End: endAnimation(w.t, girl); break;
        case Step::Play: girl.playAnimation(s.animation); break;
        case Step::Stand:
          girl.playAnimation("idle2");
          // Playing "idle2" alone would leave the held pose set, and the next request would then
          // begin with "from_photo_pose_3" instead of "to_photo_pose_6".
          girl.currentPoseIndex = kNone;
          break;
      }
      EXPECT_EQ(girl.animationName(), s.playing);
      EXPECT_EQ(girl.currentPoseIndex, s.current);
      EXPECT_EQ(girl.nextPoseIndex, s.next);
    }
    girl.destroy();
  }
  // Pose 9 was asked for in the "no pose changes nothing" case; besides leaving the state alone,
  // it has to leave a line in the log.
  EXPECT_TRUE(w.t.logged("girl: no photo pose 9"));
}

// A pose plays out through the real frames: 21 frames into the pose, then the pose is held.
TEST(GirlPoses, PoseTransitionsRunInFrames) {
  GirlWorld w;
  oGirlParrent& girl = w.model();
  girl.fnChangePose(2);
  // The duration is read after fnChangePose because it belongs to the animation now playing. It is
  // rounded up since the end falls in the first whole frame at or past it: 0.34 s is 20.4 frames,
  // so 21.
  const int frames = static_cast<int>(std::ceil(girl.skeleton().duration() * 60));
  w.t.step(frames - 1);
  EXPECT_EQ(girl.animationName(), "to_photo_pose_2");
  w.t.step(1);
  EXPECT_EQ(girl.animationName(), "photo_pose_2");
  EXPECT_EQ(girl.currentPoseIndex, 2);
  // The held pose must not run on into anything else when left alone.
  w.t.step(200);
  EXPECT_EQ(girl.animationName(), "photo_pose_2");
}

// After the model's chain, the dress-up girl: a group reaction goes back to "idle2", brings the
// things bar back and starts the zoom in one frame; the intro goes on to "idle".
TEST(GirlPoses, DressupGirlAnimationEnds) {
  struct Case {
    std::string ended;
    std::string next;
    bool reaction;
  };
  std::vector<Case> cases;
  for (int k = 1; k <= 8; ++k) cases.push_back({"animation" + std::to_string(k), "idle2", true});
  for (int k = 1; k <= 4; ++k) cases.push_back({"emotion_" + std::to_string(k), "idle2", true});
  for (const char* a : {"head", "idea", "think"}) cases.push_back({a, "idle", false});
  cases.push_back({"idle", "idle", false});
  cases.push_back({"idle2", "idle2", false});
  cases.push_back({"photo_pose_3", "photo_pose_3", false});
  GirlWorld w;
  auto& bar = w.t->create<oDrpMainThingBar>(0, 0, 0);
  auto& walk = w.t->create<oDrpMainThingsController>(0, 0, 0);
  auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, 0);
  w.t.step(2);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ended);
    // The bar and the controller are shared by all cases, so what an earlier reaction set is
    // undone here; otherwise a later case could pass or fail on old values.
    bar.shown = false;
    walk.alarm[1] = -1;
    girl.playAnimation(k.ended);
    // If the animation did not start, the end forced below would belong to a different one, so the
    // test stops here.
    ASSERT_EQ(girl.animationName(), k.ended);
    endAnimation(w.t, girl);
    EXPECT_EQ(girl.animationName(), k.next);
    EXPECT_EQ(bar.shown, k.reaction);
    EXPECT_EQ(walk.alarm[1], k.reaction ? 1 : -1);
  }
  // The model's chain runs in the dress-up girl too.
  girl.fnChangePose(4);
  // One end is enough: the loop started "photo_pose_3" by name, which sets no held pose, so pose 4
  // begins with "to_photo_pose_4" and not with a way out of 3.
  endAnimation(w.t, girl);
  EXPECT_EQ(girl.animationName(), "photo_pose_4");
  EXPECT_EQ(girl.currentPoseIndex, 4);
}
