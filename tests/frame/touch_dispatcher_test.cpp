// The touch dispatcher: who gets presses, releases and the back key, and the press lock.
#include <algorithm>
#include <functional>

#include "frame/touch/obj_drag.hpp"
#include "frame_fixture.hpp"

using namespace frame_test;

namespace {

// The log is compared as a whole and in order, so an event too many, such as a press that also
// reaches the widget behind, fails just as a missing one does.
struct Scenario {
  const char* name;
  std::function<void(FrameWorld&)> run;
  Log expected;
};

}  // namespace

TEST(TouchDispatcher, ScenarioTable) {
  const std::vector<Scenario> scenarios = {
      {"overlapping: the smaller depth takes the tap",
       [](FrameWorld& w) {
         w.probe("back", 200, 200, 0);
         // Created second and still pressed, so it is the depth that decides here and not the
         // order of creation.
         w.probe("front", 210, 210, -5);
         w.t.tap(205, 205);
       },
       {"front:press", "front:releaseOver", "front:releaseAnywhere"}},
      {"overlapping at equal depth: the first created takes it",
       [](FrameWorld& w) {
         w.probe("first", 200, 200, -3);
         w.probe("second", 210, 210, -3);
         w.t.tap(205, 205);
       },
       {"first:press", "first:releaseOver", "first:releaseAnywhere"}},
      {"two fingers in one frame: only the frontmost widget is pressed",
       [](FrameWorld& w) {
         w.probe("left", 100, 300, 0);
         w.probe("right", 400, 300, -1);
         // The lower device is on the widget further back. The right one wins by depth all the
         // same, and the left one gets no release either, having never been pressed.
         w.t.touchDown(100, 300, 0);
         w.t.touchDown(400, 300, 1);
         w.t.step();
         w.t.touchUp(0);
         w.t.touchUp(1);
         w.t.step();
       },
       {"right:press", "right:releaseOver", "right:releaseAnywhere"}},
      {"one widget under two fingers: the lower device holds it, the other lift is not its",
       [](FrameWorld& w) {
         auto& p = w.probe("p", 300, 300, 0, 200, 200);
         // Device 1 is put down first in the code, but both touches arrive in the same frame,
         // where the lower device number wins.
         w.t.touchDown(320, 300, 1);
         w.t.touchDown(280, 300, 0);
         w.t.step();
         // The log alone could not tell which of the two lifts gave the release events, so the
         // holding device is checked directly.
         EXPECT_EQ(p.mt_devId_p, 0);
         w.t.touchUp(1);
         w.t.step();
         w.t.touchUp(0);
         w.t.step();
       },
       {"p:press", "p:releaseOver", "p:releaseAnywhere"}},
      {"slide off and lift: release anywhere only",
       [](FrameWorld& w) {
         auto& p = w.probe("p", 200, 200, 0);
         w.t.touchDown(200, 200);
         w.t.step();
         EXPECT_TRUE(p.mt_over);
         w.t.touchMove(450, 600);
         w.t.step();
         EXPECT_FALSE(p.mt_over);
         EXPECT_FLOAT_EQ(p.mt_mouse_x, 450);
         // The previous position is that of the frame before, so it still shows the press point in
         // the frame of the move.
         EXPECT_FLOAT_EQ(p.mt_mouse_xprev, 200);
         w.t.touchUp();
         w.t.step();
       },
       {"p:press", "p:releaseAnywhere"}},
      {"a press beside every widget reaches nobody",
       [](FrameWorld& w) {
         w.probe("p", 200, 200, 0);
         w.t.tap(500, 900);
       },
       {}},
      {"invisible touchables take presses like any other",
       [](FrameWorld& w) {
         w.probe("hidden", 200, 200, 0).visible = false;
         w.t.tap(200, 200);
       },
       {"hidden:press", "hidden:releaseOver", "hidden:releaseAnywhere"}},
      {"a disabled touchable gets nothing; the one behind takes the tap",
       [](FrameWorld& w) {
         w.probe("behind", 200, 200, 0);
         // Lies in front at the same place. A disabled widget is passed over when the taker is
         // chosen, so it does not shield what is behind it.
         w.probe("off", 200, 200, -10).mt_enable = false;
         w.t.tap(200, 200);
       },
       {"behind:press", "behind:releaseOver", "behind:releaseAnywhere"}},
      {"global takers hear every press and release anywhere",
       [](FrameWorld& w) {
         // The box is only 10 by 10 and far from the tap. A global taker gets the two "anywhere"
         // events without being hit, but neither press nor releaseOver.
         w.probe("g", 50, 50, 0, 10, 10).mt_global = true;
         w.t.tap(400, 700, 2);
       },
       {"g:pressAnywhere", "g:releaseAnywhere"}},
      {"back key with two dialogs: only the front one",
       [](FrameWorld& w) {
         // Both dialogs want the key, and dlgB wins with the smaller depth, -1100 against -1000,
         // although it was created later.
         w.probe("dlgA", 200, 200, -1000).track_back_key = true;
         w.probe("dlgB", 200, 200, -1100).track_back_key = true;
         w.probe("screen", 200, 200, 0);
         w.t.pressBack();
       },
       {"dlgB:back"}},
      {"back key on equal depth: the first met",
       [](FrameWorld& w) {
         w.probe("one", 200, 200, -50).track_back_key = true;
         w.probe("two", 200, 200, -50).track_back_key = true;
         w.t.pressBack();
       },
       {"one:back"}},
      {"back key with no taker does nothing",
       [](FrameWorld& w) {
         w.probe("screen", 200, 200, 0);
         w.t.pressBack();
       },
       {}},
      {"back key never reaches depth 99999 or more",
       [](FrameWorld& w) {
         w.probe("deep", 200, 200, 99999).track_back_key = true;
         w.probe("deeper", 200, 200, 100000).track_back_key = true;
         // Pressed while only the two deep probes want the key: nothing may be logged. The second
         // press, with a taker at 99998, shows that the limit lies exactly at 99999.
         w.t.pressBack();
         w.probe("justInFront", 200, 200, 99998).track_back_key = true;
         w.t.pressBack();
       },
       {"justInFront:back"}},
      {"holding the back key delivers it once",
       [](FrameWorld& w) {
         w.probe("dlg", 200, 200, -1000).track_back_key = true;
         // The key is held down for five frames; delivery follows the moment it goes down, not the
         // state of being down.
         w.t.input().setBack(true);
         w.t.step(5);
         w.t.input().setBack(false);
         w.t.step();
       },
       {"dlg:back"}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    // A new world for each scenario, so no lock, finger or log entry carries over to the next.
    FrameWorld w;
    s.run(w);
    EXPECT_EQ(w.log, s.expected);
  }
}

// A press locks every other touchable for the 10 frames that start with the press frame.
TEST(TouchDispatcherLock, OtherWidgetsTakeNothingForTenFramesFromAPress) {
  // The offset counts frames from the press frame, which is 0. The second finger is ignored at
  // offsets 1 to 9 and taken from 10 on; together with the press frame that makes ten locked
  // frames.
  for (int offset = 1; offset <= 11; ++offset) {
    SCOPED_TRACE(offset);
    FrameWorld w;
    w.button("b", 100, 100, 0);
    w.probe("p", 400, 400, 0);
    w.t.step(2);
    w.t.touchDown(100, 100, 0);  // held: no release restarts the lock
    w.t.step();
    // The step after the second touch is the last frame of the offset, so one less is waited here:
    // offset 10 waits 9 frames and touches in the tenth.
    w.t.step(offset - 1);
    w.t.touchDown(400, 400, 1);
    w.t.step();
    const bool pressed = std::find(w.log.begin(), w.log.end(), "p:press") != w.log.end();
    EXPECT_EQ(pressed, offset >= 10);
  }
}

// The press lock spares the pressed widget, while the lock started by its release spares none.
// That is why b is enabled after the press and disabled after the lift.
TEST_F(FrameTest, ReleaseDuringTheLockOfItsOwnPressRelocksWithoutExemption) {
  auto& b = button("b", 100, 100, 0);
  auto& p = probe("p", 400, 400, 0);
  t.step(2);
  t.touchDown(100, 100);
  t.step();
  EXPECT_EQ(pool->pressedInstance, b.id());
  EXPECT_TRUE(b.mt_enable);
  EXPECT_FALSE(p.mt_enable);
  t.step(2);
  t.touchUp();
  t.step();  // the release, 3 frames into the press lock
  EXPECT_EQ(pool->pressedInstance, engine::noone);
  EXPECT_FALSE(b.mt_enable);
  EXPECT_FALSE(p.mt_enable);
  EXPECT_EQ(pool->alarm[obj_mtPool::kLockAlarm], 9);  // 10, less this frame's alarm phase
  // The alarm goes from 9 to 1 in these eight frames, so the lock still holds; the next frame
  // brings it to 0 and enables both widgets.
  t.step(8);
  EXPECT_FALSE(b.mt_enable);
  t.step();
  EXPECT_TRUE(b.mt_enable);
  EXPECT_TRUE(p.mt_enable);
  EXPECT_TRUE(pool->disabledPressInstances.empty());
}

// The first finger stays down throughout, so no release restarts the lock and it ends ten frames
// after it began.
TEST_F(FrameTest, WidgetMadeDuringALockStartsDisabledAndIsEnabledWhenItEnds) {
  button("b", 100, 100, 0);
  t.step(2);
  t.touchDown(100, 100);
  t.step();
  t.step(3);
  auto& late = probe("late", 400, 400, 0);
  // Creation does not look at the lock; the new widget is disabled in the course of the next
  // frame.
  EXPECT_TRUE(late.mt_enable);
  t.step();
  EXPECT_FALSE(late.mt_enable);  // caught by the next sweep
  t.touchDown(400, 400, 1);
  t.step();
  t.touchUp(1);
  // With the press frame as 0, these are frames 6 to 9, and the lock runs out in frame 9.
  t.step(4);
  EXPECT_TRUE(late.mt_enable);
  // The touch made during the lock is dropped, not kept and delivered when the lock ends.
  EXPECT_EQ(std::count(log.begin(), log.end(), "late:press"), 0);
  t.tap(400, 400, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late:press"), 1);
}

// The lock gives back what it disabled itself and leaves alone what was already off. A widget that
// a screen switches off during the lock is therefore on again afterwards.
TEST_F(FrameTest, LockEnablesWhatItDisabledEvenIfTheScreenDisabledItMeanwhile) {
  auto& locked = probe("locked", 400, 400, 0);
  auto& offBefore = probe("offBefore", 400, 700, 0);
  offBefore.mt_enable = false;  // the screen's own choice before the lock: kept
  t.step();
  // With noone as the exempt instance, every enabled widget here is locked.
  pool->fnDisablePress(engine::noone, 10);
  t.step(3);
  locked.mt_enable = false;  // the screen disables it during the lock
  // Eleven frames since the call in all, which is past the end of a lock of 10.
  t.step(8);
  EXPECT_FALSE(pool->lockRunning());
  EXPECT_TRUE(locked.mt_enable);
  EXPECT_FALSE(offBefore.mt_enable);
}

TEST_F(FrameTest, EnablePressEndsTheLockAtOnceAndSkipsInstancesThatAreGone) {
  auto& a = probe("a", 100, 100, 0);
  auto& gone = probe("gone", 300, 100, 0);
  t.step();
  pool->fnDisablePress(a.id(), 30);
  EXPECT_TRUE(a.mt_enable);
  // Checked with no step in between: the lock disables the widgets within the call itself.
  EXPECT_FALSE(gone.mt_enable);
  // Destroyed while the lock still has it disabled, so fnEnablePress has to cope with an instance
  // that no longer exists.
  gone.destroy();
  t.step();
  pool->fnEnablePress();
  EXPECT_TRUE(pool->disabledPressInstances.empty());
  EXPECT_EQ(pool->pressedInstance, engine::noone);
  t.tap(100, 100);
  EXPECT_EQ(log, (Log{"a:press", "a:releaseOver", "a:releaseAnywhere"}));
}

TEST_F(FrameTest, PressesReachTheDispatcherBeforeAnyStep) {
  // Copies in its step whether a press has come yet. Only one frame is run before the check, so a
  // step that came ahead of the press would leave pressedBeforeStep false.
  struct StepSpy : Probe {
    using Probe::Probe;
    bool pressedBeforeStep = false;
    bool sawPress = false;
    void onPress() override { sawPress = true; }
    void onStep() override { pressedBeforeStep = sawPress; }
  };
  auto& s = make<StepSpy>(200, 200, 0, 100, 100, &log, "s");
  t.touchDown(200, 200);
  t.step();
  EXPECT_TRUE(s.pressedBeforeStep);
  EXPECT_EQ(s.mt_devId_p, 0);
  t.touchUp();
  t.step();
  EXPECT_EQ(s.mt_devId_p, -1);
}

// The grab at (220, 190) on an object at (200, 200) fixes an offset of -20 and +10, so the finger
// at (320, 500) puts it at (300, 510). Without the offset it would jump to the finger.
TEST_F(FrameTest, DragObjectFollowsItsFingerWithTheGrabOffsetUntilItLifts) {
  auto& d = make<obj_drag>(200, 200, 0, 100, 100);
  t.touchDown(220, 190);
  t.step();
  t.touchMove(320, 500);
  t.step();
  EXPECT_FLOAT_EQ(d.x, 300);
  EXPECT_FLOAT_EQ(d.y, 510);
  t.touchUp();
  t.step();
  t.touchDown(100, 900, 1);  // another finger elsewhere does not move it
  t.step();
  EXPECT_FLOAT_EQ(d.x, 300);
  EXPECT_FALSE(d.dragging);
}
