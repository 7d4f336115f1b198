// The finish tab: its 18 toggles and their places, each toggle's press on a record with given
// fields set (the outfit rule), no change without a selected level, a reset record all white, and
// the face field written as none after on and off.
#include <set>

#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor_fixture.hpp"

using namespace editor_test;

namespace {

using nlohmann::json;

const std::vector<std::string> kFields = {"top",   "bottom",     "full",  "dress", "shoes",   "hair",
                                          "lashes", "lashesShad", "brow",  "face",  "lip",     "eyes",
                                          "print", "glasses",    "bezel", "earring", "necklace", "bracelet"};

struct FinishTab {
  Editor e;
  FinishTab() {
    e.boot();
    e.enter();
    e.tapOn(*e.on(0, 0));
    e.showTab<oMGDLDCGirlFinishBtn>();
  }
  oMGDLDCSGirlSlotBtn* toggle(const std::string& field) {
    oMGDLDCSGirlSlotBtn* found = nullptr;
    e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& t) {
      if (t.slotName == field) found = &t;
    });
    return found;
  }
  // A press on the toggle, waited out until its action has run.
  void press(const std::string& field) {
    e.tapOn(*toggle(field));
    e.t.step(6);
  }
  // The fields of the selected record's task look that count as set.
  std::set<std::string> set() {
    std::set<std::string> out;
    for (const std::string& f : kFields)
      if (finishFieldSet(e.selected()->finishDressup, f)) out.insert(f);
    return out;
  }
  void give(const std::set<std::string>& fields) {
    e.selected()->finishDressup = newLevelRecord().finishDressup;
    for (const std::string& f : fields) setFinishField(e.selected()->finishDressup, f, true);
  }
};

TEST(EditorFinishTab, EighteenTogglesInThreeColumns) {
  FinishTab s;
  struct Place {
    const char* field;
    int slot;
    float dx, y;
  };
  const Place places[] = {
      {"bottom", 11, -320, 160}, {"top", 10, -320, 230},      {"full", 12, -320, 310},  {"shoes", 14, -320, 390},
      {"dress", 13, -320, 470},  {"hair", 9, -40, 160},       {"lashes", 2, -40, 240},  {"lashesShad", 3, -40, 320},
      {"brow", 1, -40, 400},     {"face", 0, -40, 470},       {"lip", 7, -40, 550},     {"eyes", 5, -40, 630},
      {"print", 15, 240, 160},   {"glasses", 16, 240, 240},   {"bezel", 17, 240, 320},  {"earring", 18, 240, 400},
      {"necklace", 19, 240, 480}, {"bracelet", 20, 240, 560}};
  EXPECT_EQ(s.e.t->count<oMGDLDCSGirlSlotBtn>(), 18u);
  for (const Place& p : places) {
    const oMGDLDCSGirlSlotBtn* t = s.toggle(p.field);
    ASSERT_NE(t, nullptr) << p.field;
    EXPECT_EQ(t->slot, p.slot) << p.field;
    EXPECT_FLOAT_EQ(t->x, 683 + p.dx) << p.field;
    EXPECT_FLOAT_EQ(t->y, p.y) << p.field;
    EXPECT_EQ(t->dressupTarget, "finishDressup");
    EXPECT_FLOAT_EQ(t->image_xscale, 0.5f);
    EXPECT_TRUE(t->visible && t->mt_enable) << p.field;
  }
  // No two overlap.
  std::vector<std::array<float, 4>> boxes;
  s.e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& t) {
    std::array<float, 4> b{};
    ASSERT_TRUE(t.bbox(&b[0], &b[1], &b[2], &b[3]));
    for (const auto& o : boxes) EXPECT_FALSE(b[0] < o[2] && o[0] < b[2] && b[1] < o[3] && o[1] < b[3]) << t.slotName;
    boxes.push_back(b);
  });
  // Another tab hides them.
  s.e.showTab<oMGDLDCGeneralBtn>();
  EXPECT_FALSE(s.toggle("top")->visible);
  EXPECT_FALSE(s.toggle("top")->mt_enable);
}

TEST(EditorFinishTab, EachTogglePressedOnARecord) {
  struct Case {
    std::set<std::string> before;
    std::string pressed;
    std::set<std::string> after;
  };
  std::vector<Case> cases = {
      // the outfit rule
      {{"top", "bottom"}, "full", {"full"}},
      {{"full"}, "top", {"top"}},
      {{"full"}, "dress", {"dress"}},
      {{"dress"}, "full", {"full"}},
      {{"dress", "shoes"}, "bottom", {"bottom", "shoes"}},
      {{"top", "full", "dress"}, "bottom", {"top", "bottom"}},
      {{"bottom"}, "top", {"top", "bottom"}},
      {{"top"}, "bottom", {"top", "bottom"}},
      {{"top", "bottom", "shoes", "hair"}, "dress", {"dress", "shoes", "hair"}},
      // switching off changes nothing else
      {{"top", "bottom", "shoes"}, "top", {"bottom", "shoes"}},
      {{"full", "eyes", "bracelet"}, "full", {"eyes", "bracelet"}},
      {{"face", "lip"}, "face", {"lip"}},
  };
  // Each of the 18 on an empty look and on a look with everything else that combines with it.
  for (const std::string& f : kFields) {
    cases.push_back({{}, f, {f}});
    std::set<std::string> others = {"shoes", "hair", "lashes", "lashesShad", "brow", "face", "lip", "eyes",
                                    "print", "glasses", "bezel", "earring", "necklace", "bracelet"};
    others.erase(f);
    std::set<std::string> after = others;
    after.insert(f);
    cases.push_back({others, f, after});
    cases.push_back({after, f, others});
  }
  FinishTab s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed + " on " + json(c.before).dump());
    s.give(c.before);
    s.e.t.step();
    for (const std::string& f : kFields)
      EXPECT_EQ(s.toggle(f)->color, c.before.count(f) ? 32768 : 16777215) << f;
    s.press(c.pressed);
    EXPECT_EQ(s.set(), c.after);
    // Only true and none are written.
    for (const auto& [name, v] : s.e.selected()->finishDressup.things) {
      const bool ok = std::holds_alternative<bool>(v) ? std::get<bool>(v)
                                                      : std::holds_alternative<int>(v) && std::get<int>(v) == kNone;
      EXPECT_TRUE(ok) << name;
    }
  }
}

TEST(EditorFinishTab, ValuesOfOtherKindsAsTheyCount) {
  FinishTab s;
  DressupLook& look = s.e.selected()->finishDressup;
  look.things["top"] = 1;       // a number above 0.5: set, the press clears it
  look.things["shoes"] = 0;     // 0: not set, the press sets it
  look.things["hair"] = false;  // not set
  look.things.erase("print");   // missing: not set
  s.press("top");
  s.press("shoes");
  s.press("hair");
  s.press("print");
  EXPECT_EQ(std::get<int>(look.things["top"]), kNone);
  EXPECT_TRUE(std::get<bool>(look.things["shoes"]));
  EXPECT_TRUE(std::get<bool>(look.things["hair"]));
  EXPECT_TRUE(std::get<bool>(look.things["print"]));
}

TEST(EditorFinishTab, NothingChangesWithoutASelectedLevelAndAResetShowsWhite) {
  FinishTab s;
  s.give({});
  s.press("top");
  s.press("glasses");
  oMGDLDCLevelBtn* level = s.e.on(0, 0);
  ASSERT_TRUE(finishFieldSet(level->data.finishDressup, "top"));
  // Cleared selection: the toggles stay with the colours they showed and change nothing.
  s.e.t.step(12);  // the toggle's press lock is over
  s.e.dragTo(*level, 700, 700);
  ASSERT_EQ(s.e.selected(), nullptr);
  const LevelRecord before = level->data;
  s.press("full");
  s.press("glasses");
  s.e.t.step();
  EXPECT_EQ(level->data, before);
  EXPECT_TRUE(s.toggle("top")->visible);
  EXPECT_EQ(s.toggle("top")->color, 32768);
  EXPECT_EQ(s.toggle("glasses")->color, 32768);
  EXPECT_EQ(s.toggle("full")->color, 16777215);

  // A level selected again, its fields set, then reset by a right click: all 18 white.
  s.e.tapOn(*s.e.on(1, 0));
  s.give({});
  s.press("dress");
  s.press("necklace");
  s.press("face");
  s.e.t.step();
  EXPECT_EQ(s.toggle("dress")->color, 32768);
  s.e.rightClick(s.e.on(1, 0)->x, s.e.on(1, 0)->y);
  s.e.t.step();
  for (const std::string& f : kFields) EXPECT_EQ(s.toggle(f)->color, 16777215) << f;
  EXPECT_EQ(levelRecordToJson(*s.e.selected())["finishDressup"], levelRecordToJson(newLevelRecord())["finishDressup"]);
}

TEST(EditorFinishTab, TheFaceToggleOnAndOffSavesNone) {
  FinishTab s;
  ASSERT_FALSE(levelRecordToJson(*s.e.selected())["finishDressup"].contains("face"));
  s.press("face");
  EXPECT_EQ(levelRecordToJson(*s.e.selected())["finishDressup"]["face"], true);
  s.press("face");
  s.e.save();
  const json saved = s.e.savedFile();
  EXPECT_EQ(saved["0_0"]["finishDressup"]["face"], -4);
  // A face of true read from the file shows green and saves back as it was.
  json withTrue = saved;
  withTrue["0_0"]["finishDressup"]["face"] = true;
  Editor e(withTrue.dump());
  e.boot();
  e.enter();
  e.tapOn(*e.on(0, 0));
  e.showTab<oMGDLDCGirlFinishBtn>();
  e.t.step();
  oMGDLDCSGirlSlotBtn* face = nullptr;
  e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& t) {
    if (t.slotName == "face") face = &t;
  });
  EXPECT_EQ(face->color, 32768);
  e.save();
  EXPECT_EQ(e.savedFile()["0_0"]["finishDressup"]["face"], true);
}

}  // namespace
