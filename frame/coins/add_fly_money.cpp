#include "frame/coins/add_fly_money.hpp"

#include <algorithm>

#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"

void add_fly_money(Game& game, int count, int value, float x, float y, float spreadX,
                   float spreadY, bool silent, int callerDepth) {
  const engine::RoomDef& room = game.roomDef(game.room());
  if (std::isnan(x)) x = room.width / 2.0f;
  if (std::isnan(y)) y = room.height / 2.0f;
  for (int i = 1; i <= count; ++i) {
    const float cx = x + static_cast<float>(game.random().randomRange(-spreadX, spreadX));
    const float cy = y + static_cast<float>(game.random().randomRange(-spreadY, spreadY));
    // In the dress-up room coins are seen only while the shop is open over it.
    if (room.name == "rMgDressupMain" && !game.exists<obj_shopSalePanel>()) silent = true;
    auto& coin = game.create<obj_dprPrizeCoinsFly>(cx, cy, callerDepth - 10000);
    coin.value = value;
    if (silent) {
      coin.makeSoundOnly();
    } else {
      // The coins leave one after another, 1.5 frames apart (rounded up to whole frames).
      coin.startAfter(static_cast<int>(std::ceil(1.5 * i)));
    }
  }
  // A reward that cannot be saved is reported by the coin file. Its coins still land and count in
  // this run, and the next balance that is saved (a purchase saves `coins` whole) keeps them.
  const long long reward = static_cast<long long>(std::max(count, 0)) * value;
  if (!addToCoinFile(game, coinSum(0, reward))) return;
}
