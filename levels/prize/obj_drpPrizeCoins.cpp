#include "levels/prize/obj_drpPrizeCoins.hpp"

#include <cmath>

#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "levels/prize/oDrpPrizeController.hpp"

namespace {

constexpr float kSpread = 40;

// Sends coins that are already in the coin file flying to the coin panel, one after another,
// 1.5 frames apart; each adds its value to `coins` as it lands.
void flySavedCoins(Game& game, int count, float x, float y, int callerDepth) {
  for (int i = 1; i <= count; ++i) {
    const float cx = x + static_cast<float>(game.random().randomRange(-kSpread, kSpread));
    const float cy = y + static_cast<float>(game.random().randomRange(-kSpread, kSpread));
    auto& coin = game.create<obj_dprPrizeCoinsFly>(cx, cy, callerDepth - 10000);
    coin.value = 1;
    coin.startAfter(static_cast<int>(std::ceil(1.5 * i)));
  }
}

}  // namespace

void obj_drpPrizeCoins::onCreate() {
  sprite_index = loadSprite(game(), "sprites/menu/Prize/bigcoin_shadow.png", "PrizeCoin");
  image_xscale = image_yscale = startScale;
}

void obj_drpPrizeCoins::init(int superLikes) {
  coinsAmount = superLikes * oDrpPrizeController::kCoinsPerSuperLike +
                oDrpPrizeController::kLevelCoins;
  debugLog(game(), "Super Likes => " + std::to_string(superLikes));
  // The store's super likes were cleared, and saved cleared, when the screen opened.
  alarm[0] = kFirstStepFrames;
}

void obj_drpPrizeCoins::onAlarm(int index) {
  if (index != 0 || !paying()) return;
  Game& game = this->game();
  const int step = coinsAmount - coins_amount_draw > 1 ? 2 : 1;
  coins_amount_draw += step;
  // The screen hands out only the coins it saved; without it there is nothing to send.
  if (auto* screen = game.first<oDrpPrizeController>())
    flySavedCoins(game, screen->takeUnsentCoins(step), x, y, depth());
  if (paying()) alarm[0] = kStepFrames;
}

void obj_drpPrizeCoins::onDestroy() {
  if (auto* screen = game().first<oDrpPrizeController>()) screen->landUnsentCoins();
}

void obj_drpPrizeCoins::onDraw() {
  engine::Graphics& gfx = game().graphics();
  gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale);
  if (!gfx.fontExists(g().font)) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  centred.xscale = centred.yscale = image_xscale / 2;
  gfx.drawText(g().font, x, y, std::to_string(coins_amount_draw), engine::c_white, 1, centred);
}
