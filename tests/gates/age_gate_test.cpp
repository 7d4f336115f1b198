// The age-gate watcher: when the consent module's request opens the gate, what the main menu
// builds on the way, a request lost to another room change, and the consent report once per
// installation.
#include <filesystem>
#include <fstream>
#include <functional>

#include "age_fixture.hpp"
#include "engine/data/ini_file.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/debug/room_frame.hpp"
#include "frame/dialogs/oDlgPauseController.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "levels/menu/oMenuSeriaBar.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"

using namespace age_test;

namespace {

// A persistent witness: logs each step as "step <room>" and each room end as
// "end <room> <menu widgets>", and runs a hook in its step.
class Witness : public GameObject {
public:
  explicit Witness(std::vector<std::string>* log) : log_(log) {}
  void onCreate() override { persistent = true; }
  void onStep() override {
    log_->push_back("step " + game().roomName());
    if (hook) std::exchange(hook, nullptr)();
  }
  void onRoomEnd() override {
    const std::size_t widgets = game().count<obj_btnParental>() + game().count<RoomFrame>();
    log_->push_back("end " + game().roomName() + " " + std::to_string(widgets));
  }
  std::function<void()> hook;

private:
  std::vector<std::string>* log_;
};

obj_age_input_controller& watcher(TestGame& t) { return *t.find<obj_age_input_controller>(); }

bool has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

TEST(AgeGateWatcher, WhatEachReportDoes) {
  struct Case {
    const char* room;
    int before;  // show_age_window
    nlohmann::json report;
    const char* roomAfter;  // a frame later
    int after;
    int poll;  // the watcher's poll timer after that frame (-1 off)
  };
  const auto cmp = [](const char* action) {
    return nlohmann::json{{"id", "iron_source"}, {"type", "cmp"}, {"action", action}};
  };
  const int again = obj_age_input_controller::kPollFrames;
  const Case cases[] = {
      {"rm_menu", 0, cmp("age_gate"), "rm_age_input", 2, -1},
      {"rm_menu", 1, cmp("age_gate"), "rm_age_input", 2, -1},
      {"rm_menu", 2, cmp("age_gate"), "rm_menu", 2, -1},
      {"rm_langSel", 0, cmp("age_gate"), "rm_langSel", 1, again},
      {"rm_langSel", 1, cmp("age_gate"), "rm_langSel", 1, again},
      {"rMgDressupTask", 0, cmp("age_gate"), "rMgDressupTask", 1, again},
      {"rm_parental", 2, cmp("age_gate"), "rm_parental", 2, again},
      {"rm_menu", 0, cmp("consent_get"), "rm_menu", 0, -1},
      {"rm_menu", 0, cmp("age_gate_later"), "rm_menu", 0, -1},
      {"rm_menu", 0, {{"id", "iron_source"}, {"type", "inter"}, {"action", "age_gate"}}, "rm_menu", 0, -1},
      {"rm_menu", 0, {{"id", "consent"}, {"type", "cmp"}, {"action", "age_gate"}}, "rm_menu", 0, -1},
      {"rm_menu", 0, {{"id", "iron_source"}, {"type", "cmp"}, {"action", 7}}, "rm_menu", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.before) + " " + c.report.dump());
    TestGame t;
    bootToMenu(t);
    if (std::string(c.room) != "rm_menu") {
      t.g().firstMenuEnter = false;  // the chooser stays open
      t->room_goto(t->roomId(c.room));
      t.step(2);
      ASSERT_EQ(t->roomName(), c.room);
    }
    t.g().show_age_window = c.before;
    t.postAsync(c.report);
    t.step();
    EXPECT_EQ(t->roomName(), c.roomAfter);
    EXPECT_EQ(t.g().show_age_window, c.after);
    EXPECT_EQ(watcher(t).alarm[obj_age_input_controller::kPollAlarm], c.poll);
  }
}

TEST(AgeGateWatcher, ARequestAwayFromTheMenuWaitsForTheNextVisit) {
  // The gate opens on entering the menu, from the menu's own build: the menu builds none of its
  // widgets and none of its instances acts; the menu is built afresh after the gate.
  for (const char* room : {"rm_langSel", "rMgDressupTask"}) {
    SCOPED_TRACE(room);
    TestGame t;
    bootToMenu(t);
    t.g().firstMenuEnter = false;  // the chooser stays open
    t.g().levelSeria = t.g().levelIndex = 0;  // and the task screen has a level to play
    t->room_goto(t->roomId(room));
    t.step(2);
    ads(t).requestAge();
    t.step(5 * engine::kRoomSpeed);
    EXPECT_EQ(t->roomName(), room) << "no interruption";
    EXPECT_EQ(t.g().show_age_window, 1);
    EXPECT_GT(watcher(t).alarm[obj_age_input_controller::kPollAlarm], 0) << "the poll goes on";

    std::vector<std::string> log;
    t->create<Witness>(0, 0, 0, &log);
    t->console().clear();
    room_goto_ext(t.game(), "rm_menu", kEffectCrossFade, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_age_input"; }, 30));
    EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", "rm_menu", "rm_age_input"}));
    EXPECT_TRUE(has(log, "end rm_menu 0")) << "no menu widget was built";
    EXPECT_FALSE(has(log, "step rm_menu")) << "nothing stepped in the menu";
    EXPECT_EQ(t.g().show_age_window, 2);
    chooseFirst(t, 14);
    confirm(t);
    EXPECT_EQ(t->roomName(), "rm_menu");
    t.step();
    EXPECT_TRUE(t->exists<obj_btnParental>()) << "the menu is built after the gate";
  }
}

// Back from a level with the gate due: the menu is still entered (its controller comes before
// the gate check), so the visit is reported and asks for its interstitial, and then the gate
// takes over before any menu widget is built.
TEST(AgeGateWatcher, TheMenuBouncedToTheGateStillCountsAsAnEntry) {
  HarnessOptions o;
  o.os = engine::OsType::Android;  // interstitials load here
  TestGame t(o);
  bootToMenu(t);
  t.g().showTutor = false;
  auto* service = t.find<mediationIronSource>();
  ASSERT_NE(service, nullptr);
  ASSERT_TRUE(t.stepUntil([&] { return service->int_load; }, 40 * engine::kRoomSpeed));

  // Into the first level with its play button, on to the dress-up screen with the skip button;
  // the consent module asks for the age on the way.
  oMenuSeriaNextLevelBtn* play = t.find<oMenuSeriaNextLevelBtn>();
  ASSERT_NE(play, nullptr);
  press(t, *play);
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupTask"; }, 60));
  ads(t).requestAge();
  ASSERT_TRUE(t.stepUntil([&] { return t->exists<oDrpTaskNextBtn>(); }, 30));
  press(t, *t.find<oDrpTaskNextBtn>());
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupMain"; }, 120));
  EXPECT_EQ(t.g().show_age_window, 1) << "no interruption in the level";
  t.step(30);

  // Home through the pause dialog.
  t.pressBack();
  auto* pause = t.find<oDlgPauseController>();
  ASSERT_NE(pause, nullptr);
  engine::Instance* home = t->find(pause->menuBtn);
  ASSERT_NE(home, nullptr);
  std::vector<std::string> log;
  t->create<Witness>(0, 0, 0, &log);
  clearEvents(t);
  t->console().clear();
  press(t, *home);
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_age_input"; }, 60));
  EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", "rm_menu", "rm_age_input"}));
  EXPECT_EQ(t.g().show_age_window, 2);
  EXPECT_EQ(events(t, "main_menu"), std::vector<std::string>{ev(t, "main_menu", {"enter"})});
  EXPECT_EQ(events(t, "custom_events"),
            std::vector<std::string>{ev(t, "custom_events", {"ads_shown"})})
      << "back from a level: the interstitial was asked for";
  EXPECT_TRUE(has(log, "end rm_menu 0")) << "no menu widget was built";
  EXPECT_FALSE(has(log, "step rm_menu")) << "nothing stepped in the menu";
  EXPECT_FALSE(t->exists<oMenuSeriaBar>());

  // After the gate the menu is built; coming from the gate asks for no interstitial.
  clearEvents(t);
  t.step(10);  // the home button's press lock
  chooseFirst(t, 14);
  confirm(t);
  ASSERT_EQ(t->roomName(), "rm_menu");
  t.step(3);
  EXPECT_TRUE(t->exists<obj_btnParental>());
  EXPECT_TRUE(t->exists<oMenuSeriaBar>());
  EXPECT_EQ(events(t, "main_menu"), std::vector<std::string>{ev(t, "main_menu", {"enter"})});
  EXPECT_TRUE(events(t, "custom_events").empty());
  EXPECT_FALSE(t->audio().pausedAll()) << "the menu has its sound again";
}

TEST(AgeGateWatcher, ARequestOnTheMenuOpensTheGateAFrameLaterAndOnlyOnce) {
  TestGame t;
  bootToMenu(t);
  // The daily bonus window is open on the menu (a later launch: the first keeps it for the prize
  // screen).
  t.g().setting["run"] = 2;
  const float half = t->roomDef(t->room()).width / 2.0f;
  t->create<obj_dailyBonus>(half, half, 0).onActivated();
  t.step();
  ASSERT_TRUE(t->exists<obj_dailyBonusWindow>());
  ads(t).requestAge();
  EXPECT_EQ(t->roomName(), "rm_menu");
  t.step();
  EXPECT_EQ(t->roomName(), "rm_age_input");
  EXPECT_FALSE(t->exists<obj_dailyBonus>()) << "the menu's windows end with the room";
  EXPECT_FALSE(t->exists<obj_dailyBonusWindow>());
  EXPECT_FALSE(t->exists<obj_btnParental>());

  chooseFirst(t, 13);
  confirm(t);
  t.step(2);
  ASSERT_EQ(t->roomName(), "rm_menu");
  EXPECT_TRUE(t->exists<obj_btnParental>());

  // A second request in the same run: no second gate, neither now nor on the next visit.
  ads(t).requestAge();
  t.step(3 * engine::kRoomSpeed);
  EXPECT_EQ(t->roomName(), "rm_menu");
  EXPECT_EQ(t.g().show_age_window, 2);
  t->room_goto(t->roomId("rm_menu"));
  t.step(2);
  EXPECT_EQ(t->roomName(), "rm_menu");
  EXPECT_TRUE(t->exists<obj_btnParental>());
  EXPECT_EQ(agesHandedOver(t), (std::vector<std::string>{"13"}));
}

TEST(AgeGateWatcher, AGateLostToAnotherChangeOfTheSameFrameIsNotLost) {
  TestGame t;
  bootToMenu(t);
  std::vector<std::string> log;
  Witness& w = t->create<Witness>(0, 0, 0, &log);
  // The poll asks for the gate in the frame's alarms; a menu button's action, in the step of the
  // same frame, asks for the parental panel, and its change wins.
  ads(t).requestAge();
  w.hook = [&] { room_goto_ext(t.game(), "rm_parental", kEffectCrossFade, true); };
  t->console().clear();
  t.step();
  EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res"}));
  EXPECT_EQ(t.g().show_age_window, 1) << "the request is held again";
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_parental"; }, 30));
  t.step(3 * engine::kRoomSpeed);
  EXPECT_EQ(t->roomName(), "rm_parental");

  // The next menu visit opens the gate.
  t->console().clear();
  room_goto_ext(t.game(), "rm_menu", kEffectCrossFade, true);
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_age_input"; }, 30));
  EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", "rm_menu", "rm_age_input"}));
  EXPECT_EQ(t.g().show_age_window, 2);
}

TEST(AgeGateConsent, ReportedOncePerInstallation) {
  // What "consent_info" held before the launch → whether the value is reported.
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool reported;
  };
  const Case cases[] = {
      {"missing", std::nullopt, true},
      {"0", "[consent]\ninit=0\n", true},
      {"1", "[consent]\ninit=1\n", false},
      {"garbage", "\x01\x7f[[consent\ninit=yes\n=;;\n", true},
      {"another key only", "[consent]\nother=1\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    ads(t).script().consentValue = 7;
    if (c.file) {
      ASSERT_TRUE(t->files().writeText(kConsentInfoFile, *c.file));
    }
    bootToMenu(t);
    ads(t).announceConsent();
    ads(t).announceConsent();
    t.step(2);
    const std::vector<std::string> once{"ads_counter:{\"consent\":\"7\"}"};
    EXPECT_EQ(events(t, "ads_counter"), c.reported ? once : std::vector<std::string>{});
    const engine::IniFile ini = engine::IniFile::load(t->files(), kConsentInfoFile);
    EXPECT_EQ(ini.readReal("consent", "init", 0), 1);
    EXPECT_EQ(t->roomName(), "rm_menu") << "the consent report opens no gate";
  }
}

TEST(AgeGateConsent, NoneOnALaterLaunch) {
  testing_support::TempDir kept;
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    TestGame t;
    const auto file = t.saveDir().path() / kConsentInfoFile;
    if (launch == 2) std::filesystem::copy_file(kept.path() / kConsentInfoFile, file);
    bootToMenu(t);
    ads(t).announceConsent();
    t.step(2);
    EXPECT_EQ(events(t, "ads_counter").size(), launch == 1 ? 1u : 0u);
    std::filesystem::copy_file(file, kept.path() / kConsentInfoFile,
                               std::filesystem::copy_options::overwrite_existing);
  }
}
