// The start-girl tab: the preset shown for a level's face, the arrows and what they write, one
// preset given to two levels, the arrows with the selection cleared, and the preset girls wearing
// what their looks put on.
#include "editor/start/oMGDLDCGirlStart.hpp"
#include "editor/start/oMGDLDCNextGirl.hpp"
#include "editor/start/oMGDLDCPrevGirl.hpp"
#include "editor_fixture.hpp"
#include "frame/assets/asset_manifest.hpp"

using namespace editor_test;

namespace {

using nlohmann::json;

// The six looks as the level file must hold them, every field written out.
json presetLook(int position) {
  struct Row {
    int menuIndex, face, lashes, eyes, lip, brow, hair;
    const char* outfit;
    int lashesColor, eyesColor, lipColor, hairColor;
  };
  const Row rows[6] = {{1, 6, 0, 6, 6, 11, 6, "ss_6", 3093333, 15849741, 10200822, 5727382},
                       {2, 3, 3, 6, 2, 11, 12, "ss_4", 4674172, 169024, 10200822, 1128064},
                       {3, 5, 1, 6, 6, 11, 9, "ss_5", 3093333, 2968183, 10200822, 3295089},
                       {4, 2, 7, 5, 4, 11, 11, "ss_1", 4674172, 15251536, 10200822, 13494015},
                       {5, 1, 2, 6, 5, 11, 8, "ss_2", 3093333, 2306374, 3229867, 4346208},
                       {6, 4, 0, 6, 5, 11, 7, "ss_3", 0, 12864134, 10200822, 3285286}};
  const Row& r = rows[position];
  return {{"menuIndex", r.menuIndex}, {"face", r.face},          {"brow", r.brow},
          {"lashes", r.lashes},       {"lashesShad", -4},        {"eyes", r.eyes},
          {"lip", r.lip},             {"hair", r.hair},          {"top", r.outfit},
          {"bottom", r.outfit},       {"full", -4},              {"dress", -4},
          {"shoes", -4},              {"print", -4},             {"glasses", -4},
          {"bezel", -4},              {"earring", -4},           {"necklace", -4},
          {"bracelet", -4},           {"browColor", r.hairColor}, {"lashesColor", r.lashesColor},
          {"lashesShadColor", 16777215}, {"eyesColor", r.eyesColor}, {"lipColor", r.lipColor},
          {"hairColor", r.hairColor}, {"topColor", 16777215},    {"bottomColor", 16777215},
          {"fullColor", 16777215},    {"dressColor", 16777215},  {"shoesColor", 16777215}};
}

json startOf(const LevelRecord& r) { return levelRecordToJson(r)["startDressup"]; }
json startOf(const DressupLook& look) {
  LevelRecord r = newLevelRecord();
  r.startDressup = look;
  return startOf(r);
}

// Levels 0_0..0_3 with the start faces 5, 6, 4 and none; 0_4 with a face no preset has.
json faceLevels() {
  json levels = json::object();
  const int faces[] = {5, 6, 4, kNone, 9};
  for (int i = 0; i < 5; ++i) {
    LevelRecord r = newLevelRecord();
    r.index = i;
    r.series = std::string("0");
    r.startDressup.face = faces[i];
    r.name = "level " + std::to_string(i);
    levels["0_" + std::to_string(i)] = levelRecordToJson(r);
  }
  return levels;
}

struct StartTab {
  Editor e{faceLevels().dump()};
  oMGDLDCGirlStartBtn* tab = nullptr;
  oMGDLDCNextGirl* next = nullptr;
  oMGDLDCPrevGirl* prev = nullptr;

  StartTab() {
    e.boot();
    e.enter();
    tab = e.t.find<oMGDLDCGirlStartBtn>();
    next = e.t.find<oMGDLDCNextGirl>();
    prev = e.t.find<oMGDLDCPrevGirl>();
  }
  // The presets on show, by position.
  std::vector<int> shown() {
    std::vector<int> out;
    for (int k = 0; k < 6; ++k)
      if (tab->girl(k)->visible) out.push_back(k);
    return out;
  }
  void open(int level) {
    e.tapOn(*e.on(0, level));
    e.showTab<oMGDLDCGirlStartBtn>();
  }
};

TEST(EditorStartTab, ShowsThePresetOfTheLevelsFaceAndNeverWrites) {
  StartTab s;
  ASSERT_EQ(s.tab->girls.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(s.tab->girl(k)->visible) << "made hidden";
    EXPECT_EQ(startOf(s.tab->girl(k)->startDressup), presetLook(k)) << k;
  }
  EXPECT_FALSE(s.next->visible);
  EXPECT_FALSE(s.next->mt_enable);

  struct Case {
    int level;  // its face: 5, 6, 4, none, 9
    int index;
    bool next, prev;
  };
  // The face none and the face 9 keep the preset last on show.
  const Case cases[] = {{0, 2, true, true},  {1, 0, true, false}, {2, 5, false, true},
                        {3, 5, false, true}, {4, 5, false, true}, {0, 2, true, true},
                        {3, 2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const LevelRecord before = s.e.on(0, c.level)->data;
    // Shown by the tab's press the first time, by the selection while the tab is active after.
    if (!s.tab->active) s.open(c.level);
    else s.e.tapOn(*s.e.on(0, c.level));
    EXPECT_EQ(s.tab->index, c.index);
    EXPECT_EQ(s.shown(), std::vector<int>{c.index});
    EXPECT_EQ(s.tab->girl(c.index)->startDressup.menuIndex, c.index + 1);
    EXPECT_EQ(s.next->visible, c.next);
    EXPECT_EQ(s.next->mt_enable, c.next);
    EXPECT_EQ(s.prev->visible, c.prev);
    EXPECT_EQ(s.prev->mt_enable, c.prev);
    EXPECT_EQ(s.e.on(0, c.level)->data, before) << "showing never writes";
  }

  // Another tab hides the presets and the arrows.
  s.e.showTab<oMGDLDCGeneralBtn>();
  EXPECT_TRUE(s.shown().empty());
  EXPECT_FALSE(s.next->visible);
  EXPECT_FALSE(s.prev->visible);
  EXPECT_FALSE(s.prev->mt_enable);
}

TEST(EditorStartTab, AnArrowGivesTheLevelThePresetsWholeLook) {
  StartTab s;
  s.open(3);  // face none: preset 0 on show, only the next arrow
  ASSERT_EQ(s.tab->index, 0);
  const json untouched = startOf(s.e.on(0, 3)->data);
  s.e.tapOn(*s.next);
  EXPECT_EQ(s.tab->index, 1);
  EXPECT_EQ(startOf(*s.e.selected()), presetLook(1));
  // To give a new record the preset that was on show: away and back.
  s.e.tapOn(*s.prev);
  EXPECT_EQ(s.tab->index, 0);
  EXPECT_EQ(startOf(*s.e.selected()), presetLook(0));
  EXPECT_NE(startOf(*s.e.selected()), untouched);
  // Walked to the far end, every step writes its preset; the end arrow hides.
  for (int k = 1; k <= 5; ++k) {
    s.e.tapOn(*s.next);
    EXPECT_EQ(startOf(*s.e.selected()), presetLook(k)) << k;
  }
  s.e.t.step();
  EXPECT_FALSE(s.next->visible);
  EXPECT_FALSE(s.next->mt_enable);
  // The record holds a copy: the preset's own look is unchanged by an edit of the record.
  s.e.selected()->startDressup.things["hair"] = 1;
  EXPECT_EQ(startOf(s.tab->girl(5)->startDressup), presetLook(5));
}

TEST(EditorStartTab, TwoLevelsGivenOnePresetSaveEqualLooks) {
  StartTab s;
  s.open(3);
  s.e.tapOn(*s.next);
  s.e.tapOn(*s.next);  // preset 2 on level 0_3
  s.e.tapOn(*s.e.on(0, 1));  // face 6: preset 0 on show
  ASSERT_EQ(s.tab->index, 0);
  s.e.tapOn(*s.next);
  s.e.tapOn(*s.next);  // preset 2 on level 0_1
  s.e.save();
  const json saved = s.e.savedFile();
  ASSERT_TRUE(saved.contains("0_1") && saved.contains("0_3")) << saved.dump();
  EXPECT_EQ(saved["0_1"]["startDressup"], presetLook(2));
  EXPECT_EQ(saved["0_3"]["startDressup"], presetLook(2));
  // Their other fields are their own.
  EXPECT_EQ(saved["0_1"]["name"], "level 1");
  EXPECT_EQ(saved["0_3"]["name"], "level 3");
}

// Levels read from a file whose start looks lack fields: the one given a preset is saved with
// the preset's whole look, the one left alone as it was read, and the fields the editor does not
// know stay.
TEST(EditorStartTab, APresetGivenToASparseLevelIsSavedWhole) {
  const json file = {
      {"0_0", {{"index", 0}, {"series", "0"}, {"name", "sparse"}, {"startDressup", {{"face", -4}}},
               {"author", "kept"}}},
      {"0_1", {{"index", 1}, {"series", "0"}, {"startDressup", {{"face", -4}}}}}};
  Editor e(file.dump());
  e.boot();
  e.enter();
  e.tapOn(*e.on(0, 0));
  e.showTab<oMGDLDCGirlStartBtn>();
  auto* tab = e.t.find<oMGDLDCGirlStartBtn>();
  ASSERT_EQ(tab->index, 0);
  e.tapOn(*e.t.find<oMGDLDCNextGirl>());
  ASSERT_EQ(tab->index, 1);
  e.save();
  const json saved = e.savedFile();
  ASSERT_TRUE(saved.contains("0_0") && saved.contains("0_1")) << saved.dump();
  EXPECT_EQ(saved["0_0"]["startDressup"], presetLook(1));
  EXPECT_EQ(saved["0_0"]["startDressup"].size(), 30u);
  EXPECT_EQ(saved["0_0"]["name"], "sparse");
  EXPECT_EQ(saved["0_0"]["author"], "kept");
  EXPECT_EQ(saved["0_1"]["startDressup"], (json{{"face", -4}})) << "untouched: as it was read";
}

TEST(EditorStartTab, WithTheSelectionClearedTheArrowsMoveOnlyThePreview) {
  StartTab s;
  s.open(0);  // face 5: preset 2
  ASSERT_EQ(s.tab->index, 2);
  oMGDLDCLevelBtn* level = s.e.on(0, 0);
  s.e.dragTo(*level, 700, 700);  // off the grid
  ASSERT_EQ(s.e.selected(), nullptr);
  const LevelRecord before = level->data;
  EXPECT_TRUE(s.next->visible);
  EXPECT_TRUE(s.prev->visible);
  ASSERT_EQ(s.shown(), std::vector<int>{2});
  for (int k = 0; k < 6; ++k) s.e.tapOn(*s.next);
  EXPECT_EQ(s.tab->index, 5) << "it stops at the end";
  EXPECT_EQ(s.shown(), std::vector<int>{5});
  for (int k = 0; k < 8; ++k) s.e.tapOn(*s.prev);
  EXPECT_EQ(s.tab->index, 0);
  EXPECT_EQ(s.shown(), std::vector<int>{0});
  EXPECT_EQ(level->data, before);
  s.e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
    if (b.placed()) {
      EXPECT_NE(b.data.startDressup.menuIndex, std::optional<int>(1)) << "no record was written";
    }
  });
}

TEST(EditorStartTab, PresetGirlsWearWhatTheirLooksPutOn) {
  StartTab s;
  // What the skeleton itself puts on a slot.
  auto setup = [&](std::string_view slot) {
    const engine::SkeletonData& data = s.tab->girl(0)->skeleton().data();
    return data.slots()[static_cast<std::size_t>(data.findSlot(slot))].attachment;
  };
  // The package's girl has every name the presets put on: each dressed group shows the preset's
  // number on at least one of its slots, and every skin is there.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("preset " + std::to_string(k));
    oMGDLDCGirlStart& girl = *s.tab->girl(k);
    const DressupLook& look = girl.startDressup;
    EXPECT_EQ(girl.skeleton().skin(), std::to_string(*look.face));
    EXPECT_FLOAT_EQ(girl.image_xscale, 0.6f);
    struct Group {
      BodySlot slot;
      const char* field;
    };
    std::vector<Group> groups = {{BodySlot::hair, "hair"}, {BodySlot::lips, "lip"}, {BodySlot::eyes, "eyes"},
                                 {BodySlot::top, "top"},   {BodySlot::bottom, "bottom"}};
    if (k != 0) groups.push_back({BodySlot::eyeliner, "lashes"});
    for (const Group& gr : groups) {
      const std::string n = *look.attachmentName(gr.field);
      bool worn = false;
      for (const auto& [slot, att] : assets::girlNamedAttachments(static_cast<int>(gr.slot), n))
        worn = worn || girl.skeleton().attachmentName(slot) == att;
      EXPECT_TRUE(worn) << gr.field << " " << n;
    }
    // Her brows are the skin's own, in the hair colour; the first preset keeps the skin's lashes.
    EXPECT_EQ(girl.skeleton().attachmentName("mk_brow_r"), setup("mk_brow_r"));
    const auto hair = static_cast<engine::Colour>(look.colour("hairColor"));
    EXPECT_EQ(girl.skeleton().slotColour("mk_hair_up"), hair);
    EXPECT_EQ(girl.skeleton().slotColour("mk_brow_r"), hair);
    EXPECT_EQ(girl.skeleton().slotColour("mk_lip_top"), static_cast<engine::Colour>(look.colour("lipColor")));
    EXPECT_EQ(girl.skeleton().slotColour("eyelids_1"), static_cast<engine::Colour>(look.colour("lashesColor")));
    EXPECT_EQ(girl.skeleton().slotColour("mk_eyes"), static_cast<engine::Colour>(look.colour("eyesColor")));
  }
  EXPECT_EQ(s.tab->girl(0)->skeleton().attachmentName("eyelids_1"), setup("eyelids_1"));
  EXPECT_EQ(s.tab->girl(5)->skeleton().attachmentName("eyelids_1"), "eyelids_1_0");
}

}  // namespace
