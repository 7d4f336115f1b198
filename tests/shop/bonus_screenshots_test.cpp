// The daily bonus window over the real main menu and the first launch's prize screen, its coins
// in flight, and the menu's coin counter, drawn with the package's pictures on the software
// canvas. The frames are kept in the build tree's test output folder (test_output/shop) for a
// look by eye.
#include <gtest/gtest.h>

#include "bonus_fixture.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize_fixture.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusGetBtn.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace {

using testing_support::TestGame;

using testing_support::brightness;

void savePng(const engine::Image& frame, const char* name) {
  ASSERT_TRUE(testing_support::savePng(frame, "shop", name));
}

// Near-white pixels inside a rectangle (the counter's number).
int whitePixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(img, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += brightness(img, x, y) > 720;
  return n;
}

// Coin-gold pixels inside a rectangle.
int goldPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(img, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const testing_support::Px p = testing_support::pixelAt(img, x, y);
      n += p.r > 220 && p.g > 150 && p.g < 225 && p.b < 110;
    }
  return n;
}

// Pixels inside a rectangle that differ from a frame without the thing drawn there.
int changedPixels(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(a, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 30;
  return n;
}

using bonus_test::launchToMenu;
using prize_test::PrizeWorld;
using prize_test::Worn;
using W = WearCategory;

engine::Image frameOf(TestGame& t) { return testing_support::readFrame(t.game()); }

// The menu of a later launch on the software canvas, as the player reaches it: with the bonus
// window open on a new day, or without it when the bonus was taken today.
struct Menu {
  Menu(const char* lang, bool bonusDue) : t(testing_support::canvasOptions()) {
    if (!bonusDue) {
      EXPECT_TRUE(engine::ProtectedMap::save(t->files(), kBonusDateFile,
                                             bonus_test::dateMap(bonus_test::kJune15)));
    }
    launchToMenu(t, 2, lang);
  }
  TestGame t;
};

TEST(BonusScreens, MenuWithTheWindowAndItsCoinsInFlight) {
  for (const char* lang : {"en", "ru"}) {
    SCOPED_TRACE(lang);
    Menu plain(lang, false);
    ASSERT_FALSE(plain.t->exists<obj_dailyBonusWindow>());
    const engine::Image before = frameOf(plain.t);
    Menu m(lang, true);
    ASSERT_TRUE(m.t->exists<obj_dailyBonusWindow>());
    const engine::Image frame = frameOf(m.t);
    savePng(frame, (std::string("menu_window_") + lang + ".png").c_str());
    EXPECT_FALSE(m.t.logged("sprite load error"));
    // The veil dims the menu everywhere around the window, corners included.
    for (auto [x, y] : {std::pair{3, 3}, {571, 3}, {3, 1020}, {571, 1020}, {287, 990}})
      EXPECT_LT(brightness(frame, x, y), brightness(before, x, y) * 3 / 4) << x << "," << y;
    // The counter is not dimmed: its number stays white.
    const obj_CoinInfoPanel& panel = *m.t->first<obj_CoinInfoPanel>();
    const int px = static_cast<int>(panel.x), py = static_cast<int>(panel.y);
    EXPECT_GT(whitePixels(frame, px - 60, py - 20, px + 80, py + 20), 60);
    // The window, its title and buttons are drawn over the veil at the centre.
    EXPECT_GT(changedPixels(frame, before, 150, 300, 425, 720), 40000);

    // Taken: the coins rise from the middle of the screen's upper part, half the room's width
    // down, towards the counter at the top right; none starts in the top-left corner.
    const auto* button = m.t->first<obj_dailyBonusGetBtn>();
    m.t.tap(button->x, button->y);
    ASSERT_TRUE(m.t.stepUntil([&] { return m.t.g().isBonusGiven; }, 10));
    m.t.step(20);
    const engine::Image flight = frameOf(m.t);
    savePng(flight, (std::string("menu_coins_") + lang + ".png").c_str());
    int shown = 0;
    m.t->forEach<obj_dprPrizeCoinsFly>([&](const obj_dprPrizeCoinsFly& coin) {
      if (!coin.visible) return;
      ++shown;
      EXPECT_GT(coin.x, 200.0f);
      EXPECT_GT(coin.y, panel.y - 40);
    });
    EXPECT_GT(shown, 0) << "coins in flight";
    // Gold over the level tiles above the window, where there was little before.
    EXPECT_GT(goldPixels(flight, 150, 100, 450, 300), goldPixels(frame, 150, 100, 450, 300) + 1500)
        << "the coins on their way";
    EXPECT_LT(goldPixels(flight, 0, 100, 150, 300), goldPixels(frame, 0, 100, 150, 300) + 100)
        << "none on the left";
  }
}

TEST(BonusScreens, FirstLaunchPrizeScreenWithTheWindow) {
  PrizeWorld w({.canvas = true});
  w.g().ad = 0;
  w.completeLevels({});
  w.play(prize_test::fourFree());
  w.g().setting["run"] = 1;
  oDrpPrizePrizeBtn* box = nullptr;
  ASSERT_TRUE(w.t.stepUntil(
      [&] { return (box = w.t->first<oDrpPrizePrizeBtn>()) && box->mt_enable; }, 900));
  for (int i = 0; i < 3; ++i) {
    w.t.tap(box->x, box->y);
    w.t.step(10);
  }
  // The gift flies: the photo and its counter are hidden until the window opens.
  const obj_CoinInfoPanel* panel = w.t->first<obj_CoinInfoPanel>();
  ASSERT_NE(panel, nullptr);
  const int px = static_cast<int>(panel->x), py = static_cast<int>(panel->y);
  ASSERT_FALSE(panel->visible);
  const engine::Image hidden = frameOf(w.t);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<obj_dailyBonusWindow>(); }, 900));
  w.t.step(2);
  const engine::Image frame = frameOf(w.t);
  savePng(frame, "prize_window.png");
  EXPECT_FALSE(w.t.logged("sprite load error"));
  EXPECT_EQ(whitePixels(hidden, px - 60, py - 20, px + 80, py + 20), 0)
      << "no counter while the photo hides it";
  EXPECT_GT(whitePixels(frame, px - 60, py - 20, px + 80, py + 20), 30)
      << "the window shows it, in front";
}

TEST(BonusScreens, CounterMidPulse) {
  Menu m("en", false);
  obj_CoinInfoPanel& panel = *m.t->first<obj_CoinInfoPanel>();
  const engine::Image rest = frameOf(m.t);
  // The menu behind the counter, for the pixels it changes.
  panel.visible = false;
  m.t.step(1);
  const engine::Image menuOnly = frameOf(m.t);
  panel.visible = true;
  panel.start_pulse();
  m.t.step(4);  // phase 0.4 of a beat, near its top
  ASSERT_GT(panel.image_xscale, 0.8f * 1.1f);
  const engine::Image pulsing = frameOf(m.t);
  savePng(pulsing, "counter_pulse.png");
  savePng(rest, "counter_rest.png");
  // Larger bar, larger number.
  const int px = static_cast<int>(panel.x), py = static_cast<int>(panel.y);
  EXPECT_GT(changedPixels(pulsing, menuOnly, px - 160, py - 60, px + 160, py + 60),
            changedPixels(rest, menuOnly, px - 160, py - 60, px + 160, py + 60) * 11 / 10);
  EXPECT_GT(whitePixels(pulsing, px - 100, py - 40, px + 120, py + 40),
            whitePixels(rest, px - 100, py - 40, px + 120, py + 40));
}

}  // namespace
