// SAVE: the level file written from the grid after edits on the general tab, what a new game on
// that save area then plays, a failed write, and records the file holds damaged.
#include "dressup/level/oDrpData.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "editor_fixture.hpp"

using namespace editor_test;

namespace {

using nlohmann::json;

// A fixture level file: 3_2 completed, with a field the game does not know, a phrase of the wrong
// kind and a preset start girl; 1_1 with a name of the wrong kind; 0_0 no record at all, which
// the game's start-up replaces with the shipped record of 0_0.
json fixture() {
  LevelRecord r = newLevelRecord();
  r.index = 2;
  r.series = 3;
  r.complete = true;
  r.name = "old";
  r.tags = {StyleTag::classic};
  r.background = "zoo.png";
  r.clotheOrder = kClotheOrderSummer;
  r.startDressup.menuIndex = 3;
  r.startDressup.things["top"] = std::string("ss_3");
  r.startDressup.things["bottom"] = std::string("ss_3");
  json levels = json::object();
  levels["3_2"] = levelRecordToJson(r);
  levels["3_2"]["phrase"] = 5;
  levels["3_2"]["extra"] = {{"note", "keep"}};
  levels["1_1"] = levelRecordToJson(newLevelRecord());
  levels["1_1"]["name"] = 7;
  levels["0_0"] = "not a record";
  return levels;
}

TEST(EditorSave, RoundTripThroughTheLevelFileIntoANewGame) {
  Editor e(fixture().dump());
  e.boot();
  e.enter();
  EXPECT_TRUE(e.t.logged("levels: saved dressup/levelsData.json holds unreadable records (0_0); kept aside "
                         "as dressup/levelsData.json.bad, using the shipped records for them"));
  ASSERT_NE(e.on(0, 0), nullptr);
  EXPECT_EQ(e.on(0, 0)->data.name, "animals_1") << "the shipped record stands in";
  // The wrong kinds show as empty.
  EXPECT_EQ(e.on(1, 1)->data.name, "");
  EXPECT_EQ(e.on(3, 2)->data.phrase, "");

  e.tapOn(*e.on(3, 2));
  e.showTab<oMGDLDCGeneralBtn>();
  auto* name = widget<oMGDLDCName>(e);
  ASSERT_TRUE(name->visible);
  EXPECT_EQ(name->text, "old");
  e.tapBoxOf(*name);
  ASSERT_TRUE(name->active);
  e.type("\b\b\bnew \"one\"", engine::Key::Backspace);
  e.tapAt(700, 700);  // typing ends
  e.tapOn(*tag(e, StyleTag::cool));
  e.tapOn(*widget<oMGDLDCClotheOrder>(e));
  e.tapOn(*widget<oMGDLDCBackground>(e));
  e.t.step(12);
  auto* snow = widget<oMGDLDCBackgroundBtn>(e, [](auto& b) { return b.name == "snow.png"; });
  ASSERT_NE(snow, nullptr);
  e.tapOn(*snow);
  e.save();

  const json saved = e.savedFile();
  EXPECT_EQ(saved.size(), 3u) << saved.dump();
  EXPECT_EQ(saved["0_0"]["name"], "animals_1");
  const json& level = saved["3_2"];
  EXPECT_EQ(level["complete"], false);
  EXPECT_EQ(level["series"], "3");
  EXPECT_EQ(level["index"], 2);
  EXPECT_EQ(level["name"], "new \"one\"");
  EXPECT_EQ(level["tags"], json::array({0, 7}));
  EXPECT_EQ(level["clotheOrder"], 0);
  EXPECT_EQ(level["background"], "snow.png");
  // What the editor did not touch goes back as it was.
  EXPECT_EQ(level["phrase"], 5);
  EXPECT_EQ(level["extra"], json({{"note", "keep"}}));
  EXPECT_EQ(level["startDressup"], fixture()["3_2"]["startDressup"]);
  EXPECT_EQ(level["finishDressup"], fixture()["3_2"]["finishDressup"]);
  EXPECT_EQ(saved["1_1"]["name"], 7);
  EXPECT_EQ(saved["1_1"]["series"], "1");
  // The game's records are now exactly the grid's.
  ASSERT_EQ(e.t.g().levelsData.size(), 3u);
  EXPECT_EQ(e.t.g().levelsData.at("3_2").name, "new \"one\"");
  EXPECT_FALSE(e.t.g().levelsData.at("3_2").complete);

  // A new game on that save area plays the saved level.
  engine::ScriptedInput* in = nullptr;
  engine::FixedClock* clock = nullptr;
  Game next(testing_support::makeTestServices(e.t.saveDir(), {}, &in, &clock));
  next.console().setEcho(false);
  next.start(0);
  for (int f = 0; f < 1200 && next.roomName() != "rm_menu"; ++f) next.runFrame();
  ASSERT_EQ(next.roomName(), "rm_menu");
  next.globals.levelSeria = 3;
  next.globals.levelIndex = 2;
  room_goto_ext(next, "rMgDressupTask", kEffectNone, true);
  for (int f = 0; f < 10; ++f) next.runFrame();
  ASSERT_EQ(next.roomName(), "rMgDressupTask");
  auto* current = next.first<oDrpData>();
  ASSERT_NE(current, nullptr);
  ASSERT_NE(current->level, nullptr);
  EXPECT_EQ(current->level->name, "new \"one\"");
  EXPECT_EQ(current->level->background, "snow.png");
  EXPECT_EQ(current->level->tags, (std::vector<StyleTag>{StyleTag::classic, StyleTag::cool}));
  EXPECT_EQ(current->level->startDressup.attachmentName("top"), std::optional<std::string>("ss_3"));
}

TEST(EditorSave, FailedWriteChangesNothing) {
  Editor e(fixture().dump());
  e.boot();
  e.enter();
  const std::optional<std::string> before = e.t.readSaved(kLevelFile);
  const LevelsData levelsBefore = e.t.g().levelsData;
  e.t->files().setBeforeRenameHook([](const auto&, const auto&) { return false; });
  e.dragTo(*e.on(1, 1), e.cell(5, 4)->x, e.cell(5, 4)->y);
  e.save();
  EXPECT_EQ(e.t.readSaved(kLevelFile), before);
  EXPECT_EQ(e.t.g().levelsData, levelsBefore);
  EXPECT_TRUE(e.t.logged("settings: could not save dressup/levelsData.json"));
  // The next SAVE that gets through writes the grid as it stands.
  e.t->files().setBeforeRenameHook({});
  e.save();
  const json saved = e.savedFile();
  EXPECT_TRUE(saved.contains("5_4"));
  EXPECT_FALSE(saved.contains("1_1"));
  EXPECT_EQ(e.t.g().levelsData.count("5_4"), 1u);
}

TEST(EditorSave, WrongKindOfFieldIsKeptUnlessEdited) {
  struct Case {
    const char* what;
    bool edit;
    json name;  // what the file holds afterwards
  };
  const Case cases[] = {{"shown empty, not edited: kept", false, 7},
                        {"edited: the new text", true, "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e(fixture().dump());
    e.boot();
    e.enter();
    e.tapOn(*e.on(1, 1));
    e.showTab<oMGDLDCGeneralBtn>();
    auto* name = widget<oMGDLDCName>(e);
    EXPECT_EQ(name->text, "");
    // Typing into the field (pressing it, or pressing it and leaving it as it was) edits nothing.
    e.tapBoxOf(*name);
    if (c.edit) e.type("x");
    e.tapAt(700, 700);
    e.save();
    EXPECT_EQ(e.savedFile()["1_1"]["name"], c.name);
  }
}

}  // namespace
