// The daily bonus window and the coin counter drawn with the package's pictures on the software
// canvas. The frames are kept in the build tree's test output folder (test_output/shop) for a
// look by eye.
#include <gtest/gtest.h>

#include "engine/sdl/sdl_renderer.hpp"
#include "frame/background/obj_bg.hpp"
#include "levels/menu/oMenuController.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "support/harness.hpp"
#include "support/screenshots.hpp"

namespace {

using testing_support::HarnessOptions;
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

// Pixels inside a rectangle that differ from a frame without the thing drawn there.
int changedPixels(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  testing_support::clipBox(a, x0, y0, x1, y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 30;
  return n;
}

// A screen of the game: its room, the shared background and the counter at its place.
struct Screen {
  explicit Screen(const char* room, const char* lang = "en") : t(testing_support::canvasOptions()) {
    t.startAt(room);
    // The menu's own widgets (its counter and bonus among them) stay unbuilt: the tests make them.
    if (auto* menu = t.find<oMenuController>()) menu->alarm[oMenuController::kBuildAlarm] = 0;
    t.g().current_mod = lang;
    t.g().coins = 1234;
    t.g().setting["run"] = std::string(room) == "rMgDressupPrize" ? 1 : 2;
    t->create<obj_bg>(0, 0, 0).onRoomStart();
  }
  engine::Image frame() { return testing_support::readFrame(t.game()); }
  TestGame t;
};

TEST(BonusScreens, MenuWithTheWindow) {
  for (const char* lang : {"en", "ru"}) {
    SCOPED_TRACE(lang);
    Screen s("rm_menu", lang);
    obj_CoinInfoPanel& panel =
        s.t->create<obj_CoinInfoPanel>(s.t.g().view_x + s.t.g().display_w, s.t.g().view_y + 50, -77);
    s.t.step(2);
    const engine::Image before = s.frame();
    s.t->create<obj_dailyBonus>(287.5f, 287.5f, 0).onActivated();
    s.t.step(2);
    const engine::Image frame = s.frame();
    savePng(frame, (std::string("menu_window_") + lang + ".png").c_str());
    EXPECT_FALSE(s.t.logged("sprite load error"));
    // The veil dims the menu everywhere around the window, corners included.
    for (auto [x, y] : {std::pair{3, 3}, {571, 3}, {3, 1020}, {571, 1020}, {287, 990}})
      EXPECT_LT(brightness(frame, x, y), brightness(before, x, y) * 3 / 4) << x << "," << y;
    // The counter is not dimmed: its number stays white.
    const int px = static_cast<int>(panel.x), py = static_cast<int>(panel.y);
    EXPECT_GT(whitePixels(frame, px - 60, py - 20, px + 80, py + 20), 60);
    // The window, its title and buttons are drawn over the veil at the centre.
    EXPECT_GT(changedPixels(frame, before, 150, 300, 425, 720), 40000);
  }
}

TEST(BonusScreens, PrizeScreenWithTheWindow) {
  Screen s("rMgDressupPrize");
  s.t->create<oDrpPrizeController>(0, 0, 0);
  auto& photo = s.t->create<oDrpPrizePhoto>(287.5f, 560, -40);
  // The photo's counter: centred on its frame's left edge, 50 above its top.
  auto& panel = s.t->create<obj_CoinInfoPanel>(140, 250, -50);
  panel.x = 140;
  photo.coinPanel = panel.id();
  photo.visible = false;  // the gift flies: the photo and its counter are hidden
  s.t.step(2);
  const engine::Image hidden = s.frame();
  s.t->create<obj_dailyBonus>(287.5f, 287.5f, 0).onActivated();
  s.t.step(2);
  const engine::Image frame = s.frame();
  savePng(frame, "prize_window.png");
  EXPECT_FALSE(s.t.logged("sprite load error"));
  EXPECT_EQ(whitePixels(hidden, 80, 230, 250, 270), 0) << "no counter while the photo hides it";
  EXPECT_GT(whitePixels(frame, 80, 230, 250, 270), 60) << "the window shows it, in front";
}

TEST(BonusScreens, CounterMidPulse) {
  Screen s("rm_menu");
  obj_CoinInfoPanel& panel =
      s.t->create<obj_CoinInfoPanel>(s.t.g().view_x + s.t.g().display_w, s.t.g().view_y + 50, -77);
  s.t.step(2);
  const engine::Image rest = s.frame();
  panel.start_pulse();
  s.t.step(4);  // phase 0.4 of a beat, near its top
  ASSERT_GT(panel.image_xscale, 0.8f * 1.1f);
  const engine::Image pulsing = s.frame();
  savePng(pulsing, "counter_pulse.png");
  savePng(rest, "counter_rest.png");
  // Larger bar, larger number.
  const int px = static_cast<int>(panel.x), py = static_cast<int>(panel.y);
  auto bgOnly = [&] {
    Screen empty("rm_menu");
    empty.t.step(2);
    return empty.frame();
  }();
  EXPECT_GT(changedPixels(pulsing, bgOnly, px - 160, py - 60, px + 160, py + 60),
            changedPixels(rest, bgOnly, px - 160, py - 60, px + 160, py + 60) * 11 / 10);
  EXPECT_GT(whitePixels(pulsing, px - 70, py - 25, px + 90, py + 25),
            whitePixels(rest, px - 70, py - 25, px + 90, py + 25));
}

}  // namespace
