// The logo screen's start-up sequence per system, frame by frame: when the services are made and
// in which order, how long each wait lasts, and which room the game leaves for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/protected_map.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/startup/obj_start.hpp"
#include "gates/age/obj_age_input_controller.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

constexpr int kLogoLength = 12;  // frames of the test logo at speed 1

// A logo of `frames` frames that advances one frame per game frame.
void setLogoLength(TestGame& t, int frames) {
  obj_start* s = t.find<obj_start>();
  ASSERT_NE(s, nullptr);
  s->sprite_index = t->sprites().fromImages(std::vector<engine::Image>(frames, engine::Image(4, 4)),
                                            2, 2, 1);
  s->image_index = 0;
}

// The persistent objects in creation order (not the relays of a room change under way).
std::vector<std::string> persistentOrder(TestGame& t) {
  std::vector<std::string> names;
  t->forEach<engine::Instance>([&](engine::Instance& i) {
    const std::string name = i.objectName();
    if (i.persistent && name != "obj_free_res" && name != "obj_swap_room") names.push_back(name);
  });
  return names;
}

// The first room entered after the logo room, passing over the purge room.
std::string roomAfterStart(TestGame& t) {
  bool afterStart = false;
  for (const std::string& line : t->console().lines()) {
    if (line.rfind("room: ", 0) != 0) continue;
    const std::string room = line.substr(6);
    if (room == "rm_start") {
      afterStart = true;
    } else if (afterStart && room != "rm_free_res") {
      return room;
    }
  }
  return "";
}

int countLines(TestGame& t, const std::string& line) {
  int n = 0;
  for (const std::string& l : t->console().lines()) n += l == line;
  return n;
}

struct Timeline {
  int services = -1;  // frame in which the services were made (0 = the start itself)
  int ads = -1;       // frame in which the advertising service was made
  int left = -1;      // frame after which the logo room was gone
  std::vector<std::string> order;
  std::string next;
};

struct Script {
  int copyAt = -1;     // the asset copy is reported in this frame (-1: never posted by the test)
  int copyAgainAt = -1;
  int remoteAt = -1;   // remote configuration reports ready in this frame
  bool keepSimulatedCopy = false;
  // The platform's own (simulated) remote configuration answers the start-up's fetch; else it
  // never answers and only remoteAt reports.
  bool keepSimulatedRemote = false;
  int logo = kLogoLength;
};

Timeline runStart(TestGame& t, const Script& s, int maxFrames = 600) {
  if (!s.keepSimulatedCopy) t->assetCopy.reset();
  if (!s.keepSimulatedRemote)
    dynamic_cast<engine::SimulatedRemoteConfig&>(t->remoteConfig()).setFetchResult(std::nullopt);
  Timeline tl;
  t.start();
  setLogoLength(t, s.logo);
  auto observe = [&](int frame) {
    if (tl.services < 0 && t->exists<oAppEvents>()) tl.services = frame;
    if (tl.ads < 0 && t->exists<mediationIronSource>()) tl.ads = frame;
    if (tl.left < 0 && t->roomName() != "rm_start") {
      tl.left = frame;
      tl.order = persistentOrder(t);
    }
  };
  observe(0);
  for (int f = 1; f <= maxFrames && tl.left < 0; ++f) {
    if (f == s.copyAt || f == s.copyAgainAt) t.postAsync({{"id", "assets_copy"}});
    if (f == s.remoteAt) t.postAsync({{"id", "remote_config"}, {"fetch", 1}});
    t.step();
    observe(f);
  }
  t.stepUntil([&] { return !roomAfterStart(t).empty(); }, 10);
  tl.next = roomAfterStart(t);
  return tl;
}

const std::vector<std::string> kServicesOrder = {"oAppEvents", "obj_mtPool", "obj_bg",
                                                 "oLikesThingsController",
                                                 "obj_persistent_debuger"};

TEST(StartUp, SequencePerSystem) {
  struct Case {
    const char* name;
    engine::OsType os;
    bool firstStart;  // no "first_start.txt" yet
    Script script;
    int services, ads, left;
    int finalWait;  // the armed final wait, as logged
  };
  const int L = kLogoLength;
  // Waits are counted in alarm phases. A wait armed by the copy report (the asynchronous phase,
  // which comes before the frame's alarms) has that same frame's alarm phase as its first.
  const Case cases[] = {
      // Desktop: everything in the creation event, away on the next frame.
      {"desktop", engine::OsType::Desktop, true, {}, 0, 0, 1, 10},
      // First Android start: 3 s and 3 s.
      {"android first, copy before logo end", engine::OsType::Android, true, {.copyAt = 5}, L,
       L + 180, L + 360, 180},
      {"android first, copy after logo end", engine::OsType::Android, true, {.copyAt = 40}, 40,
       219, 399, 180},
      // Remote configuration ready during the first wait: the final wait is 10 frames, cut to
      // one frame by the logo's draw rule.
      {"android first, remote ready early", engine::OsType::Android, true,
       {.copyAt = 5, .remoteAt = 100}, L, L + 180, L + 181, 10},
      // Ready during the final wait: cut to one frame at once.
      {"android first, remote ready late", engine::OsType::Android, true,
       {.copyAt = 5, .remoteAt = 250}, L, L + 180, 251, 180},
      // A report before the app-events object exists is not seen: the full wait.
      {"android first, remote before services", engine::OsType::Android, true,
       {.copyAt = 5, .remoteAt = 3}, L, L + 180, L + 360, 180},
      // Later Android starts: 10 and 10 frames.
      {"android later, copy before logo end", engine::OsType::Android, false, {.copyAt = 5}, L,
       L + 10, L + 20, 10},
      {"android later, copy after logo end", engine::OsType::Android, false, {.copyAt = 40}, 40,
       49, 59, 10},
      {"android later, remote ready", engine::OsType::Android, false,
       {.copyAt = 5, .remoteAt = 15}, L, L + 10, L + 11, 10},
      // The platform's own (simulated) copy reports 45 frames after start-up.
      {"android later, simulated copy", engine::OsType::Android, false,
       {.keepSimulatedCopy = true}, 46, 55, 65, 10},
      // The platform's own copy and remote configuration, on the first start: the fetch of the
      // start-up answers during the first wait, so the final wait is armed short and cut to one
      // frame by the draw rule.
      {"android first, simulated copy and remote configuration", engine::OsType::Android, true,
       {.keepSimulatedCopy = true, .keepSimulatedRemote = true}, 46, 225, 226, 10},
      // Other phones: no copy to wait for.
      {"ios", engine::OsType::Ios, true, {}, L, L + 10, L + 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    if (!c.firstStart) {
      ASSERT_TRUE(t->files().writeText(kFirstStartMarker, "kek"));
    }
    const Timeline tl = runStart(t, c.script);
    EXPECT_EQ(tl.services, c.services);
    EXPECT_EQ(tl.ads, c.ads);
    EXPECT_EQ(tl.left, c.left);
    EXPECT_EQ(tl.next, "rm_menu");
    // Services in their order; on the desktop before the age-gate watcher, elsewhere after it.
    std::vector<std::string> expected = kServicesOrder;
    if (c.os == engine::OsType::Desktop) {
      expected.push_back("mediationIronSource");
      expected.push_back("obj_age_input_controller");
    } else {
      expected.insert(expected.begin(), "obj_age_input_controller");
      expected.push_back("mediationIronSource");
    }
    EXPECT_EQ(tl.order, expected);
    EXPECT_EQ(t->count<oAppEvents>(), 1u);
    EXPECT_EQ(t->count<mediationIronSource>(), 1u);
    EXPECT_FALSE(t->exists<obj_start>()) << "the start object ends with its room";
    if (c.os == engine::OsType::Android) {
      EXPECT_EQ(t.readSaved(kFirstStartMarker), std::optional<std::string>("kek"));
    }
    EXPECT_EQ(dynamic_cast<engine::SimulatedRemoteConfig&>(t->remoteConfig()).fetchCount(), 1)
        << "start-up fetches the remote configuration";
    EXPECT_TRUE(t.logged("start: goto next time out = " + std::to_string(c.finalWait)));
  }
}

TEST(StartUp, ServicesAreMadeOnceHoweverTheReportsCome) {
  struct Case {
    const char* name;
    engine::OsType os;
    Script script;
  };
  const Case cases[] = {
      {"copy reported twice, before and after a one-frame logo", engine::OsType::Android,
       {.copyAt = 1, .copyAgainAt = 3, .logo = 1}},
      {"copy reported in the logo's last frame and again later", engine::OsType::Android,
       {.copyAt = kLogoLength, .copyAgainAt = kLogoLength + 2}},
      {"copy reported twice after the logo", engine::OsType::Android,
       {.copyAt = 20, .copyAgainAt = 21}},
      {"a stray copy report on another phone", engine::OsType::Ios,
       {.copyAt = kLogoLength + 1, .logo = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    const Timeline tl = runStart(t, c.script);
    EXPECT_EQ(tl.next, "rm_menu");
    EXPECT_EQ(countLines(t, "start: create objects"), 1);
    EXPECT_EQ(countLines(t, "start: create objects end"), 1);
    EXPECT_EQ(t->count<oAppEvents>(), 1u);
    EXPECT_EQ(t->count<mediationIronSource>(), 1u);
  }
}

// The start-up belongs to the run: the start room entered again reads and writes no settings,
// makes no second watcher or service, and goes on to the main menu.
TEST(StartUp, EnteringTheStartRoomAgainRepeatsNothing) {
  struct Case {
    const char* what;
    engine::OsType os;
    int reenterAt;  // frame of the re-entry; -1 = once the main menu is reached
  };
  const Case cases[] = {
      {"desktop, from the menu", engine::OsType::Desktop, -1},
      {"android, from the menu", engine::OsType::Android, -1},
      {"android, restarted during the logo", engine::OsType::Android, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    nlohmann::json setting = defaultSettingMap();
    setting["lang"] = "en";
    setting["run"] = 4;
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, setting));
    ASSERT_TRUE(t->files().writeText(kFirstStartMarker, "kek"));
    t.start();
    if (c.reenterAt < 0) {
      ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }));
    } else {
      t.step(c.reenterAt);
    }
    std::vector<std::string> written;
    // What the main menu itself saves on its entry is not the start-up's.
    t->files().setBeforeRenameHook([&](const std::filesystem::path&, const std::filesystem::path& target) {
      if (t->roomName() != "rm_menu") written.push_back(target.filename().string());
      return true;
    });
    t->room_goto(t->roomId("rm_start"));
    t.step();
    EXPECT_EQ(t->roomName(), "rm_start");
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 30));
    EXPECT_EQ(written, std::vector<std::string>{});
    EXPECT_EQ(t.g().run_count, 5);
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kSettingFile).value_or(nlohmann::json())["run"], 5);
    EXPECT_EQ(t->count<obj_age_input_controller>(), 1u);
    EXPECT_EQ(t->count<oAppEvents>(), 1u);
    EXPECT_EQ(t->count<mediationIronSource>(), 1u);
    EXPECT_EQ(countLines(t, "start: create objects"), 1);
  }
}

// The save area at start-up: the temporary files of writes cut short go, and a save area that
// takes no file is told on the console; the game starts either way.
TEST(StartUp, SweepsAndChecksTheSaveArea) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> prepare;
    const char* line;
  };
  const Case cases[] = {
      {"stale temporary files",
       [](const std::filesystem::path& save) {
         std::filesystem::create_directories(save / "SavedData");
         std::ofstream(save / (std::string(kSettingFile) + ".tmp")) << "cut short";
         std::ofstream(save / (std::string(kCoinFile) + ".tmp")) << "cut short";
       },
       "save area: removed 2 unfinished write(s)"},
      {"a file as the save area",
       [](const std::filesystem::path& save) {
         std::filesystem::remove_all(save);
         std::ofstream(save) << "not a folder";
       },
       "save area: nothing can be written in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    c.prepare(t.saveDir().path());
    runStart(t, {});
    EXPECT_TRUE(t.logged(c.line));
    EXPECT_EQ(t->roomName(), "rm_menu");
    EXPECT_FALSE(t.readSaved(std::string(kSettingFile) + ".tmp").has_value());
    EXPECT_FALSE(t.readSaved(std::string(kCoinFile) + ".tmp").has_value());
  }
}

// The way on from the logo: the language choice comes by itself only once per install.
TEST(StartUp, LanguageDecidesTheNextRoom) {
  struct Case {
    const char* saved;  // "lang" of an existing settings file; nullptr = fresh install
    const char* system;
    const char* next;
    const char* savedAfter;
  };
  const Case cases[] = {
      {nullptr, "en", "rm_menu", "en"},
      {"XX", "en", "rm_menu", "en"},
      {nullptr, "de", "rm_langSel", "en"},
      {"XX", "tr", "rm_langSel", "en"},
      {"ru", "en", "rm_menu", "ru"},
      {"ru", "de", "rm_menu", "ru"},
      {"ru", "ru", "rm_menu", "ru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved ? c.saved : "fresh") + " / " + c.system);
    HarnessOptions o;
    o.language = c.system;
    TestGame t(o);
    if (c.saved) {
      nlohmann::json setting = defaultSettingMap();
      setting["lang"] = c.saved;
      setting["run"] = 3;
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, setting));
    }
    const Timeline tl = runStart(t, {});
    EXPECT_EQ(tl.next, c.next);
    EXPECT_EQ(t.g().current_mod, c.savedAfter);
    auto saved = engine::ProtectedMap::load(t->files(), kSettingFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["lang"], c.savedAfter);
  }
}

// The tables every screen looks up.
TEST(StartUp, SeriesAndTagTables) {
  TestGame t;
  runStart(t, {});
  const Globals& g = t.g();
  EXPECT_EQ(g.menuSerias.size(), 6u);
  EXPECT_EQ(g.menuSerias.count("6"), 0u);
  EXPECT_EQ(g.menuSerias_names.size(), 7u);
  EXPECT_EQ(g.menuSerias_names.at("6"), "winter");
  EXPECT_EQ(g.menuSerias.at("1"), "jorney");
  EXPECT_EQ(g.dressupTags.size(), 16u);
  EXPECT_EQ(g.dressupTags.at("15"), "christmas");
  EXPECT_EQ(g.drpPhotoPose, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(g.levelSeria, kNone);
  EXPECT_EQ(g.helpRepeatDelay, 5 * 60) << "first launch";
  EXPECT_EQ(g.ad, 1);
}

}  // namespace
