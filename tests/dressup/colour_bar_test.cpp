// The colour bar: which things raise it, its swatches per palette and where they stand, the slide
// up and down, what a tap on a swatch tints and records, the frame around the current colour and
// the tutorial hand over the swatches.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/palettes/oDrpMainColorBtn.hpp"
#include "dressup/palettes/scDressupGetColors.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/utils/scRgbToBgr.hpp"
#include "frame/widgets/oHelp.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::tiles;
using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

engine::Colour rgb(int hex) { return static_cast<engine::Colour>(scRgbToBgr(hex)); }

// A level with every painted category and two without colours.
LevelRecord everyPaintedCategory() {
  return screen_test::levelAsking({W::top, W::bottom, W::full, W::dress, W::shoes, W::hair, W::brow,
                                   W::lashes, W::lashesShad, W::eyes, W::lip, W::glasses});
}

// The bar refilled with a category's things (the walk standing on it).
void showCategory(Screen& s, W category) {
  s.walk->currentCategory = category;
  s.walk->currentTaskBarCategory = oDrpMainThingsController::fnGetTaskCategory(static_cast<int>(category));
  s.t.find<oDrpMainThingBar>()->fnShow();
  s.t.step(3);
}

oDrpMainThingBtn* firstTile(Game& game, bool palette) {
  for (oDrpMainThingBtn* t : tiles(game))
    if (t->thingData.paletteShow == palette && !t->locked) return t;
  return nullptr;
}

std::vector<oDrpMainColorBtn*> swatches(Game& game, bool visibleOnly = true) {
  std::vector<oDrpMainColorBtn*> out;
  for (engine::InstanceId id : game.first<oDrpMainColorBar>()->swatches) {
    auto* s = game.get<oDrpMainColorBtn>(id);
    if (s && (s->visible || !visibleOnly)) out.push_back(s);
  }
  return out;
}

void choose(Screen& s, oDrpMainThingBtn& tile) {
  tile.event_user(oDrpMainThingBtn::kChooseEvent);
  s.t.step(12);  // rebuilt and slid up
}

void tapSwatch(Screen& s, const oDrpMainColorBtn& swatch) {
  s.t.tap(swatch.x, swatch.y);
  s.t.step(12);
}

// The skeleton slots whose colour differs between two readings.
std::set<std::string> changedSlots(const std::map<std::string, engine::Colour>& a,
                                   const std::map<std::string, engine::Colour>& b) {
  std::set<std::string> out;
  for (const auto& [slot, colour] : a)
    if (b.at(slot) != colour) out.insert(slot);
  return out;
}

std::map<std::string, engine::Colour> slotColours(oDrpGirl& girl) {
  std::map<std::string, engine::Colour> out;
  for (const auto& slot : girl.skeleton().data().slots()) out[slot.name] = girl.skeleton().slotColour(slot.name);
  return out;
}

TEST(ColourBar, SwatchesPerCategoryAndTheSlotsATapTints) {
  const std::vector<std::string> eyelids = {"eyelids_1", "eyelids_2", "eyelids_3", "eyelids_4"};
  struct Case {
    W category;
    int swatches;  // 0: the bar stays down
    std::set<std::string> tinted;
  };
  const std::set<std::string> top = {"clothes/body", "clothes/body_back", "clothes/arm_left1",
                                     "clothes/arm_left2", "clothes/arm_right1", "clothes/arm_right2",
                                     "clothes/body_takeup"};
  const std::set<std::string> bottom = {"clothes/butt_top", "clothes/butt", "clothes/leg_left1",
                                        "clothes/leg_left2", "clothes/leg_left2_under",
                                        "clothes/leg_right1", "clothes/leg_right2",
                                        "clothes/leg_right2_under", "clothes/arm_left2_top_f",
                                        "clothes/butt_under", "clothes/butt_top_legs"};
  std::set<std::string> full = top;
  full.insert(bottom.begin(), bottom.end());
  const Case cases[] = {
      {W::top, 8, top},
      {W::bottom, 8, bottom},
      {W::full, 8, full},
      {W::dress, 8, full},
      {W::shoes, 8,
       {"clothes/foot_left1", "clothes/foot_left2", "clothes/foot_left1_under", "clothes/foot_right1",
        "clothes/foot_right2", "clothes/foot_right1_under", "clothes/foot_right_top",
        "clothes/foot_left_top"}},
      {W::hair, 16, {"mk_hair_up", "mk_hair_back", "mk_brow_r", "mk_brow_l"}},
      {W::lashes, 8, {eyelids.begin(), eyelids.end()}},
      {W::lashesShad, 16, {"shadow_col_1", "shadow_col_2", "shadow_col_3", "shadow_col_4"}},
      {W::eyes, 8, {"mk_eyes", "mk_eyes_pupil"}},
      {W::lip, 16, {"mk_lip_top", "mk_lip_down"}},
      {W::brow, 0, {}},
      {W::glasses, 0, {}},
  };
  Screen s(everyPaintedCategory());
  const auto* things = s.t.find<oDrpMainThingBar>();
  auto* bar = s.t.find<oDrpMainColorBar>();
  // 575 x 1024: the things bar is 240 high at the bottom; rows at 1024 - 240 - 52.5 and 70 above.
  const float showBarY = things->showY - things->barHeight / 2 - 52.5f;
  EXPECT_FLOAT_EQ(showBarY, 731.5f);
  for (const Case& c : cases) {
    const std::string name = scDrpGirlGetCategoryName(c.category);
    SCOPED_TRACE(name);
    showCategory(s, c.category);
    oDrpMainThingBtn* tile = firstTile(s.game(), c.swatches > 0);
    ASSERT_TRUE(tile);
    choose(s, *tile);
    const std::vector<oDrpMainColorBtn*> shown = swatches(s.game());
    ASSERT_EQ(static_cast<int>(shown.size()), c.swatches);
    EXPECT_EQ(bar->onScreen, c.swatches > 0);
    if (c.swatches == 0) continue;
    // Order and place: the palette's order, eight a row about the centre, the second row above.
    const std::vector<int> palette = scDressupGetColors(name);
    const int rows = c.swatches / 8;
    EXPECT_EQ(bar->rowCount, rows);
    for (int k = 0; k < c.swatches; ++k) {
      const oDrpMainColorBtn* w = shown[static_cast<std::size_t>(k)];
      EXPECT_EQ(w->color, static_cast<engine::Colour>(palette[static_cast<std::size_t>(k)])) << k;
      EXPECT_FLOAT_EQ(w->x, 42.5f + 70 * (k % 8)) << k;
      EXPECT_FLOAT_EQ(w->y, showBarY - 70 * (k / 8)) << k;
      EXPECT_FLOAT_EQ(w->image_xscale, 0.7f);
      EXPECT_TRUE(w->mt_enable);
    }
    EXPECT_FLOAT_EQ(bar->y, showBarY - 35 * (rows - 1));
    EXPECT_EQ(bar->spCurrentBar, rows == 2 ? bar->spBar2 : bar->spBar1);
    // A tap on a swatch of another colour than the one worn tints exactly the thing's slots.
    oDrpMainColorBtn* other = nullptr;
    for (oDrpMainColorBtn* w : shown)
      if (!w->active && w->color != engine::c_white) other = w;
    ASSERT_TRUE(other);
    const auto before = slotColours(*s.girl);
    s.clearEvents();
    tapSwatch(s, *other);
    const auto after = slotColours(*s.girl);
    EXPECT_EQ(changedSlots(before, after), c.tinted);
    for (const std::string& slot : c.tinted) EXPECT_EQ(after.at(slot), other->color) << slot;
    EXPECT_EQ(s.data->checkedDressup[name + "Color"], static_cast<int>(other->color));
    EXPECT_TRUE(other->active);
    for (const oDrpMainColorBtn* w : shown) EXPECT_EQ(w->active, w == other);
    EXPECT_EQ(s.visitEvents(), std::vector<std::string>{"0_color_change"});
  }
}

TEST(ColourBar, TheCurrentColourIsFramed) {
  Screen s(everyPaintedCategory());
  s.data->level->startDressup.colours["eyesColor"] = static_cast<int>(rgb(0x123456));
  // A red top: the red swatch framed; after a blue tap, another top frames its own colour.
  showCategory(s, W::top);
  oDrpMainThingBtn* red = nullptr;
  oDrpMainThingBtn* pink = nullptr;
  for (oDrpMainThingBtn* t : tiles(s.game())) {
    if (t->thingData.attachmentIndex == 15) red = t;
    if (t->thingData.attachmentIndex == 3) pink = t;
  }
  ASSERT_TRUE(red && pink);
  choose(s, *red);
  auto shown = swatches(s.game());
  EXPECT_TRUE(shown[2]->active) << "#EC2A2A";
  EXPECT_EQ(shown[0]->activeFrameColor, engine::c_black) << "white takes a black frame";
  EXPECT_EQ(shown[2]->activeFrameColor, engine::c_white);
  tapSwatch(s, *shown[5]);
  choose(s, *pink);
  shown = swatches(s.game());
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k]->active, k == 4) << k;  // #FF58C0

  // Hair: two rows; #FFFDF8 framed in black, and the brows chosen afterwards wear it.
  showCategory(s, W::hair);
  choose(s, *firstTile(s.game(), true));
  shown = swatches(s.game());
  ASSERT_EQ(shown.size(), 16u);
  tapSwatch(s, *shown[4]);
  EXPECT_EQ(shown[4]->color, rgb(0xFFFDF8));
  EXPECT_EQ(shown[4]->activeFrameColor, engine::c_black);
  EXPECT_EQ(s.data->checkedDressup["browColor"], static_cast<int>(rgb(0xFFFDF8)));
  showCategory(s, W::brow);
  choose(s, *firstTile(s.game(), false));
  EXPECT_EQ(s.girl->skeleton().slotColour("mk_brow_r"), rgb(0xFFFDF8));
  EXPECT_FALSE(s.t.find<oDrpMainColorBar>()->onScreen) << "brows have no palette";

  // Eyes starting in a colour their palette lacks: nothing framed.
  showCategory(s, W::eyes);
  choose(s, *firstTile(s.game(), true));
  for (const oDrpMainColorBtn* w : swatches(s.game())) EXPECT_FALSE(w->active);
}

// Each thing's bar shows its own palette afresh: after lip swatches were tapped and hair took the
// bar (as many swatches), lip shows its palette again with the tapped colour framed.
TEST(ColourBar, EachThingShowsItsOwnPaletteAfresh) {
  Screen s(everyPaintedCategory());
  auto palette = [](const char* name) {
    std::vector<engine::Colour> out;
    for (int c : scDressupGetColors(name)) out.push_back(static_cast<engine::Colour>(c));
    return out;
  };
  auto shownColours = [&] {
    std::vector<engine::Colour> out;
    for (const oDrpMainColorBtn* w : swatches(s.game())) out.push_back(w->color);
    return out;
  };
  auto tapTile = [&](bool withPalette) {
    oDrpMainThingBtn* tile = firstTile(s.game(), withPalette);
    ASSERT_TRUE(tile);
    s.t.tap(tile->x, tile->y);
    s.t.step(12);  // rebuilt and slid up
  };
  showCategory(s, W::lip);
  tapTile(true);
  ASSERT_EQ(shownColours(), palette("lip"));
  tapSwatch(s, *swatches(s.game())[9]);
  tapSwatch(s, *swatches(s.game())[3]);
  showCategory(s, W::hair);
  tapTile(true);
  EXPECT_EQ(shownColours(), palette("hair"));
  showCategory(s, W::lip);
  tapTile(true);
  EXPECT_EQ(shownColours(), palette("lip"));
  const std::vector<oDrpMainColorBtn*> shown = swatches(s.game());
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k]->active, k == 3) << k;
}

TEST(ColourBar, SlidesUpRelaysAndSlidesDown) {
  Screen s(everyPaintedCategory());
  auto* bar = s.t.find<oDrpMainColorBar>();
  const auto* things = s.t.find<oDrpMainThingBar>();
  const float hideY = things->topBorder + 50, showY = 731.5f;
  showCategory(s, W::lashesShad);
  firstTile(s.game(), true)->event_user(oDrpMainThingBtn::kChooseEvent);
  s.t.step(1);  // rebuilt at rest below
  auto all = swatches(s.game());
  ASSERT_EQ(all.size(), 16u);
  EXPECT_FLOAT_EQ(all[0]->y, hideY);
  EXPECT_FLOAT_EQ(all[8]->y, hideY - 70);
  EXPECT_FALSE(bar->onScreen);
  // 25 a frame until within 25 of the row's place, then there.
  std::vector<float> ys;
  for (int f = 0; f < 6; ++f) {
    s.t.step(1);
    ys.push_back(all[0]->y);
  }
  EXPECT_TRUE(bar->onScreen);
  EXPECT_EQ(ys, (std::vector<float>{hideY - 25, hideY - 50, hideY - 75, hideY - 100, showY, showY}));
  EXPECT_FLOAT_EQ(all[8]->y, showY - 70);
  EXPECT_FLOAT_EQ(bar->y, showY - 35);

  // Lashes next: relaid in place to one row; the second row hidden and untappable.
  showCategory(s, W::lashes);
  firstTile(s.game(), true)->event_user(oDrpMainThingBtn::kChooseEvent);
  s.t.step(2);
  all = swatches(s.game(), false);
  EXPECT_EQ(swatches(s.game()).size(), 8u);
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_EQ(all[k]->visible, k < 8) << k;
    EXPECT_EQ(all[k]->mt_enable, k < 8) << k;
  }
  EXPECT_FLOAT_EQ(all[0]->y, showY) << "no slide: the bar was up";
  EXPECT_FLOAT_EQ(bar->y, showY);
  const engine::Colour lashColour = s.girl->skeleton().slotColour("eyelids_1");
  // A hidden swatch ignores its action.
  all[12]->event_user(oDrpMainColorBtn::kActionEvent);
  EXPECT_EQ(s.girl->skeleton().slotColour("eyelids_1"), lashColour);

  // A thing without a palette: down to the things bar, every swatch untappable at once.
  oDrpMainThingBtn* plain = firstTile(s.game(), false);
  ASSERT_TRUE(plain);
  plain->event_user(oDrpMainThingBtn::kChooseEvent);
  for (const oDrpMainColorBtn* w : swatches(s.game())) {
    EXPECT_FALSE(w->mt_enable);
    EXPECT_FALSE(w->active);
  }
  s.t.step(1);
  EXPECT_FALSE(bar->onScreen);
  // A tap while it slides down does nothing.
  s.t.tap(all[3]->x, all[3]->y);
  s.t.step(10);
  EXPECT_EQ(s.girl->skeleton().slotColour("eyelids_1"), lashColour);
  ASSERT_TRUE(s.t.stepUntil([&] { return !bar->slidingDown(); }, 30));
  for (const oDrpMainColorBtn* w : all) {
    EXPECT_FLOAT_EQ(w->y, hideY);
    EXPECT_FALSE(w->visible);
  }
  EXPECT_FALSE(bar->visible);
}

TEST(ColourBar, TheTutorialHandSweepsOverTheSwatches) {
  ScreenOptions o;
  o.tutor = true;
  Screen s(everyPaintedCategory(), o);
  auto* bar = s.t.find<oDrpMainColorBar>();
  choose(s, *firstTile(s.game(), true));
  bar->fnShowHelp(5);
  s.t.step(6);
  const oHelp* hand = s.t.find<oHelp>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->id(), bar->objHelp);
  EXPECT_FALSE(hand->pulsate);
  const auto shown = swatches(s.game());
  EXPECT_FLOAT_EQ(hand->x, shown.front()->x);
  EXPECT_FLOAT_EQ(hand->y, shown.front()->y);
  s.t.step(30);  // half a second, then 15 a frame
  s.t.step(2);
  EXPECT_GT(hand->x, shown.front()->x);
  ASSERT_TRUE(s.t.stepUntil([&] { return hand->x >= shown.back()->x; }, 60));
  EXPECT_FLOAT_EQ(hand->x, shown.back()->x);
  // A swatch tap ends it and points at the next arrow after the category's delay.
  tapSwatch(s, *shown[3]);
  EXPECT_FALSE(s.game().exists(bar->objHelp));
  ASSERT_TRUE(s.t.stepUntil([&] { return s.t.find<oHelp>() != nullptr; }, 400));
  EXPECT_TRUE(s.t.find<oHelp>()->target_object == engine::objectType<oDrpMainNextTask>());
}

}  // namespace
