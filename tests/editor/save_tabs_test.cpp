// SAVE after the start-girl, finish and attachment-checker tabs have all been used on a level:
// the level file read back field by field.
#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"
#include "editor/start/oMGDLDCNextGirl.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor_fixture.hpp"

using namespace editor_test;

namespace {

using nlohmann::json;

// Drives one level through the start-girl, finish and checker tabs in a single session, saves, and
// compares the whole record read back from the file. The edits build on each other: selecting the
// level comes first, since the tabs work on the selected record. The start tab replaces the whole
// start look, the finish tab flips single flags, and the checker tab must leave the record alone.
// The last checks read the game's in-memory record instead of the file.
TEST(EditorSave, AfterAllThreeTabsReadBackFieldByField) {
  LevelRecord r = newLevelRecord();
  r.index = 1;
  r.series = std::string("2");
  r.complete = true;
  r.name = "garden";
  r.phrase = "hello";
  r.background = "park.png";
  r.clotheOrder = kClotheOrderWinter;
  r.tags = {StyleTag::cute, StyleTag::warm};
  r.startDressup.face = 3;  // preset 1 on show when the tab opens
  // Already asked for, so the later press on this slot turns it off and covers the opposite
  // direction to dress, hair and face.
  r.finishDressup.things["shoes"] = true;
  json file = json::object();
  file["2_1"] = levelRecordToJson(r);
  file["2_1"]["finishDressup"]["note"] = "kept";  // a field the editor does not know
  Editor e(file.dump());
  e.boot();
  e.enter();
  e.tapOn(*e.on(2, 1));

  e.showTab<oMGDLDCGirlStartBtn>();
  // Face 3 belongs to the preset at index 1, so one press of the next arrow must land on index 2,
  // whose look has menuIndex 3 and face 5.
  ASSERT_EQ(e.t.find<oMGDLDCGirlStartBtn>()->index, 1);
  e.tapOn(*e.t.find<oMGDLDCNextGirl>());  // preset 2

  e.showTab<oMGDLDCGirlFinishBtn>();
  auto press = [&](const char* field) {
    e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& t) {
      if (t.slotName == field) e.tapOn(t);
    });
    e.t.step(6);
  };
  press("dress");
  press("hair");
  press("shoes");  // off again
  press("face");

  e.showTab<oMGDLDCCheckAttachmentBtn>();
  e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
    if (b.text == "top") e.tapOn(b);
  });
  e.tapOn(*e.t.find<oGirlChangeNumberValue>());  // top 0 on every girl: no record changes

  e.save();
  const json saved = e.savedFile();
  ASSERT_EQ(saved.size(), 1u) << saved.dump();
  const json& s = saved.at("2_1");
  // The whole look of preset 2, not just its face: browColor repeats hairColor, 3295089, and top
  // and bottom share one outfit name.
  const json expectStart = {{"menuIndex", 3},  {"face", 5},          {"brow", 11},       {"lashes", 1},
                            {"lashesShad", -4}, {"eyes", 6},         {"lip", 6},         {"hair", 9},
                            {"top", "ss_5"},   {"bottom", "ss_5"},   {"full", -4},       {"dress", -4},
                            {"shoes", -4},     {"print", -4},        {"glasses", -4},    {"bezel", -4},
                            {"earring", -4},   {"necklace", -4},     {"bracelet", -4},   {"browColor", 3295089},
                            {"lashesColor", 3093333}, {"lashesShadColor", 16777215}, {"eyesColor", 2968183},
                            {"lipColor", 10200822},   {"hairColor", 3295089},        {"topColor", 16777215},
                            {"bottomColor", 16777215}, {"fullColor", 16777215},      {"dressColor", 16777215},
                            {"shoesColor", 16777215}};
  // Starts from a blank record's flags, so shoes is expected back at its default and only the
  // three pressed slots differ.
  json expectFinish = levelRecordToJson(newLevelRecord())["finishDressup"];
  expectFinish["dress"] = true;
  expectFinish["hair"] = true;
  expectFinish["face"] = true;
  expectFinish["note"] = "kept";
  // The record went in with complete set to true; saving is expected to write it as false.
  const json expect = {{"index", 1},          {"series", "2"},          {"complete", false},
                       {"tags", {3, 10}},     {"name", "garden"},       {"phrase", "hello"},
                       {"background", "park.png"}, {"clotheOrder", 1}, {"startDressup", expectStart},
                       {"finishDressup", expectFinish}};
  for (const auto& [key, value] : expect.items()) {
    ASSERT_TRUE(s.contains(key)) << key;
    if (value.is_object()) {
      // Matching each expected field and then the sizes also rules out extra fields, which the
      // loop alone would miss.
      for (const auto& [field, v] : value.items()) EXPECT_EQ(s[key][field], v) << key << "." << field;
      EXPECT_EQ(s[key].size(), value.size()) << key << ": " << s[key].dump();
    } else {
      EXPECT_EQ(s[key], value) << key;
    }
  }
  EXPECT_EQ(s.size(), expect.size()) << s.dump();
  // The game plays it: the start look is the game's level record now.
  const LevelRecord& played = e.t.g().levelsData.at("2_1");
  EXPECT_EQ(played.startDressup.face, 5);
  EXPECT_TRUE(played.finishDressup.asks("dress"));
  EXPECT_FALSE(played.finishDressup.asks("shoes"));
}

}  // namespace
