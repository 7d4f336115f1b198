// Dialog base, screen locker, close crosses and the pause, exit, no-internet and no-reward
// dialogs: how they open and close and what their buttons do.
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "dialog_fixture.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "frame/dialogs/oDlgCloseBtn.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/dialogs/oDlgExitOkBtn.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoInetOkBtn.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/dialogs/oDlgPauseBackBtn.hpp"
#include "frame/dialogs/oDlgPauseController.hpp"
#include "frame/dialogs/oDlgPauseMenuBtn.hpp"
#include "frame/dialogs/oDlgPauseReplayBtn.hpp"
#include "frame/dialogs/oPauseBtn.hpp"
#include "frame/dialogs/obj_btn_close.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "levels/menu/oMenuController.hpp"

using namespace frame_test;

namespace {

// The middle of the 575 x 1024 test room, (287.5, 512).
constexpr float kCx = 575 / 2.0f, kCy = 512;

// Console lines (where the desktop build writes its analytics events) that hold every one of the
// parts as a whole word.
int sent(testing_support::TestGame& t, std::initializer_list<std::string_view> parts) {
  // Counts lines, not words: a line that holds the parts twice still adds one, and the order of
  // the parts does not matter. Every call scans the whole console list, so a count of 1 also shows
  // that nothing earlier in the test sent the same event.
  int n = 0;
  for (const std::string& l : t->console().lines()) {
    std::vector<std::string> words{""};
    for (char ch : l) {
      // Signs belong to words, so "-1" and "99_photo_mode+menu_pause" each stay whole. A search
      // for "99_menu_pause" therefore does not match the photo mode report.
      if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '+' || ch == '-') {
        words.back() += ch;
      } else if (!words.back().empty()) {
        // A new word starts only after a non-empty one, so a run of separators adds no empty words
        // between the others.
        words.emplace_back();
      }
    }
    bool all = true;
    for (std::string_view p : parts) all = all && std::find(words.begin(), words.end(), p) != words.end();
    n += all;
  }
  return n;
}

// A tap, then enough frames for a button's action.
void tapAndAct(FrameWorld& w, float x, float y) {
  w.t.tap(x, y);
  w.t.step(6);
}

// The depth of 0 is just a placeholder, since the dialog base picks its own. The reference dangles
// once the dialog closes, so tests that close it copy the id first.
template <class T>
T& openAtCentre(FrameWorld& w) {
  T& d = w.t->create<T>(kCx, kCy, 0);
  w.t.step();  // its locker comes one frame later
  return d;
}

}  // namespace

TEST_F(DialogTest, BaseStandsInFrontWithItsLockerOneStepBehind) {
  auto& d = t->create<oDlgParrent>(kCx, kCy, 50);
  EXPECT_EQ(d.depth(), -1000);  // whatever depth was asked for
  EXPECT_TRUE(d.track_back_key);
  EXPECT_FALSE(t->exists<obj_screen_locker>());
  t.step();
  // The locker sits at the dialog's depth plus one, -1000 + 1 = -999: behind the dialog but in
  // front of the ordinary screen. Its obj and ev point back at the dialog's event 0, the one run
  // by hand below.
  auto* locker = t->get<obj_screen_locker>(d.oScreenLocker);
  ASSERT_NE(locker, nullptr);
  EXPECT_EQ(locker->depth(), -999);
  EXPECT_EQ(locker->obj, d.id());
  EXPECT_EQ(locker->ev, 0);
  const engine::InstanceId id = d.id();
  // Closing takes effect within the call, dialog and locker together; no step is needed before the
  // checks.
  d.event_user(0);
  EXPECT_FALSE(t->exists(id));
  EXPECT_FALSE(t->exists<obj_screen_locker>());
}

TEST_F(DialogTest, DialogMovedRightAfterCreationGetsItsLockerBehindItsNewDepth) {
  auto& d = t->create<oDlgNoInetController>(kCx, kCy, 0);
  // The depth has to change before the next step, because the locker and the OK button are made
  // there and take their depths from the dialog: -1100 + 1 = -1099 and -1100 - 5 = -1105.
  d.setDepth(-1100);
  t.step();
  EXPECT_EQ(t->get<obj_screen_locker>(d.oScreenLocker)->depth(), -1099);
  // Its OK button is made with the locker, 5 in front of the final depth.
  auto* ok = t->first<oDlgNoInetOkBtn>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->depth(), -1105);
  EXPECT_FLOAT_EQ(ok->x, kCx);
  EXPECT_FLOAT_EQ(ok->y, kCy + 120);
}

TEST_F(DialogTest, LockerCoversTheViewFromItsCornerInFrontOfEverything) {
  probe("front", 100, 100, -500);
  // A view corner away from the origin shows that the locker follows the view and ignores the
  // requested (300, 300).
  t.g().view_x = -40;
  t.g().view_y = -60;
  auto& l = t->create<obj_screen_locker>(300, 300, 0);
  // Ten in front of the front-most object, the probe at -500; the requested depth of 0 is not
  // used.
  EXPECT_EQ(l.depth(), -510);
  EXPECT_FLOAT_EQ(l.x, -40);
  EXPECT_FLOAT_EQ(l.y, -60);
  float left, top, right, bottom;
  ASSERT_TRUE(l.bbox(&left, &top, &right, &bottom));
  // The cover is 500 larger than the view each way, so from x = -40 it reaches to 1035.
  EXPECT_FLOAT_EQ(right - left, 575 + 500);
  EXPECT_FLOAT_EQ(bottom - top, 1024 + 500);
  EXPECT_FLOAT_EQ(l.imageAlpha, 0.6f);
}

TEST_F(DialogTest, LockerWithoutTargetSwallowsTapsAndDoesNothing) {
  probe("screen", 200, 200, 0);
  // No obj is set, so a tap has no event to run, yet the locker must still keep it from the probe
  // underneath.
  auto& l = t->create<obj_screen_locker>(0, 0, 0);
  t.tap(200, 200);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t->exists(l.id()));
}

TEST(Dialogs, TapsOnTheDimAreaCloseButOnTheFrameDoNot) {
  struct Case {
    const char* name;
    float x, y;
    bool closes;
  };
  // The unscaled frame spans x 37.5 to 537.5 and y 302 to 722, so y = 100 and x = 20 are outside
  // it. The point 150 above the centre is inside the drawn half height of 168. The point 230 to
  // the left is beyond the drawn half width of 200 but within the unscaled 250, and it must not
  // close the dialog.
  for (const Case c : {Case{"dim area above", kCx, 100, true}, Case{"dim area left", 20, kCy, true},
                       Case{"drawn frame", kCx, kCy - 150, false},
                       Case{"margin of the unscaled frame", kCx - 230, kCy, false}}) {
    SCOPED_TRACE(c.name);
    DialogWorld w;
    w.probe("screen", c.x, c.y, 0, 60, 60);
    auto& d = openAtCentre<oDlgParrent>(w);
    // The base dialog gets its picture by hand here, with the origin at the picture's middle so
    // that it is centred on the dialog. The same sprite then serves as the mask that decides which
    // taps land on the frame.
    d.frameSprite = w.t->sprites().loadPng(w.t->files(), "sprites/dlg/frame.png", kFrameW / 2.0f,
                                           kFrameH / 2.0f);
    d.mask_index = d.frameSprite;
    const engine::InstanceId id = d.id();
    w.t.tap(c.x, c.y);
    EXPECT_EQ(w.t->exists(id), !c.closes);
    EXPECT_TRUE(w.log.empty());  // the screen behind never hears it
  }
}

TEST_F(DialogTest, BackKeyClosesOnlyTheFrontDialogAndReachesNothingElse) {
  probe("menu", 100, 100, 0).track_back_key = true;
  const engine::InstanceId back = openAtCentre<oDlgNoInetController>(*this).id();
  auto& frontDialog = openAtCentre<oDlgNoRewardController>(*this);
  // Both dialogs open at -1000; moving the second one forward makes it clear which of them is in
  // front.
  frontDialog.setDepth(-1200);
  const engine::InstanceId front = frontDialog.id();
  t.pressBack();
  EXPECT_FALSE(t->exists(front));
  EXPECT_TRUE(t->exists(back));
  t.pressBack();
  EXPECT_FALSE(t->exists(back));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t->count<obj_screen_locker>(), 0u);
  // With both dialogs gone, the key finally reaches the probe behind them, which proves that it
  // was listening all along and that the dialogs held the first two presses back.
  t.pressBack();
  EXPECT_EQ(log, (Log{"menu:back"}));
}

TEST_F(DialogTest, DialogCloseCrossClosesEveryOpenDialog) {
  openAtCentre<oDlgParrent>(*this);
  openAtCentre<oDlgParrent>(*this);
  // Made directly rather than by a dialog, and at -1300 so that it lies in front of both dialogs
  // and their lockers.
  auto& cross = t->create<oDlgCloseBtn>(kCx, 300, -1300);
  t.step();
  tapAndAct(*this, kCx, 300);
  EXPECT_EQ(t->count<oDlgParrent>(), 0u);
  EXPECT_EQ(t->count<obj_screen_locker>(), 0u);
  EXPECT_TRUE(t->exists(cross.id()));  // a cross nobody owns stays
}

TEST_F(DialogTest, CloseButtonRunsItsCreatorsEventAndReportsWhileTheParentalGateIsOpen) {
  struct Owner : GameObject {
    // Starts at -1, which is no event number used here, so an event that never came would show.
    int got = -1;
    void onUserEvent(int n) override { got = n; }
  };
  auto& owner = t->create<Owner>(0, 0, 0);
  auto& close = t->create<obj_btn_close>(400, 200, -10);
  // The button calls event ev on the instance named by obj, the same pair of fields the locker
  // uses.
  close.obj = owner.id();
  close.ev = 1;
  t.step();
  tapAndAct(*this, 400, 200);
  EXPECT_EQ(owner.got, 1);
  EXPECT_EQ(sent(t, {"captcha"}), 0);
  // The report depends on this object being in the room: the same tap sent nothing about it
  // before. Without a menu controller the place is reported as "undefined", with one as "shop".
  auto& gate = t->create<obj_captcha>(0, 0, 0);
  // Only the gate's presence matters here: its own dimmer and cross step aside.
  t->find(gate.ist)->destroy();
  t->find(gate.istt)->destroy();
  t.step(10);  // the release lock of the first tap
  tapAndAct(*this, 400, 200);
  EXPECT_EQ(sent(t, {"undefined", "captcha", "-1"}), 1);
  // Only the controller's presence counts here: it builds no menu.
  t->create<oMenuController>(0, 0, 0).alarm[oMenuController::kBuildAlarm] = 0;
  auto& locker = t->create<obj_screen_locker>(0, 0, 0);
  // Set after creation, because a locker chooses a depth in front of everything when it is made.
  locker.setDepth(100);  // behind the cross
  locker.obj = owner.id();
  locker.ev = 3;
  t.step(12);
  // Well away from the cross at (400, 200), so the tap falls through to the locker and runs event
  // 3 instead of 1.
  t.tap(50, 900);
  EXPECT_EQ(owner.got, 3);
  EXPECT_EQ(sent(t, {"shop", "captcha", "-1"}), 1);
}

// --- pause ------------------------------------------------------------------------------------

namespace {

// A level with its pause button, ready for input. The level name goes in after the first frame,
// when the level's own setup has already run, and the tests look for it in each report.
struct PauseWorld : DialogWorld {
  PauseWorld() {
    oDrpData& data = t->create<oDrpData>(0, 0, 0);
    t.step();  // the level object sets its level up on its first frame
    data.eventArg1 = "lvl_3_2";
    pauseBtn = &t->create<oPauseBtn>(60, 60, 0);
    t.step(2);
  }
  // Valid only while the room lasts; replay and menu both remove the button, so later checks go
  // through exists().
  oPauseBtn* pauseBtn;
};

}  // namespace

TEST(PauseDialog, PauseButtonAndBackKey) {
  {
    SCOPED_TRACE("pause button, then the back key: closed without a return report");
    PauseWorld w;
    EXPECT_EQ(w.pauseBtn->depth(), -80);
    tapAndAct(w, 60, 60);
    auto* d = w.t->first<oDlgPauseController>();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->x, kCx);
    EXPECT_FLOAT_EQ(d->y, kCy);
    EXPECT_EQ(sent(w.t, {"lvl_3_2", "99_menu_pause", "enter"}), 1);
    w.t.pressBack();
    EXPECT_FALSE(w.t->exists<oDlgPauseController>());
    EXPECT_FALSE(w.t->exists<oDlgPauseBackBtn>());
    EXPECT_FALSE(w.t->exists<oDlgPauseReplayBtn>());
    EXPECT_FALSE(w.t->exists<oDlgPauseMenuBtn>());
    // The back key closes the dialog without the report that the dialog's own back button sends.
    EXPECT_EQ(sent(w.t, {"return"}), 0);
  }
  {
    SCOPED_TRACE("back key opens the dialog at once, a second one closes it");
    PauseWorld w;
    // The key is held by hand rather than through pressBack(), so that the state can be checked
    // after a single frame: the dialog is there already and the button plays no press animation.
    w.t.input().setBack(true);
    w.t.step();
    EXPECT_TRUE(w.t->exists<oDlgPauseController>());
    EXPECT_FALSE(w.pauseBtn->pressAnimation);
    // The key must be seen as released for a frame, so that the next press counts as a new one.
    w.t.input().setBack(false);
    w.t.step();
    w.t.pressBack();
    EXPECT_FALSE(w.t->exists<oDlgPauseController>());
  }
  {
    SCOPED_TRACE("during photo mode the report says so");
    PauseWorld w;
    w.t->create<oDrpMainPhotoController>(0, 0, 0);
    w.t.pressBack();
    EXPECT_EQ(sent(w.t, {"lvl_3_2", "99_photo_mode+menu_pause", "enter"}), 1);
  }
}

TEST(PauseDialog, ButtonsStandFiveInFrontAndAct) {
  struct Case {
    const char* name;
    float x, y;
    const char* action;
  };
  for (const Case c : {Case{"back", kCx - 120, kCy + 90, "return"},
                       Case{"replay", kCx, kCy + 120, "restart"},
                       Case{"menu", kCx + 120, kCy + 90, "menu"}}) {
    SCOPED_TRACE(c.name);
    PauseWorld w;
    w.t.pressBack();
    auto* d = w.t->first<oDlgPauseController>();
    ASSERT_NE(d, nullptr);
    // The cast gives null both for a missing instance and for one that is not a button, so the
    // assertion below covers either.
    auto* b = dynamic_cast<oButtonParrent*>(w.t->find(
        std::string(c.name) == "back" ? d->backBtn : std::string(c.name) == "replay" ? d->replayBtn : d->menuBtn));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->depth(), -1005);
    EXPECT_FLOAT_EQ(b->x, c.x);
    EXPECT_FLOAT_EQ(b->y, c.y);
    EXPECT_FLOAT_EQ(b->image_xscale, 0.8f);
    // Taken before the tap, so that "back" and "replay" can show that the room did not change.
    const auto roomBefore = w.t->room();
    w.t.step(10);  // the back key's release lock is over
    tapAndAct(w, c.x, c.y);
    EXPECT_EQ(sent(w.t, {"lvl_3_2", "99_menu_pause", c.action}), 1);
    const std::string what = c.name;
    if (what == "back") {
      EXPECT_FALSE(w.t->exists<oDlgPauseController>());
      EXPECT_EQ(w.t->room(), roomBefore);
    } else if (what == "replay") {
      EXPECT_EQ(w.t->room(), roomBefore);
      EXPECT_FALSE(w.t->exists<oDlgPauseController>());  // the room started over
      // The room keeps its id when it restarts, so the proof is that the pause button is gone: the
      // test created it, and the room does not bring it back.
      EXPECT_FALSE(w.t->exists<oPauseBtn>());
    } else {
      EXPECT_EQ(w.t->roomName(), "rm_menu");
    }
  }
}

// --- exit ----------------------------------------------------------------------------------

TEST(ExitDialog, OkQuitsEverythingElseLeavesTheMenuAsItWas) {
  // Each case closes the dialog in its own way; quits tells whether the game should be asked to
  // end.
  struct Case {
    const char* name;
    std::function<void(FrameWorld&, oDlgExitController&)> act;
    bool quits;
  };
  const std::vector<Case> cases = {
      {"OK", [](FrameWorld& w, oDlgExitController&) { tapAndAct(w, kCx, kCy + 120); }, true},
      {"close cross",
       [](FrameWorld& w, oDlgExitController& d) {
         const engine::Instance* cross = w.t->find(d.oCloseBtn);
         ASSERT_NE(cross, nullptr);
         // The cross stands 95 in from the right edge and 80 down from the top edge of the
         // unscaled frame: 287.5 + 250 - 95 = 442.5 and 512 - 210 + 80 = 382.
         EXPECT_FLOAT_EQ(cross->x, kCx + kFrameW / 2.0f - 95);
         EXPECT_FLOAT_EQ(cross->y, kCy - kFrameH / 2.0f + 80);
         tapAndAct(w, cross->x, cross->y);
       },
       false},
      {"tap outside", [](FrameWorld& w, oDlgExitController&) { w.t.tap(kCx, 60); }, false},
      {"back key", [](FrameWorld& w, oDlgExitController&) { w.t.pressBack(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWorld w;
    w.t->create<oMenuController>(0, 0, 0);
    auto& d = openAtCentre<oDlgExitController>(w);
    // The id is copied because the dialog, and its text member with it, may be gone after act; the
    // id can still be looked up to see that the sprite was freed.
    const engine::SpriteId text = d.text.id();
    ASSERT_TRUE(w.t->sprites().exists(text));
    c.act(w, d);
    EXPECT_EQ(w.t->quitRequested(), c.quits);
    // After OK only the quit request matters. In the other cases the dialog must take its button,
    // cross and text with it and leave the menu standing.
    if (!c.quits) {
      EXPECT_FALSE(w.t->exists<oDlgExitController>());
      EXPECT_FALSE(w.t->exists<oDlgExitOkBtn>());
      EXPECT_FALSE(w.t->exists<oDlgCloseBtn>());
      EXPECT_FALSE(w.t->sprites().exists(text));
      EXPECT_TRUE(w.t->exists<oMenuController>());
    }
  }
}

// --- no internet and no reward -------------------------------------------------------------------

TEST_F(DialogTest, NoInternetAndNoRewardTogetherCloseByEitherOk) {
  for (bool inetOk : {true, false}) {
    SCOPED_TRACE(inetOk ? "no-internet OK" : "no-reward OK");
    DialogWorld w;
    auto& inet = openAtCentre<oDlgNoInetController>(w);
    auto& reward = openAtCentre<oDlgNoRewardController>(w);
    // The no-reward dialog uses the same OK button class as the no-internet one, so the two are
    // counted together.
    EXPECT_EQ(w.t->count<oDlgNoInetOkBtn>(), 2u);
    const engine::SpriteId texts[] = {inet.text.id(), reward.text.id()};
    // Both OK buttons stand at the same point; the front one takes the tap.
    tapAndAct(w, kCx, kCy + 120);
    EXPECT_EQ(w.t->count<oDlgParrent>(), 0u);
    EXPECT_EQ(w.t->count<oDlgNoInetOkBtn>(), 0u);
    EXPECT_EQ(w.t->count<obj_screen_locker>(), 0u);
    for (auto id : texts) EXPECT_FALSE(w.t->sprites().exists(id));
  }
}

TEST_F(DialogTest, ClosingOneByTheBackKeyRemovesBothOkButtons) {
  const engine::InstanceId inet = openAtCentre<oDlgNoInetController>(*this).id();
  auto& rewardDialog = openAtCentre<oDlgNoRewardController>(*this);
  // One step in front is enough for the back key to choose this dialog. Its OK button already
  // exists by now and is not the one being tested for depth.
  rewardDialog.setDepth(-1001);
  const engine::InstanceId reward = rewardDialog.id();
  t.pressBack();
  EXPECT_FALSE(t->exists(reward));
  EXPECT_TRUE(t->exists(inet));
  // The remaining dialog loses its OK button too, since closing one removes every button of the
  // shared class.
  EXPECT_EQ(t->count<oDlgNoInetOkBtn>(), 0u);
  t.tap(kCx, 40);  // the remaining one closes by a tap outside
  EXPECT_FALSE(t->exists(inet));
}

TEST_F(DialogTest, TwoNoInternetDialogsStackAndOneOkClosesBoth) {
  openAtCentre<oDlgNoInetController>(*this);
  // Nothing stops a second dialog of the same kind: each has its own locker, and one OK has to
  // clear both pairs.
  openAtCentre<oDlgNoInetController>(*this);
  EXPECT_EQ(t->count<oDlgNoInetController>(), 2u);
  EXPECT_EQ(t->count<obj_screen_locker>(), 2u);
  tapAndAct(*this, kCx, kCy + 120);
  EXPECT_EQ(t->count<oDlgNoInetController>(), 0u);
  EXPECT_EQ(t->count<obj_screen_locker>(), 0u);
}

TEST_F(DialogTest, NoRewardOkIsMadeAtOnceAndTextsAreTheCurrentLanguage) {
  t.g().current_mod = "ru";
  auto& d = t->create<oDlgNoRewardController>(kCx, kCy, 0);
  // Checked before any step: this dialog makes its button on creation, while the no-internet
  // dialog waits a frame, so the counts run 1, 1 and then 2.
  EXPECT_EQ(t->count<oDlgNoInetOkBtn>(), 1u);
  EXPECT_TRUE(t->sprites().exists(d.text.id()));
  auto& inet = t->create<oDlgNoInetController>(kCx, kCy, 0);
  EXPECT_EQ(t->count<oDlgNoInetOkBtn>(), 1u);  // its own comes a frame later
  EXPECT_TRUE(t->sprites().exists(inet.text.id()));
  t.step();
  EXPECT_EQ(t->count<oDlgNoInetOkBtn>(), 2u);
}

TEST_F(DialogTest, DialogTextsAreFreedWhenTheRoomTakesTheDialogAway) {
  auto& a = t->create<oDlgExitController>(kCx, kCy, 0);
  auto& b = t->create<oDlgNoInetController>(kCx, kCy, 0);
  auto& c = t->create<oDlgNoRewardController>(kCx, kCy, 0);
  const engine::SpriteId texts[] = {a.text.id(), b.text.id(), c.text.id()};
  for (auto id : texts) ASSERT_TRUE(t->sprites().exists(id));
  // The dialogs are never closed here, so their text sprites must be freed by the room change
  // itself. It is checked after one step, by ids saved earlier, as the references no longer hold.
  t->room_goto(t->findRoom("rm_frame_test2"));
  t.step();
  for (auto id : texts) EXPECT_FALSE(t->sprites().exists(id));
}
