// The level grid: built from the game's records, clicks, drops (with the click slop and the drop
// margin), swaps, blanks over levels, resets by right click and what SAVE then writes.
#include <functional>

#include "editor/grid/oMGDLDCLevelSeries.hpp"
#include "editor_fixture.hpp"
#include "frame/touch/obj_mtPool.hpp"

using namespace editor_test;

namespace {

// Series and index stay as newLevelRecord gives them, so in the test files the key alone says
// where a level belongs. The series and index checked after SAVE must therefore come from the
// editor and not from this record.
nlohmann::json record(const std::string& name, bool complete = false) {
  LevelRecord r = newLevelRecord();
  r.name = name;
  r.complete = complete;
  return levelRecordToJson(r);
}

// Comparing whole key sets catches an extra record in the saved file as well as a missing one.
std::set<std::string> keys(const nlohmann::json& j) {
  std::set<std::string> out;
  for (auto it = j.begin(); it != j.end(); ++it) out.insert(it.key());
  return out;
}

// The margin cases add this to a drop's y to place the top edge of the button's box at a known
// distance below a cell.
float halfHeight(const engine::Instance& i) {
  float l, t, r, b;
  EXPECT_TRUE(i.bbox(&l, &t, &r, &b));
  return (b - t) / 2;
}

TEST(EditorGrid, BuiltFromTheGameRecordsInAWideCamera) {
  // The grid has rows 0 to 6 and places 0 to 4. 7_0 is one row too far and 2_5 one place too far,
  // so neither may reach a button or the saved file.
  nlohmann::json file = {{"0_0", record("first")}, {"3_2", record("done", true)},
                         {"6_4", record("winter")}, {"7_0", record("outside")},
                         {"2_5", record("outside")}};
  file["6_4"].erase("tags");
  Editor e(file.dump());
  e.boot();
  e.enter(2560, 1080);
  // Positions below are given relative to the view's left edge. Here the stack lies at -37 + 150 =
  // 113, while the cases in the default view expect it at 150.
  const float vx = e.t.g().view_x;
  ASSERT_FLOAT_EQ(vx, -37);
  // Seven rows of five places make 35 cells, and there are as many buttons as cells, whether or
  // not a record fills them.
  EXPECT_EQ(e.t->count<oMGDLDCLevelBtnPlace>(), 35u);
  EXPECT_EQ(e.t->count<oMGDLDCLevelBtn>(), 35u);
  std::vector<std::string> labels;
  e.t->forEach<oMGDLDCLevelSeries>([&](oMGDLDCLevelSeries& s) { labels.push_back(s.text); });
  EXPECT_EQ(labels, (std::vector<std::string>{"animals", "jorney", "wikend", "winterSpring",
                                              "summerAutumn", "parks", ""}));
  // Place 0 is at 50 and place 4 at 250, which is 50 for each place along the row.
  EXPECT_FLOAT_EQ(e.cell(0, 0)->x, vx + 50);
  EXPECT_FLOAT_EQ(e.cell(6, 4)->x, vx + 250);
  EXPECT_FLOAT_EQ(e.cell(6, 4)->y, 680);
  EXPECT_EQ(e.cell(6, 4)->depth(), -20);
  // Row 6 holds its level like any other row; the buttons lie on their cells.
  for (auto [s, i, name] : {std::tuple{0, 0, "first"}, {3, 2, "done"}, {6, 4, "winter"}}) {
    oMGDLDCLevelBtn* b = e.on(s, i);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->data.name, name);
    EXPECT_EQ(b->depth(), -19);
    EXPECT_FLOAT_EQ(b->x, e.cell(s, i)->x);
    EXPECT_FLOAT_EQ(b->y, e.cell(s, i)->y);
  }
  // Three of the 35 buttons hold levels, so 32 must be left, all piled on one point.
  int blanks = 0;
  e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
    if (b.placed()) return;
    ++blanks;
    EXPECT_FLOAT_EQ(b.x, vx + 150);
    EXPECT_FLOAT_EQ(b.y, 80);
    EXPECT_NE(b.data.name, "outside");
  });
  EXPECT_EQ(blanks, 32);
  EXPECT_EQ(e.ctl().checkedLevel, engine::noone);

  e.save();
  const nlohmann::json saved = e.savedFile();
  EXPECT_EQ(keys(saved), (std::set<std::string>{"0_0", "3_2", "6_4"}));
  // The record was read with complete set to true. SAVE writes it as false, so the level starts
  // unplayed.
  EXPECT_EQ(saved["3_2"]["complete"], false);
  EXPECT_EQ(saved["3_2"]["series"], "3");
  EXPECT_EQ(saved["3_2"]["index"], 2);
  EXPECT_EQ(saved["6_4"]["tags"], nlohmann::json::array()) << "a record without tags gets a list";
  // SAVE also brings the game's records in memory in line with the grid, so the two must agree on
  // what was dropped.
  EXPECT_EQ(e.t.g().levelsData.size(), 3u);
  EXPECT_EQ(e.t.g().levelsData.count("7_0"), 0u);
}

// A saved file with no record is no level file: it is kept aside at start-up and the grid holds
// the shipped levels, which its save writes back.
TEST(EditorGrid, ASavedFileWithNoRecordGivesTheShippedLevels) {
  Editor e("{}");
  e.boot();
  EXPECT_EQ(e.t.readSaved("dressup/levelsData.json.bad"), std::optional<std::string>("{}"));
  // Taken before the editor opens, as the measure for the save. The count must not be zero, or the
  // size comparisons below would hold for an empty grid too.
  const std::size_t shipped = e.t.g().levelsData.size();
  ASSERT_GT(shipped, 0u);
  e.enter();
  ASSERT_NE(e.on(0, 0), nullptr);
  e.save();
  EXPECT_EQ(e.savedFile().size(), shipped);
  EXPECT_EQ(e.t.g().levelsData.size(), shipped);
}

TEST(EditorGrid, ClicksDropsSwapsAndResets) {
  // A and B are neighbours for the swap, C is completed so that a reset has something to clear,
  // and D is alone in the last row, where a drag downwards meets no other cell.
  const nlohmann::json file = {{"0_0", record("A")}, {"0_1", record("B")},
                               {"1_0", record("C", true)}, {"6_0", record("D")}};
  struct Case {
    const char* what;
    std::function<void(Editor&)> act;
    // Runs before SAVE and may itself act on the editor, as the second case does. The expected
    // file then includes those actions.
    std::function<void(Editor&)> check;
    // The file SAVE writes afterwards: key -> name (nothing else listed is in it).
    std::map<std::string, std::string> saved;
  };
  const Case cases[] = {
      {"a move of 9.9 is a click: selected, still on its cell",
       [](Editor& e) { e.dragBy(*e.on(0, 0), 9.9f, -9.9f); },
       [](Editor& e) {
         // The pointer moved 9.9 along both axes, about 14 in a straight line, and it still counts
         // as a click. The slop is thus not the straight distance: a move of 10 along one axis is
         // already a drop.
         ASSERT_NE(e.selected(), nullptr);
         EXPECT_EQ(e.selected()->name, "A");
         EXPECT_FLOAT_EQ(e.on(0, 0)->x, e.cell(0, 0)->x);
         EXPECT_FLOAT_EQ(e.on(0, 0)->y, e.cell(0, 0)->y);
         EXPECT_EQ(e.on(0, 0)->image_index, 1);
       },
       {{"0_0", "A"}, {"0_1", "B"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a move of 10 is a drop (onto its own cell); a right click then waits for a click",
       [](Editor& e) {
         e.dragBy(*e.on(0, 0), 10, 0);
         e.rightClick(e.cell(0, 0)->x, e.cell(0, 0)->y);
       },
       [](Editor& e) {
         EXPECT_EQ(e.on(0, 0)->data.name, "A");
         EXPECT_EQ(e.selected()->name, "A");
         // The drop selected the level but did not count as a click, so the right click before
         // this left the name alone. The tap below is what lets the next right click reset it.
         EXPECT_FALSE(e.on(0, 0)->lastPressClick);
         e.tapOn(*e.on(0, 0));
         e.rightClick(e.cell(0, 0)->x, e.cell(0, 0)->y);
         // A reset empties the record but leaves the button on its cell, so 0_0 is still saved,
         // with an empty name.
         EXPECT_EQ(e.on(0, 0)->data.name, "");
       },
       {{"0_0", ""}, {"0_1", "B"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a cell 9.9 outside the dropped button's box takes it",
       [](Editor& e) {
         auto* d = e.on(6, 0);
         // The box's top edge ends at 680 + 9.9 = 689.9, just within the margin of 10 from the
         // cell at 680.
         e.dragTo(*d, d->x, 680 + halfHeight(*d) + 9.9f);
       },
       [](Editor& e) {
         ASSERT_NE(e.on(6, 0), nullptr);
         EXPECT_EQ(e.on(6, 0)->data.name, "D");
         EXPECT_FLOAT_EQ(e.on(6, 0)->y, 680);
         EXPECT_EQ(e.selected()->name, "D");
       },
       {{"0_0", "A"}, {"0_1", "B"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a cell 10 outside does not: back to the stack, detached, selection cleared",
       [](Editor& e) {
         // Selecting B first gives the failed drop a selection to clear.
         e.tapOn(*e.on(0, 1));
         auto* d = e.on(6, 0);
         e.dragTo(*d, d->x, 680 + halfHeight(*d) + 10);
       },
       [](Editor& e) {
         EXPECT_EQ(e.on(6, 0), nullptr);
         EXPECT_EQ(e.selected(), nullptr);
         // Counting the matches shows that D was really found, since the checks inside the loop
         // would pass unseen if no button carried it.
         int atStack = 0;
         e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
           if (b.data.name == "D") {
             ++atStack;
             EXPECT_FALSE(b.placed());
             EXPECT_FLOAT_EQ(b.x, 150);
             EXPECT_FLOAT_EQ(b.y, 80);
           }
         });
         EXPECT_EQ(atStack, 1) << "its record stays with it";
       },
       {{"0_0", "A"}, {"0_1", "B"}, {"1_0", "C"}}},
      {"a placed button dropped onto another swaps the two",
       [](Editor& e) { e.dragTo(*e.on(0, 0), e.cell(0, 1)->x, e.cell(0, 1)->y); },
       [](Editor& e) {
         EXPECT_EQ(e.on(0, 0)->data.name, "B");
         EXPECT_EQ(e.on(0, 1)->data.name, "A");
         EXPECT_FLOAT_EQ(e.on(0, 0)->x, e.cell(0, 0)->x);
         EXPECT_EQ(e.selected()->name, "A");
         // The index follows the cell as soon as the buttons swap, without waiting for SAVE.
         EXPECT_EQ(e.on(0, 1)->data.index, 1);
         EXPECT_EQ(e.on(0, 0)->data.index, 0);
       },
       {{"0_0", "B"}, {"0_1", "A"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a fast drag drops where the pointer let go: onto a free cell, its old one freed",
       [](Editor& e) { e.fastDragTo(*e.on(0, 0), e.cell(0, 3)->x, e.cell(0, 3)->y); },
       [](Editor& e) {
         EXPECT_EQ(e.on(0, 0), nullptr);
         ASSERT_NE(e.on(0, 3), nullptr);
         EXPECT_EQ(e.on(0, 3)->data.name, "A");
         EXPECT_FLOAT_EQ(e.on(0, 3)->x, e.cell(0, 3)->x);
         EXPECT_FLOAT_EQ(e.on(0, 3)->y, e.cell(0, 3)->y);
         EXPECT_EQ(e.selected()->name, "A");
       },
       {{"0_3", "A"}, {"0_1", "B"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a fast drag off the grid: back to the stack, detached",
       [](Editor& e) { e.fastDragTo(*e.on(0, 1), 700, 700); },
       [](Editor& e) {
         EXPECT_EQ(e.on(0, 1), nullptr);
         EXPECT_EQ(e.selected(), nullptr);
         e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
           if (b.data.name != "B") return;
           EXPECT_FALSE(b.placed());
           EXPECT_FLOAT_EQ(b.x, 150);
           EXPECT_FLOAT_EQ(b.y, 80);
         });
       },
       {{"0_0", "A"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a blank dropped onto a level: a new level there, the old one detached and unsaved",
       [](Editor& e) { e.dragTo(*e.blank(), e.cell(0, 1)->x, e.cell(0, 1)->y); },
       [](Editor& e) {
         // The whole record is compared, so nothing of B may leak into the new level. Series is a
         // variant, and the text "0" would not equal the number 0.
         EXPECT_EQ(e.on(0, 1)->data, [] {
           LevelRecord r = newLevelRecord();
           r.index = 1;
           r.series = std::string("0");
           return r;
         }());
         int detached = 0;
         e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
           if (b.data.name != "B") return;
           ++detached;
           EXPECT_FALSE(b.placed());
           EXPECT_FLOAT_EQ(b.x, e.cell(0, 1)->x) << "it stays where it lies";
         });
         EXPECT_EQ(detached, 1);
       },
       {{"0_0", "A"}, {"0_1", ""}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a right click on a blank does nothing",
       [](Editor& e) { e.rightClick(150, 80); },
       [](Editor& e) {
         EXPECT_EQ(e.selected(), nullptr);
         EXPECT_EQ(e.on(0, 0)->data.name, "A");
       },
       {{"0_0", "A"}, {"0_1", "B"}, {"1_0", "C"}, {"6_0", "D"}}},
      {"a right click resets a placed level and selects it, during a press lock too",
       [](Editor& e) {
         e.t.step(11);
         e.t.touchDown(e.t.find<oMGDLDCSaveBtn>()->x, e.t.find<oMGDLDCSaveBtn>()->y);
         e.t.step();
         // Both conditions must hold before the right click, or the case would pass without
         // testing the lock.
         ASSERT_TRUE(touchPool(e.t.game())->lockRunning());
         ASSERT_FALSE(e.on(1, 0)->mt_enable);
         e.rightClick(e.cell(1, 0)->x, e.cell(1, 0)->y);
         // The pointer leaves the SAVE button before it is released, so the release does not land
         // on it.
         e.t.touchMove(700, 700);
         e.t.step();
         e.t.touchUp();
         e.t.step(2);
       },
       [](Editor& e) {
         EXPECT_EQ(e.on(1, 0)->data.name, "");
         EXPECT_FALSE(e.on(1, 0)->data.complete);
         EXPECT_EQ(e.on(1, 0)->data.series, (std::variant<int, std::string>(std::string("1"))));
         // Addresses are compared: the selection is the button's own record, not a copy.
         EXPECT_EQ(e.selected(), &e.on(1, 0)->data);
       },
       {{"0_0", "A"}, {"0_1", "B"}, {"1_0", ""}, {"6_0", "D"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e(file.dump());
    e.boot();
    e.enter();
    // A failed ASSERT inside act or check only leaves that lambda, so the steps after it still run
    // for the case.
    c.act(e);
    e.t.step(2);
    c.check(e);
    e.save();
    const nlohmann::json saved = e.savedFile();
    std::map<std::string, std::string> names;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
      // The fallback "?" tells a record without a name from one whose name is empty, which some
      // cases expect.
      names[it.key()] = it->value("name", "?");
      // Keys have a one-digit series, so "6_0" splits into series "6" and index 0.
      EXPECT_EQ((*it)["series"], it.key().substr(0, 1));
      EXPECT_EQ((*it)["index"], std::stoi(it.key().substr(2)));
      EXPECT_EQ((*it)["complete"], false);
    }
    EXPECT_EQ(names, c.saved);
  }
}

}  // namespace
