/*
 * Puts the daily bonus window together and takes it apart again. Creation only loads pictures; the
 * opener then calls the activation step, which adds the backdrop, two get buttons and the coin
 * counter around the window's position. Destroying the window removes the backdrop and buttons but
 * leaves the counter.
 */
#include "shop/bonus/obj_dailyBonusWindow.hpp"

#include <string>

#include "frame/sprites/loadSprite.hpp"
#include "shop/bonus/obj_dailyBonusBG.hpp"
#include "shop/bonus/obj_dailyBonusGetBtn.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"

void obj_dailyBonusWindow::onCreate() {
  const std::string& lang = g().current_mod;
  sprite_index = loadSprite(game(), kDailyWindowSprite, kDailyWindowCache);
  image_xscale = image_yscale = kDailyWindowScale;
  spWindowTitle = loadSprite(game(), "sprites/menu/daily/Daily_bonus_" + lang + ".png",
                             "DailyWindowTitle" + lang);
}

// Call once, after creation: the layout needs the loaded sprite's size, and a second call would
// add another backdrop and pair of buttons.
void obj_dailyBonusWindow::onWindowActivated() {
  Game& gm = game();
  gm.create<obj_dailyBonusBG>(x, y, depth() + 1);

  float w = 0, h = 0;
  if (const engine::SpriteInfo* info = gm.sprites().info(sprite_index)) {
    w = info->width * kDailyWindowScale;
    h = info->height * kDailyWindowScale;
  }
  // A scaled width of 400 gives dx = 90, so the buttons stand at x - 65 and x + 75. They start at
  // the window's lower edge, and each then lifts itself by 1.5 times its picture's height.
  const float dx = w / 4 - 10, dy = h / 2;
  gm.create<obj_dailyBonusGetBtn>(x - dx + 25, y + dy, depth() - 1);
  gm.create<obj_dailyBonusGetBtn>(x + dx - 15, y + dy, depth() - 1);

  if (auto* panel = gm.first<obj_CoinInfoPanel>())
    panel->setDepth(depth() - 77);
  else
    gm.create<obj_CoinInfoPanel>(g().view_x + g().display_w, g().view_y + 50, -77);
}

// Repeated every frame at the end of the step, so it overrides a visibility set earlier in that
// frame.
void obj_dailyBonusWindow::onEndStep() {
  // On the prize screen the photo hides the counter with itself; the landing coins must be seen.
  game().forEach<obj_CoinInfoPanel>([this](obj_CoinInfoPanel& p) { p.visible = visible; });
}

void obj_dailyBonusWindow::onDraw() {
  drawSelf();
  if (game().sprites().exists(spWindowTitle))
    game().graphics().drawSprite(spWindowTitle, 0, x, y - 190 * kDailyWindowScale, 0.8f, 0.8f);
}

void obj_dailyBonusWindow::onDestroy() {
  game().forEach<obj_dailyBonusBG>([](obj_dailyBonusBG& b) { b.destroy(); });
  game().forEach<obj_dailyBonusGetBtn>([](obj_dailyBonusGetBtn& b) { b.destroy(); });
}
