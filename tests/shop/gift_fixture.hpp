#pragma once
// The shop's gift on the harness: the likes store added to a shop world, the collection set up as
// "so many collectibles still missing" per category, the cooldown's file and the gift box.
#include <map>
#include <string>
#include <vector>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "engine/platform/clock.hpp"
#include "shop/gift/obj_shopPrizeBg.hpp"
#include "shop/gift/obj_shopPrizeBtn.hpp"
#include "shop/gift/obj_shopTimer.hpp"
#include "shop_fixture.hpp"

namespace shop_test::gift {

using testing_support::TestGame;

// A date-time of June 2026 (the harness's month).
inline double june(int day, int h, int m, int s) { return engine::dateCreate(2026, 6, day, h, m, s); }

// The collectibles of a category, in catalogue order.
inline std::vector<int> collectibles(int category) {
  std::vector<int> out;
  for (const stThing& thing : scDressupGetThings(category))
    if (thing.collection) out.push_back(thing.attachmentIndex);
  return out;
}

// The likes store as start-up makes it (its fields are filled one frame later).
inline void addStore(TestGame& t) {
  t->create<oLikesThingsController>(0, 0, 0);
  t.step();
}
inline oLikesThingsController& store(TestGame& t) { return *t->first<oLikesThingsController>(); }
inline std::vector<int>& receivedList(TestGame& t, int category) {
  return store(t).receivedCollectibles[std::to_string(category)];
}

// Every collectible of the category received but the last `n` (catalogue order).
inline void leaveMissing(TestGame& t, int category, int n) {
  std::vector<int> all = collectibles(category);
  ASSERT_LE(n, static_cast<int>(all.size())) << "category " << category;
  all.resize(all.size() - static_cast<std::size_t>(n));
  receivedList(t, category) = all;
}

// The whole collection received but for the numbers missing given per category.
inline void missingOnly(TestGame& t, const std::map<int, int>& missing) {
  for (int c = 0; c <= 17; ++c) {
    if (c == 5) continue;
    const auto it = missing.find(c);
    leaveMissing(t, c, it == missing.end() ? 0 : it->second);
  }
}

inline obj_shopPrizeBtn* giftBox(TestGame& t) { return t->first<obj_shopPrizeBtn>(); }
inline obj_shopTimer* giftTimer(TestGame& t) { return t->first<obj_shopTimer>(); }
inline std::optional<nlohmann::json> timerFile(TestGame& t) {
  return engine::ProtectedMap::load(t->files(), kPrizeTimerFile);
}
inline void writeTimerFile(TestGame& t, const nlohmann::json& map) {
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kPrizeTimerFile, map));
}

// Taps the gift tile's button with exactly the price, and runs until its action has run.
inline void tapGift(ShopWorld& w) {
  w.setCoins(100);
  obj_shopEntity* tile = w.tile(ShopTileType::gift);
  ASSERT_TRUE(tile && !tile->isEntityBlocked);
  const float x = w.button(tile)->x, y = w.button(tile)->y;
  w.t.tap(x, y);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.g().coins == 0; }, 20));
}
// The same, and on until its box has come.
inline void buyGift(ShopWorld& w) {
  tapGift(w);
  ASSERT_TRUE(w.t.stepUntil([&] { return giftBox(w.t) != nullptr; }, 5));
}

// Leaves the shop room for the main menu (its parts go with the room) and comes back at `when`.
inline void reopenAt(ShopWorld& w, double when) {
  w.t->room_goto(w.t->roomId("rm_menu"));
  w.t.step();
  w.t.clock().set(when);
  w.openRoom();
}

// Waits for the box to take taps (the buy button's press lock over), then taps it three times.
inline void openBox(TestGame& t) {
  ASSERT_TRUE(t.stepUntil(
      [&] { return giftBox(t) && giftBox(t)->mt_enable && !t->first<obj_mtPool>()->lockRunning(); }, 30));
  for (int i = 0; i < 3; ++i) {
    t.tap(giftBox(t)->x, giftBox(t)->y);
    t.step(2);
  }
}

}  // namespace shop_test::gift
