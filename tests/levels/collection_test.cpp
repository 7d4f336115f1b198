// The collection window over the main menu and the collectibles bar it lists: counts and fills
// per category, where everything stands, the ways to close it, the list's drag with its runner,
// the menu button, and the bar's reveal from the old count to the new one.
#include <gtest/gtest.h>

#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/collection/oMenuCollectionBar.hpp"
#include "levels/collection/oMenuCollectionCloseBtn.hpp"
#include "levels/collection/oMenuCollectionScroll.hpp"
#include "levels/collection/oMenuDrpCollectionBtn.hpp"
#include "levels_fixture.hpp"

namespace {

using namespace levels_test;
using W = WearCategory;

constexpr float kBarW = 430;  // the full-bar picture's width

struct Window {
  Window() {
    bootToMenu(t);
    receive(t, W::top, 3);     // some
    receive(t, W::bottom, 8);  // all
    // More ids than the category has collectibles.
    store(t).receivedCollectibles["2"] = {1, 2, 3, 4, 5, 6, 7};
    // The window is made after the store is filled, because the bars take their counts during
    // set-up.
    window = &t->create<oMenuCollectionBar>(kCx, kCy, -90);
    t.step(3);  // the build, then the bars' set-up
  }
  // The bars come in creation order, which the tests use as the row order from top to bottom. They
  // are destroyed with the window, so the list must be fetched again after any change to it.
  std::vector<oCollectiblesBar*> bars() {
    std::vector<oCollectiblesBar*> out;
    t->forEach<oCollectiblesBar>([&](oCollectiblesBar& b) { out.push_back(&b); });
    return out;
  }
  TestGame t;
  // The game owns the window, and this pointer is good only while it is open. The closing test
  // therefore asks the game by type.
  oMenuCollectionBar* window = nullptr;
};

TEST(CollectionWindow, EachRowShowsItsCategorysCountAndFill) {
  Window w;
  struct Row {
    W category;
    int received, total;
  };
  // The third row is the category given seven ids: its count is held at the total and reads 5 / 5,
  // so the fill cannot grow past the full bar.
  const Row rows[] = {{W::top, 3, 8},     {W::bottom, 8, 8},    {W::full, 5, 5},   {W::dress, 0, 8},
                      {W::shoes, 0, 5},   {W::hair, 0, 6},      {W::lashes, 0, 4}, {W::lashesShad, 0, 3},
                      {W::lip, 0, 4},     {W::brow, 0, 4},      {W::earring, 0, 6}, {W::necklace, 0, 6},
                      {W::glasses, 0, 7}};
  const auto bars = w.bars();
  ASSERT_EQ(bars.size(), std::size(rows)) << "eyes, print, bezel and bracelet have no row";
  // The window is 880 high, so the first row stands at kCy - 340 and the thirteenth at kCy + 860.
  // The last rows start below the window and need the scroll.
  const float h = 1100 * 0.8f;
  for (std::size_t k = 0; k < bars.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const oCollectiblesBar& b = *bars[k];
    const Row& r = rows[k];
    EXPECT_EQ(b.category, static_cast<int>(r.category));
    EXPECT_FLOAT_EQ(b.x, kCx - 20);
    EXPECT_FLOAT_EQ(b.y, kCy - h / 2 + 100 * static_cast<float>(k + 1));
    EXPECT_EQ(b.depth(), -95);
    EXPECT_FLOAT_EQ(b.image_xscale, 0.8f);
    EXPECT_EQ(b.oBar, w.window->id());
    EXPECT_EQ(b.text, std::to_string(r.received) + " / " + std::to_string(r.total));
    // An empty category still shows 25 of fill, and the remaining 405 are shared out by count. For
    // 3 of 8 that is 25 + 3 * 405 / 8 = 176.875, and for 8 of 8 the full 430.
    EXPECT_FLOAT_EQ(b.fillWidth, 25 + r.received * (kBarW - 25) / r.total);
    EXPECT_TRUE(w.t->sprites().exists(b.textSprite()));
    EXPECT_TRUE(w.t->sprites().exists(b.spIcon));
  }
  EXPECT_FALSE(w.t.logged("sprite load error"));
}

TEST(CollectionWindow, StandsWithItsDimmerCrossAndScrollAroundTheList) {
  Window w;
  const oMenuCollectionBar& win = *w.window;
  // This gives 528 by 880. The side borders lie 264 from the centre, while the top and bottom ones
  // are drawn in by 10 and lie 430 from it.
  const float ww = 660 * 0.8f, wh = 1100 * 0.8f;
  EXPECT_FLOAT_EQ(win.leftBorder, kCx - ww / 2);
  EXPECT_FLOAT_EQ(win.topBorder, kCy - wh / 2 + 10);
  EXPECT_FLOAT_EQ(win.rightBorder, kCx + ww / 2);
  EXPECT_FLOAT_EQ(win.bottomBorder, kCy + wh / 2 - 10);
  auto* locker = w.t.find<obj_screen_locker>();
  ASSERT_TRUE(locker);
  // The dimmer is one depth step from the window's -90, with the rows at -95 and the cross at -105
  // on the other side of it.
  EXPECT_EQ(locker->depth(), -89);
  auto* cross = w.t.find<oMenuCollectionCloseBtn>();
  ASSERT_TRUE(cross);
  EXPECT_FLOAT_EQ(cross->x, win.rightBorder - 50);
  EXPECT_FLOAT_EQ(cross->y, win.topBorder + 50);
  EXPECT_EQ(cross->depth(), -105);
  auto* scroll = w.t.find<oMenuCollectionScroll>();
  ASSERT_TRUE(scroll);
  EXPECT_FLOAT_EQ(scroll->x, kCx - ww / 2);
  EXPECT_FLOAT_EQ(scroll->y, kCy - wh / 2);
  EXPECT_FLOAT_EQ(scroll->image_xscale, ww);
  EXPECT_FLOAT_EQ(scroll->image_yscale, wh);
  // The scroll limits are measured from the full height and not from the drawn-in borders, so they
  // lie 390 above and below the centre.
  EXPECT_FLOAT_EQ(scroll->upperScrollLimit, kCy - wh / 2 + 50);
  EXPECT_FLOAT_EQ(scroll->lowerScrollLimit, kCy + wh / 2 - 50);
  EXPECT_EQ(scroll->N, 13);
  EXPECT_FLOAT_EQ(scroll->bandX, kCx + ww / 2 - 22);
  EXPECT_FLOAT_EQ(scroll->bandH, 0.8f * wh);
  // The band is 704 high. The runner takes the 8 / 13 share of it, reduced by another 0.8, which
  // comes to about 346.6.
  EXPECT_FLOAT_EQ(scroll->runnerH, 0.8f * wh * (8.0f / 13) * 0.8f);
  EXPECT_EQ(events(w.t, "collection"), std::vector<std::string>{ev(w.t, "collection", {"enter"})});
}

TEST(CollectionWindow, BackKeyDimmerAndCrossEachCloseItOnce) {
  struct Way {
    const char* name;
    std::function<void(Window&)> close;
  };
  const Way ways[] = {
      {"back key", [](Window& w) { w.t.pressBack(); }},
      {"dimmer", [](Window& w) { w.t.step(11), w.t.tap(20, 1000); }},
      {"cross", [](Window& w) { press(w.t, *w.t.find<oMenuCollectionCloseBtn>()); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Window w;
    // A press inside the window reaches the list, not the dimmer.
    w.t.step(11);
    w.t.tap(kCx, kCy);
    ASSERT_TRUE(w.t->exists<oMenuCollectionBar>());
    way.close(w);
    // Two steps let the window and the objects it brought with it go before they are looked for.
    w.t.step(2);
    EXPECT_FALSE(w.t->exists<oMenuCollectionBar>());
    EXPECT_FALSE(w.t->exists<oCollectiblesBar>());
    EXPECT_FALSE(w.t->exists<oMenuCollectionScroll>());
    EXPECT_FALSE(w.t->exists<oMenuCollectionCloseBtn>());
    EXPECT_FALSE(w.t->exists<obj_screen_locker>());
    EXPECT_FALSE(w.t->exists<oDlgExitController>()) << "the back key only closes the window";
    // Exactly one "exit" is expected, so a way that closed the window twice would show here as an
    // extra event.
    EXPECT_EQ(events(w.t, "collection"),
              (std::vector<std::string>{ev(w.t, "collection", {"enter"}), ev(w.t, "collection", {"exit"})}));
  }
}

TEST(CollectionWindow, DraggingMovesTheRowsAndTheRunnerOppositeInsideTheBand) {
  Window w;
  auto* scroll = w.t.find<oMenuCollectionScroll>();
  // The runner keeps 2 clear of both ends of the band, which leaves it about 353.4 of travel.
  const float top = scroll->bandY + 2, bottom = scroll->bandY + scroll->bandH - scroll->runnerH - 2;
  ASSERT_FLOAT_EQ(scroll->runnerY, top);
  const float firstY = w.bars().front()->y;
  // Up by 200 while held: the rows follow the finger, the runner goes down.
  w.t.touchDown(kCx, 800);
  w.t.step(1);
  for (int i = 1; i <= 20; ++i) {
    w.t.touchMove(kCx, 800 - 10.0f * i);
    w.t.step(1);
  }
  EXPECT_NEAR(w.bars().front()->y, firstY - 200, 0.01);
  // While dragging, the runner moves by a fixed share of the finger's way: 200 * 8.3 / 13 * 0.97
  // is about 123.9 down for 200 up.
  EXPECT_NEAR(scroll->runnerY, top + 200 * (8.3f / 13) * 0.97f, 0.01);
  w.t.touchUp();
  w.t.step(1);
  // Far up: the last row stops at the lower limit (within one step), the runner at the band's end.
  for (int i = 0; i < 4; ++i) w.t.drag(kCx, 900, kCx, 300, 30);
  w.t.step(60);
  EXPECT_LT(w.bars().back()->y, scroll->lowerScrollLimit);
  EXPECT_GT(w.bars().back()->y, scroll->lowerScrollLimit - 30);
  // The last row travels 470 to 500 to its limit, which by the drag share would move the runner no
  // more than about 310 of its 353.4. The exact match therefore depends on the runner being set to
  // the band's end at the limit.
  EXPECT_FLOAT_EQ(scroll->runnerY, bottom);
  // Rows scrolled above the window's top are out of its clip.
  EXPECT_LT(w.bars().front()->y, w.window->topBorder);
  // Far down: back to the first row at the upper limit, the runner at the band's start.
  for (int i = 0; i < 4; ++i) w.t.drag(kCx, 300, kCx, 900, 30);
  w.t.step(60);
  // The first row was built 50 below this limit. Downward movement ends once the row has passed
  // the limit, so after the drags it rests within 30 of it, higher than where it began.
  EXPECT_GT(w.bars().front()->y, scroll->upperScrollLimit);
  EXPECT_LT(w.bars().front()->y, scroll->upperScrollLimit + 30);
  EXPECT_FLOAT_EQ(scroll->runnerY, top);
}

TEST(CollectionWindow, MenuButtonOpensItUnlessADialogIsOpen) {
  TestGame t;
  bootToMenu(t);
  auto& button = t->create<oMenuDrpCollectionBtn>(t.g().view_x + t.g().display_w - 70,
                                                  t.g().view_y + t.g().display_h - 45, -60);
  t.step(2);
  auto& dialog = t->create<oDlgExitController>(kCx, kCy, 0);
  // Raises the button's action directly, so the refusal is tested in the action itself and does
  // not depend on how the open dialog treats touches.
  button.event_user(oButtonParrent::kActionEvent);
  t.step(2);
  EXPECT_FALSE(t->exists<oMenuCollectionBar>());
  // A refused tap sends no event and does not use up "first_tap", which the real press below still
  // reports.
  EXPECT_TRUE(events(t).empty());
  dialog.destroy();

  press(t, button);
  auto* window = t.find<oMenuCollectionBar>();
  ASSERT_TRUE(window);
  EXPECT_FLOAT_EQ(window->x, kCx);
  EXPECT_FLOAT_EQ(window->y, kCy);
  EXPECT_EQ(window->depth(), -90);
  EXPECT_EQ(events(t, "main_menu"), (std::vector<std::string>{ev(t, "main_menu", {"first_tap", "collection"}),
                                                              ev(t, "main_menu", {"exit", "collection"})}));
  // Once per launch only the first tap reports "first_tap".
  window->destroy();
  clearEvents(t);
  press(t, button);
  EXPECT_EQ(events(t, "main_menu"), std::vector<std::string>{ev(t, "main_menu", {"exit", "collection"})});
}

TEST(CollectiblesBar, RevealCountsUpFromTheOldNumberWithTheLikeSound) {
  TestGame t;
  bootToMenu(t);
  receive(t, W::top, 3);
  auto& bar = t->create<oCollectiblesBar>(kCx, kCy, -10);
  // Category and reveal flag must be set before the first step, when the bar reads them together
  // with the store.
  bar.category = static_cast<int>(W::top);
  bar.showAnimation = true;
  t.step(1);
  // The reveal starts one below the received count: 3 are stored, so it opens at 2 / 8 with a fill
  // of 126.25.
  EXPECT_EQ(bar.text, "2 / 8");
  EXPECT_FLOAT_EQ(bar.fillWidth, 25 + 2 * (kBarW - 25) / 8);
  // Later changes of the store are not followed.
  receive(t, W::top, 5);
  // With the set-up step this makes ten, and the old number still stands. The eleventh step
  // changes text, fill and sound together, to the 3 read at set-up and not to the newer 5.
  t.step(9);
  EXPECT_EQ(bar.text, "2 / 8");
  EXPECT_FALSE(playing(t, "gm_like"));
  t.step(1);
  EXPECT_EQ(bar.text, "3 / 8");
  EXPECT_FLOAT_EQ(bar.fillWidth, 25 + 3 * (kBarW - 25) / 8);
  EXPECT_TRUE(playing(t, "gm_like"));
}

TEST(CollectiblesBar, ACategoryWithoutCollectiblesStaysAtTheMinimumFill) {
  TestGame t;
  bootToMenu(t);
  for (bool reveal : {false, true}) {
    auto& bar = t->create<oCollectiblesBar>(kCx, kCy, -10);
    // The total here is 0, so the fill's division has to be avoided, and a reveal must not start
    // from one below zero.
    bar.category = static_cast<int>(W::eyes);
    bar.showAnimation = reveal;
    // Twelve steps go past the eleventh, where a reveal would change the number, so the second
    // pass checks the bar after that moment too.
    t.step(12);
    EXPECT_EQ(bar.text, "0 / 0");
    EXPECT_FLOAT_EQ(bar.fillWidth, 25);
  }
}

}  // namespace
