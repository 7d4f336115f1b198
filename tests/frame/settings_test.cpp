// The settings and bookkeeping files across launches: fresh install, version changes, files of
// older versions, damaged files; and the daily rule of the free coins.
#include <gtest/gtest.h>

#include "engine/data/protected_map.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/settings/scr_rate.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

// A map that cannot be loaded comes back as a null value, so a plain comparison in a test fails
// instead of reading an empty optional.
nlohmann::json loadMap(TestGame& t, std::string_view file) {
  auto m = engine::ProtectedMap::load(t->files(), file);
  return m ? *m : nlohmann::json();
}

// Each case prepares its own save area, then calls get_setting twice as two launches in a row. The
// first call is checked in memory and in both saved files, the second for what must change and
// what must stay.
TEST(GetSetting, Scenarios) {
  struct Case {
    const char* name;
    // An empty optional writes no file, which is how a fresh install is set up.
    std::optional<nlohmann::json> setting;  // "setting.json" before the launch
    std::optional<nlohmann::json> metrica;  // "metrica.json" before the launch
    // Written as plain text, past ProtectedMap::save, so that the loader meets text that save did
    // not make.
    const char* rawSetting;                 // or a damaged text in its place
    // The count after the first launch is the stored one plus one: 4 gives 5. With no usable
    // settings file it is 1.
    int runCount;
    bool afterUpdate;
    const char* lang;
    const char* inst;
    const char* session;
  };
  // Holds the full set of default keys, so the older version number is what makes this launch
  // count as one after an update.
  nlohmann::json older = defaultSettingMap();
  older["lastVersion"] = "1.5.2";
  older["run"] = 4;
  older["lang"] = "ru";
  // A settings file without a version also counts as coming from an older version: afterUpdate is
  // expected true, and the stored 2 becomes 3.
  nlohmann::json noVersion = defaultSettingMap();
  noVersion.erase("lastVersion");
  noVersion["run"] = 2;
  // Carries the current version but lacks keys such as "shopInitTimer". The launch must add them
  // without taking this for an update, so afterUpdate stays false.
  nlohmann::json early = {{"remote_group", 0}, {"rate", 1},  {"music", 0},
                          {"sound", 1},        {"lang", "de"}, {"run", 7},
                          {"tutorComplete", 1}, {"lastVersion", "1.6.6"}};
  nlohmann::json current = defaultSettingMap();
  current["run"] = 9;
  current["lang"] = "fr";
  // An older version here turns the marker from "inst" into "reinst". It does not set
  // startAfterUpdate, because the settings map beside it has the current version.
  const nlohmann::json oldMetrica = {{"version", "1.4.0"}, {"inst/reinst", "inst"}};
  const nlohmann::json reinst = {{"version", "1.6.6"}, {"inst/reinst", "reinst"}};

  const Case cases[] = {
      {"fresh install", std::nullopt, std::nullopt, nullptr, 1, false, "XX", "inst", "1st_session"},
      {"older version", older, std::nullopt, nullptr, 5, true, "ru", "inst", "all_sessions"},
      {"no version key", noVersion, std::nullopt, nullptr, 3, true, "XX", "inst", "all_sessions"},
      {"old metrica version", current, oldMetrica, nullptr, 10, false, "fr", "reinst",
       "all_sessions"},
      {"reinstall marker stays", current, reinst, nullptr, 10, false, "fr", "reinst",
       "all_sessions"},
      {"missing late keys", early, std::nullopt, nullptr, 8, false, "de", "inst", "all_sessions"},
      {"unreadable settings", std::nullopt, std::nullopt, "EKVM1 12 00000000\nnot a map\n", 1,
       false, "XX", "inst", "1st_session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    if (c.setting) {
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, *c.setting));
    }
    if (c.rawSetting) {
      ASSERT_TRUE(t->files().writeText(kSettingFile, c.rawSetting));
    }
    if (c.metrica) {
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kMetricaFile, *c.metrica));
    }

    // The harness is not started here, so this call is the first launch to be counted.
    get_setting(t.game());
    const Globals& g = t.g();
    EXPECT_EQ(g.run_count, c.runCount);
    EXPECT_EQ(g.startAfterUpdate, c.afterUpdate);
    EXPECT_EQ(g.current_mod, c.lang);

    // Read back from disk, not from the globals: get_setting itself must have saved the new count
    // and version, with no separate save call.
    const nlohmann::json setting = loadMap(t, kSettingFile);
    EXPECT_EQ(setting["run"], c.runCount);
    EXPECT_EQ(setting["lastVersion"], "1.6.6");
    for (const char* key : {"shopInitTimer", "mark_btn_shop", "no_more_items",
                            "can_take_free_money", "last_date_take_free_money"})
      EXPECT_TRUE(setting.contains(key)) << key;
    const nlohmann::json metrica = loadMap(t, kMetricaFile);
    EXPECT_EQ(metrica["inst/reinst"], c.inst);
    EXPECT_EQ(metrica["version"], "1.6.6");
    EXPECT_EQ(metrica["session"], c.session);
    // True for a launch count of 1 alone, which also covers the unreadable settings file, since
    // its count starts over.
    EXPECT_EQ(metrica["langSelectFirstEnter"], c.runCount == 1);
    EXPECT_EQ(metrica["mainMenuFirstTap"], false);

    // The next launch: the update is over, the install marker stays.
    get_setting(t.game());
    // The first call stored the current version, so the flag must be put back to false here and
    // not merely left unset.
    EXPECT_FALSE(t.g().startAfterUpdate);
    EXPECT_EQ(t.g().run_count, c.runCount + 1);
    EXPECT_EQ(loadMap(t, kMetricaFile)["inst/reinst"], c.inst);
  }
}

TEST(GetSetting, FreshInstallWritesAllDefaults) {
  TestGame t;
  get_setting(t.game());
  // The whole map is compared, so a key missing from the file or one too many fails the test. Only
  // "run" differs from the defaults.
  nlohmann::json expected = defaultSettingMap();
  expected["run"] = 1;
  EXPECT_EQ(loadMap(t, kSettingFile), expected);
  EXPECT_TRUE(t.g().music);
  EXPECT_TRUE(t.g().sound);
  EXPECT_TRUE(t.g().showTutor);
  EXPECT_EQ(loadMap(t, kUpdFile), defaultUpdMap());
}

TEST(GetSetting, OlderFileKeepsItsValuesAndGainsLateKeys) {
  TestGame t;
  // The switches are off and the tutorial is complete, the opposite of a fresh install, so a value
  // replaced by its default would show.
  const nlohmann::json early = {{"remote_group", 3}, {"rate", 1},   {"music", 0},
                                {"sound", 0},        {"lang", "es"}, {"run", 2},
                                {"tutorComplete", 1}, {"lastVersion", "1.6.6"}};
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, early));
  get_setting(t.game());
  EXPECT_FALSE(t.g().music);
  EXPECT_FALSE(t.g().sound);
  EXPECT_FALSE(t.g().showTutor);
  const nlohmann::json s = loadMap(t, kSettingFile);
  EXPECT_EQ(s["remote_group"], 3);
  EXPECT_EQ(s["rate"], 1);
  // Late keys get their defaults; -1 is the date that the free coins take as never taken.
  EXPECT_EQ(s["shopInitTimer"], false);
  EXPECT_EQ(s["last_date_take_free_money"], -1);
}

// rfind with position 0 can match only at the start of the line, and the comparison adds 1 or 0 to
// the count.
int linesStartingWith(TestGame& t, const std::string& start) {
  int n = 0;
  for (const std::string& l : t->console().lines()) n += l.rfind(start, 0) == 0;
  return n;
}

// Each of the three files, damaged or unreadable, is kept aside as "<file>.bad" and told once;
// the game goes on with a new file of defaults.
TEST(GetSetting, DamagedOrUnreadableFilesAreKeptAsideAndReported) {
  struct Case {
    std::string_view file;
    bool folder;  // a folder stands where the file should be (it cannot be read as one)
  };
  const Case cases[] = {{kSettingFile, false}, {kSettingFile, true}, {kUpdFile, false},
                        {kUpdFile, true},      {kMetricaFile, false}, {kMetricaFile, true}};
  for (const Case& c : cases) {
    const std::string file(c.file), bad = file + ".bad";
    SCOPED_TRACE(file + (c.folder ? " (a folder)" : " (damaged)"));
    TestGame t;
    if (c.folder) {
      // Writing a file below the name makes a folder of that name, which can then not be read as a
      // file.
      ASSERT_TRUE(t->files().writeText(file + "/inside", "kept"));
    } else {
      ASSERT_TRUE(t->files().writeText(file, "garbage"));
    }
    get_setting(t.game());
    if (c.folder) {
      // The folder is moved as a whole, so the file inside it must turn up under the new name.
      EXPECT_EQ(t.readSaved(bad + "/inside"), std::optional<std::string>("kept"));
    } else {
      EXPECT_EQ(t.readSaved(bad), std::optional<std::string>("garbage"));
    }
    EXPECT_TRUE(engine::ProtectedMap::load(t->files(), file).has_value()) << "a new file";
    // Holds for each of the files: either the settings were the damaged one, or they were never
    // there, and both start the count at 1.
    EXPECT_EQ(loadMap(t, kSettingFile)["run"], 1);
    EXPECT_EQ(linesStartingWith(t, "settings: " + file + " could not be read; kept aside as " + bad), 1);
    // This wider prefix also matches the line counted just before, so 1 in total means that no
    // second message was written.
    EXPECT_EQ(linesStartingWith(t, "settings: "), 1) << "nothing else to report";
  }
}

// A bookkeeping file that reads well but holds values no save writes: one console line, the file
// as it was kept as "<file>.bad", the values put back to their defaults and the rest kept.
TEST(GetSetting, ValuesNoSaveWritesAreReportedAndKeptAside) {
  struct Case {
    const char* name;
    std::string_view file;
    // Laid key by key over a sound map, so that a single bad value is the only reason for a
    // report.
    nlohmann::json values;  // over a sound map of the file
    bool damaged;
  };
  const nlohmann::json flex = engine::dateCreate(2026, 6, 1, 8, 0, 0);
  const Case cases[] = {
      {"upd.map as the game writes it", kUpdFile, {{"flexible_start", 3}, {"last_showFlex", flex}}, false},
      {"a count as text", kUpdFile, {{"flexible_start", "3"}}, true},
      {"a count of 1e30", kUpdFile, {{"flexible_start", 1e30}}, true},
      {"a negative count", kUpdFile, {{"flexible_start", -2}}, true},
      {"a flag of 7", kUpdFile, {{"immediate_start", 7}}, true},
      {"a date-time as a list", kUpdFile, {{"last_showFlex", {1, 2}}}, true},
      {"a date-time of 1e300", kUpdFile, {{"last_showFlex", 1e300}}, true},
      {"metrica.json as the game writes it", kMetricaFile, {{"inst/reinst", "reinst"}}, false},
      {"an install marker that is neither", kMetricaFile, {{"inst/reinst", "x"}}, true},
      {"an install marker as a number", kMetricaFile, {{"inst/reinst", 1}}, true},
      {"a version as a number", kMetricaFile, {{"version", 166}}, true},
      {"a session as a truth", kMetricaFile, {{"session", true}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    const std::string file(c.file), bad = file + ".bad";
    // No settings file is written in any case, so this is a first launch and the session is
    // expected to be "1st_session" further down.
    nlohmann::json map = c.file == kUpdFile
                             ? defaultUpdMap()
                             : nlohmann::json{{"version", "1.6.6"}, {"inst/reinst", "inst"},
                                              {"session", "1st_session"}, {"langSelectFirstEnter", true},
                                              {"mainMenuFirstTap", false}};
    for (const auto& [key, value] : c.values.items()) map[key] = value;
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), file, map));
    // The text as stored, taken before the launch, since the file kept aside must match it exactly
    // and not be a map saved anew.
    const std::optional<std::string> before = t.readSaved(file);
    get_setting(t.game());
    EXPECT_EQ(linesStartingWith(t, "settings: " + file + " holds "), c.damaged ? 1 : 0);
    EXPECT_EQ(t.readSaved(bad), c.damaged ? before : std::nullopt);
    const nlohmann::json saved = loadMap(t, file);
    if (c.file == kUpdFile) {
      EXPECT_EQ(saved, t.g().updMap);
      const nlohmann::json defaults = defaultUpdMap();
      for (const char* key : {"flexible_start", "last_showFlex"}) {
        // A sound value must survive and a damaged one fall back to its default: a count of 3
        // stays 3, the text "3" does not. The contains check comes first because a constant map
        // must not be indexed with a key it lacks.
        const nlohmann::json& expected = c.values.contains(key) && !c.damaged ? c.values[key] : defaults[key];
        EXPECT_EQ(saved[key], expected) << key;
      }
      // Zero in the sound cases too, as this count starts again with each launch; the flag of 7
      // ends here as well.
      EXPECT_EQ(saved["immediate_start"], 0);
    } else {
      EXPECT_EQ(saved, t.g().metrica);
      EXPECT_EQ(saved["version"], "1.6.6");
      // "reinst" is expected in two cases: the map already said so, or its version was the number
      // 166, which does not pass for the current version. A bad marker such as "x" goes back to
      // "inst".
      EXPECT_EQ(saved["inst/reinst"], c.values.value("inst/reinst", nlohmann::json()) == "reinst" ? "reinst"
                : c.values.contains("version")                                           ? "reinst"
                                                                                         : "inst");
      EXPECT_EQ(saved["session"], "1st_session");
    }
  }
}

// A file that can be neither read nor moved aside is left as it is for the whole run.
TEST(GetSetting, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
  for (std::string_view file : {kSettingFile, kUpdFile, kMetricaFile}) {
    const std::string name(file);
    SCOPED_TRACE(name);
    TestGame t;
    ASSERT_TRUE(t->files().writeText(file, "garbage"));
    // A folder with a file in it takes the name, so the damaged file cannot be renamed to it.
    ASSERT_TRUE(t->files().writeText(name + ".bad/keep", "x"));  // in the way of "<file>.bad"
    get_setting(t.game());
    // The second launch must neither overwrite the file nor repeat the message, which is counted
    // once over both.
    get_setting(t.game());
    EXPECT_EQ(t.readSaved(file), std::optional<std::string>("garbage"));
    EXPECT_EQ(linesStartingWith(t, "settings: " + name + " could not be read nor kept aside"), 1);
    EXPECT_FALSE(saveMapFile(t.game(), file, nlohmann::json::object()));
    // This save writes setting.json, so it is refused only when that is the blocked file; with
    // either of the others blocked it must still succeed.
    EXPECT_EQ(saveSettingMap(t.game()), file != kSettingFile);
    EXPECT_EQ(t.readSaved(file), std::optional<std::string>("garbage"));
  }
}

// The stored launch count is used only when it is one a launch could have left; any other is
// kept aside with its file and the count goes on as after one launch.
TEST(GetSetting, LaunchCountOutOfRangeIsKeptAside) {
  struct Case {
    nlohmann::json run;
    int runCount;  // of this launch
    bool keptAside;
  };
  // The limit lies between 1000000000 and 1000000001. The first is stored by the launch from
  // 999999999 and accepted by the second launch below, the other is refused. A refused value
  // counts as 1, so this launch is number 2.
  const Case cases[] = {
      {0, 1, false},           {41, 42, false},           {999999999, 1000000000, false},
      {2147483647, 2, true},   {1e308, 2, true},          {-5, 2, true},
      {"abc", 2, true},        {3.5, 2, true},            {1000000001, 2, true},
      {nullptr, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.dump());
    TestGame t;
    nlohmann::json setting = defaultSettingMap();
    setting["run"] = c.run;
    setting["lang"] = "ru";
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, setting));
    const std::optional<std::string> before = t.readSaved(kSettingFile);
    get_setting(t.game());
    EXPECT_EQ(t.g().run_count, c.runCount);
    EXPECT_EQ(t.g().current_mod, "ru") << "the other settings stay";
    const nlohmann::json saved = loadMap(t, kSettingFile);
    EXPECT_EQ(saved["run"], c.runCount);
    EXPECT_EQ(saved["lang"], "ru");
    EXPECT_EQ(t.readSaved(std::string(kSettingFile) + ".bad"), c.keptAside ? before : std::nullopt);
    EXPECT_EQ(linesStartingWith(t, "settings: setting.json holds the launch count"),
              c.keptAside ? 1 : 0);
    // Shows that the repaired file is sound: a refused -5 gave 2, and this launch reads that 2 and
    // makes it 3.
    get_setting(t.game());
    EXPECT_EQ(t.g().run_count, c.runCount + 1) << "and goes on counting";
  }
}

// Both prompt counts are stored above zero. The launch resets the immediate one in memory and on
// disk and leaves the flexible one at 2.
TEST(GetSetting, ImmediateUpdatePromptCountsOnlyWithinARun) {
  TestGame t;
  nlohmann::json upd = defaultUpdMap();
  upd["immediate_start"] = 1;
  upd["flexible_start"] = 2;
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kUpdFile, upd));
  get_setting(t.game());
  EXPECT_EQ(t.g().updMap["immediate_start"], 0);
  EXPECT_EQ(t.g().updMap["flexible_start"], 2);
  EXPECT_EQ(loadMap(t, kUpdFile)["immediate_start"], 0);
}

TEST(GetSetting, SettingsSaveStoresTheSwitchesAndLanguage) {
  TestGame t;
  get_setting(t.game());
  // Changed only in the globals, so saveSettings has to carry them into the map before it writes
  // the file.
  t.g().music = false;
  t.g().current_mod = "pt";
  ASSERT_TRUE(saveSettings(t.game()));
  const nlohmann::json s = loadMap(t, kSettingFile);
  EXPECT_EQ(s["music"], 0);
  EXPECT_EQ(s["sound"], 1);
  EXPECT_EQ(s["lang"], "pt");
  // Saving is not a launch, so the count stays at 1.
  EXPECT_EQ(s["run"], 1);
}

TEST(FreeMoney, OncePerCalendarDay) {
  struct Case {
    const char* name;
    double last;
    bool due;
  };
  const double now = engine::dateCreate(2026, 6, 15, 12, 0, 0);
  // The full calendar date decides, not the hours passed: 23:00 the day before is only 13 hours
  // back and yet due. The same day number in another month or year is due too, and a time later
  // than now on the same day is not.
  const Case cases[] = {
      {"never taken", -1, true},
      {"same day, another hour", engine::dateCreate(2026, 6, 15, 0, 5, 0), false},
      {"same day, later hour", engine::dateCreate(2026, 6, 15, 23, 59, 0), false},
      {"the day before", engine::dateCreate(2026, 6, 14, 23, 0, 0), true},
      {"same day of another month", engine::dateCreate(2026, 5, 15, 12, 0, 0), true},
      {"same date a year ago", engine::dateCreate(2025, 6, 15, 12, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.clock().set(now);
    get_setting(t.game());
    // Set after get_setting, which fills this map from the save area; the rule reads the map in
    // memory, so no save is needed.
    t.g().setting["last_date_take_free_money"] = c.last;
    EXPECT_EQ(is_time_for_free_money(t.game()), c.due);
  }
}

TEST(Rating, OpensTheStorePageAndRemembersIt) {
  struct Case {
    engine::OsType os;
    std::string url;
  };
  // The desktop shares the Android address, built from the package name; only iOS has a page of
  // its own.
  const Case cases[] = {
      {engine::OsType::Android, "market://details?id=" + std::string(kAppPackageName)},
      {engine::OsType::Desktop, "market://details?id=" + std::string(kAppPackageName)},
      {engine::OsType::Ios, std::string(kIosStorePage)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::osTypeName(c.os)));
    testing_support::HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    get_setting(t.game());
    scr_rate(t.game());
    // A cast to a reference throws if the harness uses another kind of opener, so the test cannot
    // go on with a wrong one.
    auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(t->urlOpener());
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(opener.urls(), std::vector<std::string>{c.url});
    // Read from the file, so the rating must have been saved at once and not just noted in memory.
    EXPECT_EQ(loadMap(t, kSettingFile)["rate"], 1);
  }
}

}  // namespace
