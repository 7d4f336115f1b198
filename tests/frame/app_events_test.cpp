// The application-events service: asynchronous reports of the platform extensions.
#include <gtest/gtest.h>

#include "engine/data/protected_map.hpp"
#include "engine/gfx/text.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

// A game in an empty room with the service running and a known update map. The map is set after
// the service is created, so the cases start from these values whatever creation left there.
// Starting flexible_start at 2 keeps a count up (3) and a reset (0) distinguishable from no
// change.
struct AppEventsGame {
  TestGame t;
  const nlohmann::json initial = {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}};
  AppEventsGame() {
    t->addRoom({"tr_blank", 575, 1024, nullptr});
    t.startAt("tr_blank");
    t->create<oAppEvents>(0, 0, -200);
    t.g().updMap = initial;
  }
  // Empty as long as no report has saved the map; the fixture sets it in memory only, so a file
  // proves that the report wrote it.
  std::optional<nlohmann::json> savedUpd() {
    return engine::ProtectedMap::load(t->files(), kUpdFile);
  }
};

TEST(AppEvents, ReportsFromTheSimulatedExtensions) {
  // The harness clock stands at this moment, so a report that stamps the current time must give
  // exactly this value.
  const double now = engine::dateCreate(2026, 6, 15, 12, 0, 0);
  const double lastVer = engine::dateCreate(2001, 6, 12, 10, 49, 15);
  struct Case {
    const char* what;
    std::function<void(Game&)> report;
    nlohmann::json upd;  // updMap afterwards
    bool saved;
    bool remoteInit;
    const char* line;  // console line, or nullptr
  };
  // Each case lists the whole map afterwards, so a report that touches a wrong key fails too.
  // Closing the flexible prompt counts 2 up to 3, stamps the time and saves; closing the immediate
  // one sets its flag in memory without saving.
  const Case cases[] = {
      {"resume", [](Game& g) { dynamic_cast<engine::SimulatedAppLifecycle&>(g.lifecycle()).resume(); },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, false,
       "resume social"},
      {"immediate prompt closed",
       [](Game& g) { dynamic_cast<engine::SimulatedUpdatePrompt&>(g.updatePrompt()).reportImmediateClose(); },
       {{"flexible_start", 2}, {"immediate_start", 1}, {"last_showFlex", 100.0}}, false, false, nullptr},
      {"flexible prompt closed",
       [](Game& g) { dynamic_cast<engine::SimulatedUpdatePrompt&>(g.updatePrompt()).reportFlexibleClose(); },
       {{"flexible_start", 3}, {"immediate_start", 0}, {"last_showFlex", now}}, true, false, nullptr},
      {"last version",
       [](Game& g) { dynamic_cast<engine::SimulatedUpdatePrompt&>(g.updatePrompt()).reportLastVersion(); },
       {{"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", lastVer}}, true, false,
       "last version!"},
      {"unknown update event",
       [](Game& g) { g.postAsync({{"id", "Update"}, {"event", "Other"}}); },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, false, nullptr},
      {"remote config fetched",
       [](Game& g) {
         auto& rc = dynamic_cast<engine::SimulatedRemoteConfig&>(g.remoteConfig());
         // No waiting frames, set before the fetch, so that the answer is already there for the
         // single step the loop below runs.
         rc.setAnswerFrames(0);
         rc.fetch();
       },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, true, nullptr},
      {"remote config failed",
       [](Game& g) {
         auto& rc = dynamic_cast<engine::SimulatedRemoteConfig&>(g.remoteConfig());
         // A failed fetch still answers, unlike the case with nullopt below, which stays silent.
         // Neither may set remote_init.
         rc.setFetchResult(false);
         rc.setAnswerFrames(0);
         rc.fetch();
       },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, false, nullptr},
      {"remote config never answers",
       [](Game& g) {
         auto& rc = dynamic_cast<engine::SimulatedRemoteConfig&>(g.remoteConfig());
         rc.setFetchResult(std::nullopt);
         rc.fetch();
       },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, false, nullptr},
      {"a report without an id", [](Game& g) { g.postAsync({{"event", "Last_ver"}}); },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, since both the map and the saved file would carry over.
    AppEventsGame ag;
    c.report(ag.t.game());
    // Reporting only queues the event. The map must still be untouched here, and one step is then
    // enough to handle it.
    EXPECT_EQ(ag.t.g().updMap, ag.initial) << "reports wait for the next frame";
    ag.t.step();
    EXPECT_EQ(ag.t.g().updMap, c.upd);
    const auto saved = ag.savedUpd();
    EXPECT_EQ(saved.has_value(), c.saved);
    // Both conditions are needed: if the file is missing although expected, the check above has
    // already failed and the empty optional must not be read.
    if (saved && c.saved) {
      EXPECT_EQ(*saved, c.upd);
    }
    EXPECT_EQ(ag.t.g().remote_init, c.remoteInit);
    if (c.line) {
      EXPECT_TRUE(ag.t.logged(c.line));
    }
  }
}

TEST(AppEvents, CreationPerSystemAndAdsFlag) {
  const double today = engine::dateCreate(2026, 6, 15, 8, 0, 0);
  // Only 13 hours before the harness clock's noon, yet on another calendar day: the case using it
  // shows that 24 hours need not pass before the money is free again.
  const double yesterday = engine::dateCreate(2026, 6, 14, 23, 0, 0);
  struct Case {
    engine::OsType os;
    int ad;
    double lastFreeMoney;
    const char* font;  // the font name the text service was given
    bool freeMoney;    // "can_take_free_money" set and saved
  };
  // The font follows the system alone, whatever the ads flag. The free money needs ad 0 and a last
  // date that is not today; -1 counts as never taken, but with ad 1 even that gives nothing.
  const Case cases[] = {
      {engine::OsType::Android, 1, -1, "Roboto", false},
      {engine::OsType::Desktop, 1, -1, "", false},
      {engine::OsType::Ios, 1, -1, "", false},
      {engine::OsType::Android, 0, -1, "Roboto", true},
      {engine::OsType::Desktop, 0, yesterday, "", true},
      {engine::OsType::Desktop, 0, today, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.os) << " ad " << c.ad << " last "
                                    << c.lastFreeMoney);
    HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    t.g().ad = c.ad;
    t.g().setting = {{"can_take_free_money", false}, {"last_date_take_free_money", c.lastFreeMoney}};
    // A real room is put in first, so that the reset to kNoRoom can be seen.
    t.g().room_pre = t->roomId("rm_menu");
    // No step follows, so everything checked below is done by the creation itself.
    t->create<oAppEvents>(0, 0, -200);
    EXPECT_EQ(t.g().room_pre, engine::kNoRoom);
    EXPECT_EQ(textRenderer(t.game()).platformFont(), c.font);
    EXPECT_EQ(t.g().setting["can_take_free_money"], c.freeMoney);
    const auto saved = engine::ProtectedMap::load(t->files(), kSettingFile);
    // The settings file appears only when the flag was turned on; otherwise creation leaves the
    // disk alone.
    EXPECT_EQ(saved.has_value(), c.freeMoney);
    if (saved && c.freeMoney) {
      EXPECT_EQ((*saved)["can_take_free_money"], true);
    }
  }
}

}  // namespace
