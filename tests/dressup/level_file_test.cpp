// The level file: every field of a level record through a save and a load, the shipped file
// read without loss, a save cut short before its rename, and a damaged saved copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dressup/level/level_file.hpp"
#include "support/harness.hpp"

namespace {

using nlohmann::json;
using testing_support::HarnessOptions;
using testing_support::TempDir;
using testing_support::TestGame;

// A record with a non-default value in every field, as the file must hold it.
const json kFullRecordJson = json::parse(R"({
  "index": 3, "complete": true, "tags": [0, 7, 15], "name": "rainy day",
  "background": "city.png", "phrase": "Puddles!", "series": "2", "clotheOrder": 1,
  "startDressup": {
    "menuIndex": 4, "face": 2,
    "brow": 1, "lashes": 2, "lashesShad": 3, "eyes": 4, "lip": 5, "hair": 6,
    "top": "ss_4", "bottom": "ss_5", "full": -4, "dress": 7, "shoes": 8, "print": 9,
    "glasses": 10, "bezel": 11, "earring": 12, "necklace": 13, "bracelet": 14,
    "browColor": 1, "lashesColor": 2, "lashesShadColor": 3, "eyesColor": 4, "lipColor": 5,
    "hairColor": 6, "topColor": 7, "bottomColor": 8, "fullColor": 9, "dressColor": 10,
    "shoesColor": 11},
  "finishDressup": {
    "face": 5,
    "brow": -4, "lashes": true, "lashesShad": -4, "eyes": true, "lip": -4, "hair": true,
    "top": true, "bottom": true, "full": -4, "dress": -4, "shoes": true, "print": -4,
    "glasses": true, "bezel": -4, "earring": -4, "necklace": true, "bracelet": -4,
    "browColor": 16777215, "lashesColor": 16777215, "lashesShadColor": 16777215,
    "eyesColor": 16777215, "lipColor": 255, "hairColor": 16777215, "topColor": 16777215,
    "bottomColor": 16777215, "fullColor": 16777215, "dressColor": 16777215,
    "shoesColor": 16777215}
})");

// Builds by hand the record that kFullRecordJson spells out, so writer and reader are each checked
// against a fixed text and not just against each other. Fields not set here keep what
// newLevelRecord gives; in the finish look the JSON expects those as -4 for a thing and 16777215
// for a colour. A new field in the record needs a value both here and in the JSON.
LevelRecord fullRecord() {
  LevelRecord r = newLevelRecord();
  r.index = 3;
  r.complete = true;
  r.tags = {StyleTag::classic, StyleTag::cool, StyleTag::christmas};
  r.name = "rainy day";
  r.background = "city.png";
  r.phrase = "Puddles!";
  // The series can hold a string or a number; the explicit std::string makes the file hold "2" in
  // quotes.
  r.series = std::string("2");
  r.clotheOrder = kClotheOrderWinter;
  DressupLook& s = r.startDressup;
  s.menuIndex = 4;
  s.face = 2;
  // The assignment replaces the whole map, so every category is listed, even "full", whose kNone
  // is written as -4. "top" and "bottom" hold strings to cover the other kind of value a thing can
  // have.
  s.things = {{"brow", 1},   {"lashes", 2},  {"lashesShad", 3},         {"eyes", 4},
              {"lip", 5},    {"hair", 6},    {"top", std::string("ss_4")}, {"bottom", std::string("ss_5")},
              {"full", kNone}, {"dress", 7}, {"shoes", 8},              {"print", 9},
              {"glasses", 10}, {"bezel", 11}, {"earring", 12},          {"necklace", 13},
              {"bracelet", 14}};
  int n = 1;
  // Colours are numbered from 1 in the order of kLookColours, giving browColor 1 up to shoesColor
  // 11 as in the JSON. Reordering that list breaks the comparison.
  for (std::string_view c : kLookColours) s.colours[std::string(c)] = n++;
  DressupLook& f = r.finishDressup;
  f.face = 5;
  for (const char* c : {"lashes", "eyes", "hair", "top", "bottom", "shoes", "glasses", "necklace"})
    f.things[c] = true;
  // The one finish colour that differs from 16777215; without it a lost finish colour would go
  // unnoticed.
  f.colours["lipColor"] = 255;
  return r;
}

// A package holding a shipped level file.
struct Package {
  TempDir dir;
  // The directory is made first because ofstream does not create missing ones. The stream is a
  // temporary, so the text is flushed and closed when the statement ends, before a game opens the
  // package.
  explicit Package(const std::string& shippedText) {
    std::filesystem::create_directories(dir.path() / "dressup");
    std::ofstream(dir.path() / "dressup/levelsData.json") << shippedText;
  }
  // Hands out only the path, so the Package has to outlive the game started with these options;
  // the tests declare it first.
  HarnessOptions options() const {
    HarnessOptions o;
    o.package = dir.path();
    return o;
  }
};

TEST(LevelFile, EveryFieldOfARecordSurvivesASaveAndALoad) {
  const LevelRecord full = fullRecord();
  ASSERT_EQ(levelRecordToJson(full), kFullRecordJson) << "the file's format, field by field";
  EXPECT_EQ(levelRecordFromJson(kFullRecordJson), full);

  LevelRecord numbered = newLevelRecord();
  numbered.series = 5;  // a series as a number stays a number
  numbered.tags = {StyleTag::cute};

  TestGame t;
  t.g().levelsData = {{"2_3", full}, {"5_0", numbered}};
  ASSERT_TRUE(saveLevelsData(t.game()));
  // Reads the saved JSON without the record reader, so a mistake that writer and reader share
  // cannot cancel out.
  const auto file = t.readSavedJson(kLevelFile);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ((*file)["2_3"], kFullRecordJson);
  EXPECT_EQ((*file)["5_0"]["series"], 5);
  // A start look writes its menuIndex even when nothing is chosen, while a finish look has no such
  // key at all.
  EXPECT_EQ((*file)["5_0"]["startDressup"]["menuIndex"], kNone);
  EXPECT_FALSE((*file)["5_0"]["finishDressup"].contains("menuIndex"));

  // With the records in memory gone, the ones compared next can only come from the disk.
  t.g().levelsData.clear();
  EXPECT_EQ(readLevels(t.game()), (LevelsData{{"2_3", full}, {"5_0", numbered}}));
}

TEST(LevelFile, TheShippedFileReadsWithoutLoss) {
  TestGame t;
  const auto raw = json::parse(*t->files().readPackageText(kLevelFile));
  const auto shipped = readShippedLevels(t.game());
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(shipped->size(), raw.size());
  // Writing the parsed records back must give the raw JSON again, so a field the reader drops or
  // changes shows up here.
  EXPECT_EQ(levelsToJson(*shipped), raw);
  for (const auto& [key, record] : *shipped) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(record.complete);
    // std::get throws if the series is a string, so this also requires every shipped series to be
    // a number.
    EXPECT_EQ(key, levelKey(std::get<int>(record.series), record.index));
  }
}

TEST(LevelFile, ASaveCutShortBeforeItsRenameLeavesTheOldFile) {
  TestGame t;
  LevelRecord played = newLevelRecord();
  played.complete = true;
  t.g().levelsData = {{"0_0", played}};
  ASSERT_TRUE(saveLevelsData(t.game()));
  const std::string before = *t.readSaved(kLevelFile);

  // One level is added and one flag changed, so the new text differs from the old and a replaced
  // file would be noticed.
  t.g().levelsData["0_1"] = newLevelRecord();
  t.g().levelsData["0_0"].complete = false;
  // The game is killed after the new text is on disk but before it replaces the old file.
  t->files().setBeforeRenameHook([](const auto&, const auto&) { return false; });
  EXPECT_FALSE(saveLevelsData(t.game())) << "a write cut short is no success";
  t->files().setBeforeRenameHook(nullptr);

  // The old file is unchanged to the byte, and the read after it still finds the first save
  // despite the interrupted one.
  EXPECT_EQ(t.readSaved(kLevelFile), before);
  EXPECT_EQ(readLevels(t.game()), (LevelsData{{"0_0", played}}));
}

TEST(LevelFile, ADamagedSavedCopyGivesTheShippedRecordsAndIsKeptAside) {
  LevelRecord shippedRecord = newLevelRecord();
  shippedRecord.background = "park.png";
  const std::string shippedText = levelsToJson({{"0_0", shippedRecord}}).dump();

  LevelRecord played = shippedRecord;
  played.complete = true;
  // The saved text differs from the shipped one in the complete flag and in the extra level 0_1,
  // so a result taken from the damaged copy could not pass for the shipped records.
  const std::string playedText = levelsToJson({{"0_0", played}, {"0_1", played}}).dump();
  struct Case {
    const char* name;
    std::string saved;
  };
  // The first two texts are not valid JSON. The other three parse, but give no usable record, and
  // must be treated as damaged just the same.
  const Case cases[] = {
      {"cut in the middle", playedText.substr(0, playedText.size() / 2)},
      {"empty", ""},
      {"not an object", "[{\"complete\": true}]"},
      {"no record at all", "{}"},
      {"no record that can be read", "{\"0_0\": \"x\", \"0_1\": [1, 2], \"1_0\": 7}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package pkg(shippedText);
    TestGame t(pkg.options());
    // Written directly, since saveLevelsData would only produce well-formed text.
    ASSERT_TRUE(t->files().writeText(kLevelFile, c.saved));
    // This read is also what moves the damaged file aside, so the two checks after it depend on it
    // having run.
    EXPECT_EQ(readLevels(t.game()), (LevelsData{{"0_0", shippedRecord}}));
    EXPECT_EQ(t.readSaved("dressup/levelsData.json.bad"), c.saved);
    EXPECT_FALSE(t->files().existsInSave(kLevelFile));

    // The next save writes a whole file again and leaves the damaged copy where it is.
    t.g().levelsData = {{"0_0", played}};
    ASSERT_TRUE(saveLevelsData(t.game()));
    EXPECT_EQ(readLevels(t.game()), (LevelsData{{"0_0", played}}));
    EXPECT_EQ(t.readSaved("dressup/levelsData.json.bad"), c.saved);
  }
}

// A record that cannot be read takes the shipped record of its level; the sound records stay.
TEST(LevelFile, AnUnreadableRecordTakesTheShippedOne) {
  LevelRecord park = newLevelRecord(), zoo = newLevelRecord();
  park.background = "park.png";
  zoo.background = "zoo.png";
  zoo.index = 1;
  // Differs from park only in the complete flag, which shows below that 0_0 came from the saved
  // copy and not from the package.
  LevelRecord played = park;
  played.complete = true;
  const std::string shippedText = levelsToJson({{"0_0", park}, {"0_1", zoo}}).dump();
  // Edited as JSON because a LevelRecord cannot hold the broken values.
  json saved = levelsToJson({{"0_0", played}});
  saved["0_1"] = "x";
  saved["5_4"] = json::array({1});  // a level the package does not have
  Package pkg(shippedText);
  TestGame t(pkg.options());
  ASSERT_TRUE(t->files().writeText(kLevelFile, saved.dump()));
  // 0_0 stays as saved, 0_1 becomes the shipped zoo, and 5_4 drops out because the package has no
  // record to put in its place.
  EXPECT_EQ(readLevels(t.game()), (LevelsData{{"0_0", played}, {"0_1", zoo}}));
  // The copy set aside is the entire saved text, with the readable 0_0 in it too.
  EXPECT_EQ(t.readSaved("dressup/levelsData.json.bad"), saved.dump());
  EXPECT_TRUE(t.logged("levels: saved dressup/levelsData.json holds unreadable records (0_1, 5_4); "
                       "kept aside as dressup/levelsData.json.bad, using the shipped records for them"));
}

// No record to write: the saved copy is left as it is instead of being replaced by an empty one.
TEST(LevelFile, AnEmptyCopyIsNeverSaved) {
  TestGame t;
  LevelRecord played = newLevelRecord();
  played.complete = true;
  t.g().levelsData = {{"0_0", played}};
  // A good file has to exist first, or there would be nothing for the refused save to leave alone.
  ASSERT_TRUE(saveLevelsData(t.game()));
  const std::string before = *t.readSaved(kLevelFile);
  t.g().levelsData.clear();
  EXPECT_FALSE(saveLevelsData(t.game()));
  EXPECT_EQ(t.readSaved(kLevelFile), before);
  EXPECT_TRUE(t.logged("levels: no level records to save; dressup/levelsData.json left as it is"));
}

}  // namespace
