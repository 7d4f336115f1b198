// The application-events service: asynchronous reports of the platform extensions.
#include <gtest/gtest.h>

#include "engine/data/protected_map.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

struct AppEventsGame {
  TestGame t;
  const nlohmann::json initial = {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}};
  AppEventsGame() {
    t->addRoom({"tr_blank", 575, 1024, nullptr});
    t.startAt("tr_blank");
    t->create<oAppEvents>(0, 0, -200);
    t.g().updMap = initial;
  }
  std::optional<nlohmann::json> savedUpd() {
    return engine::ProtectedMap::load(t->files(), kUpdMapFile);
  }
};

TEST(AppEvents, ReportsFromTheSimulatedExtensions) {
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
       [](Game& g) { g.remoteConfig().fetch(); },
       {{"flexible_start", 2}, {"immediate_start", 0}, {"last_showFlex", 100.0}}, false, true, nullptr},
      {"remote config failed",
       [](Game& g) {
         auto& rc = dynamic_cast<engine::SimulatedRemoteConfig&>(g.remoteConfig());
         rc.setFetchResult(false);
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
    AppEventsGame ag;
    c.report(ag.t.game());
    EXPECT_EQ(ag.t.g().updMap, ag.initial) << "reports wait for the next frame";
    ag.t.step();
    EXPECT_EQ(ag.t.g().updMap, c.upd);
    const auto saved = ag.savedUpd();
    EXPECT_EQ(saved.has_value(), c.saved);
    if (saved && c.saved) {
      EXPECT_EQ(*saved, c.upd);
    }
    EXPECT_EQ(ag.t.g().remote_init, c.remoteInit);
    if (c.line) {
      EXPECT_TRUE(ag.t.logged(c.line));
    }
  }
}

}  // namespace
