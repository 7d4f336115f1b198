// The level records at start-up: the saved file, the shipped one, and the merge after an update
// that keeps each level's `complete` and never loses the saved file before the merged one exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/startup/level_records.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TempDir;
using testing_support::TestGame;

nlohmann::json record(bool complete, const char* name) {
  return {{"index", 0}, {"complete", complete}, {"name", name}, {"tags", nlohmann::json::array()}};
}

const nlohmann::json kShipped = {{"0_0", record(false, "park")},
                                 {"0_1", record(true, "zoo")},
                                 {"1_0", record(false, "beach v2")}};

// A package holding a shipped level file (or none).
struct Package {
  TempDir dir;
  explicit Package(const std::optional<std::string>& shippedText) {
    if (!shippedText) return;
    std::filesystem::create_directories(dir.path() / "dressup");
    std::ofstream(dir.path() / "dressup/levelsData.json") << *shippedText;
  }
  HarnessOptions options() const {
    HarnessOptions o;
    o.package = dir.path();
    return o;
  }
};

// The records as the game holds them: fields a test record leaves out take a new record's values.
nlohmann::json normal(const nlohmann::json& records) { return levelsToJson(levelsFromJson(records)); }

std::optional<nlohmann::json> savedRecords(TestGame& t) {
  auto saved = t.readSavedJson(kLevelFile);
  return saved ? std::optional(normal(*saved)) : std::nullopt;
}

TEST(LevelRecords, StartUpCases) {
  nlohmann::json played = {{"0_0", record(true, "park old")},
                           {"1_0", record(true, "beach")},
                           {"9_9", record(true, "gone")}};
  nlohmann::json merged = kShipped;
  merged["0_0"]["complete"] = true;  // from the old file
  merged["1_0"]["complete"] = true;
  struct Case {
    const char* name;
    bool afterUpdate;
    std::optional<std::string> saved;  // saved file text before the start
    nlohmann::json levels;             // levelsData afterwards
    std::optional<nlohmann::json> file;  // saved file afterwards (nullopt: none)
    bool keptAside;
  };
  const Case cases[] = {
      {"same version, saved file", false, played.dump(), played, played, false},
      {"same version, no saved file", false, std::nullopt, kShipped, std::nullopt, false},
      {"same version, saved file holds no object", false, "[1, 2]", kShipped, std::nullopt, true},
      {"same version, saved file does not parse", false, "{\"0_0\": ", kShipped, std::nullopt,
       true},
      {"update keeps complete, drops keys the shipped file lacks", true, played.dump(), merged,
       merged, false},
      {"update without a saved file saves the shipped records", true, std::nullopt, kShipped,
       kShipped, false},
      {"update over a damaged saved file", true, "null", kShipped, kShipped, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package pkg(kShipped.dump());
    TestGame t(pkg.options());
    if (c.saved) {
      ASSERT_TRUE(t->files().writeText(kLevelFile, *c.saved));
    }
    t.g().startAfterUpdate = c.afterUpdate;
    loadLevelRecords(t.game());
    EXPECT_EQ(levelsToJson(t.g().levelsData), normal(c.levels));
    EXPECT_EQ(savedRecords(t), c.file ? std::optional(normal(*c.file)) : std::nullopt);
    EXPECT_EQ(t.readSaved("dressup/levelsData.json.bad").has_value(), c.keptAside);
    if (c.afterUpdate && c.saved == played.dump()) {
      EXPECT_FALSE(t.g().levelsData.contains("9_9"));
      EXPECT_TRUE(t.g().levelsData.at("0_1").complete) << "shipped value kept";
      EXPECT_EQ(t.g().levelsData.at("0_0").name, "park") << "other fields are the shipped ones";
    }
  }
}

TEST(LevelRecords, NoLevelFileAnywhereGivesNoRecords) {
  Package pkg(std::nullopt);
  TestGame t(pkg.options());
  loadLevelRecords(t.game());
  EXPECT_TRUE(t.g().levelsData.empty());
}

TEST(LevelRecords, UpdateInterruptedBeforeTheMergedFileIsWrittenKeepsTheSavedFile) {
  Package pkg(kShipped.dump());
  TestGame t(pkg.options());
  const nlohmann::json played = {{"0_0", record(true, "park")}};
  ASSERT_TRUE(t->files().writeText(kLevelFile, played.dump()));
  // The game is killed just before the merged file replaces the saved one.
  t->files().setBeforeRenameHook([](const auto&, const auto&) { return false; });
  t.g().startAfterUpdate = true;
  loadLevelRecords(t.game());
  t->files().setBeforeRenameHook(nullptr);
  EXPECT_EQ(savedRecords(t), normal(played)) << "the progress is still on disk";
  EXPECT_EQ(t.g().setting["lastVersion"], "") << "the next start merges again";

  // The next start reads the intact file.
  t.g().startAfterUpdate = false;
  loadLevelRecords(t.game());
  EXPECT_EQ(levelsToJson(t.g().levelsData), normal(played));
}

TEST(LevelRecords, UpdateWithUnreadableShippedFileKeepsTheSavedRecords) {
  Package pkg(std::string("not json"));
  TestGame t(pkg.options());
  const nlohmann::json played = {{"0_0", record(true, "park")}};
  ASSERT_TRUE(t->files().writeText(kLevelFile, played.dump()));
  t.g().startAfterUpdate = true;
  loadLevelRecords(t.game());
  EXPECT_EQ(levelsToJson(t.g().levelsData), normal(played));
  EXPECT_EQ(savedRecords(t), normal(played));
}

}  // namespace
