// The shop's tiles and their buy buttons: what a tap buys or refuses, the purchase lock, the
// coins offer with ads on and off, and the button's grey.
#include <algorithm>
#include <string>

#include "frame/coins/add_fly_money.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop_fixture.hpp"

using namespace shop_test;

namespace {

SaleSlot slot(int category, int index, int tier, bool bought = false) {
  return std::make_shared<SaleSlotRecord>(SaleSlotRecord{category, index, bought, tier});
}

}  // namespace

TEST(ShopBuyButton, WhatATapOnASaleTileDoes) {
  struct Case {
    const char* name;
    int coins;
    int flying = 0;  // coins still on their way to the counter when the tap comes
    int tier = 0;
    bool bought = false;    // the slot was bought before the tile was built
    bool blockedAfter = false;  // the tile blocked between the build and the tap
    bool locked = false;    // another buy button holds the purchase lock
    // Expected.
    bool buys = false;
    int coinsAfter = 0;  // once every flying coin has landed
    bool notEnough = false;
  };
  const Case cases[] = {
      {.name = "exactly enough: 20 coins buy a tier-0 thing", .coins = 20, .buys = true, .coinsAfter = 0},
      {.name = "one short: 19 coins", .coins = 19, .coinsAfter = 19, .notEnough = true},
      {.name = "tier 3 costs 100", .coins = 150, .tier = 3, .buys = true, .coinsAfter = 50},
      {.name = "a tier outside 0..3 costs the nearest tier's price", .coins = 150, .tier = 7,
       .buys = true, .coinsAfter = 50},
      {.name = "coins still flying stay in the file", .coins = 25, .flying = 10, .buys = true,
       .coinsAfter = 15},
      {.name = "bought before: no button, a silent tile", .coins = 100, .bought = true,
       .coinsAfter = 100},
      {.name = "blocked by now: the press is ignored", .coins = 100, .blockedAfter = true,
       .coinsAfter = 100},
      {.name = "the lock is held: the press is ignored", .coins = 100, .locked = true,
       .coinsAfter = 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    w.openRoom();
    w.setCoins(c.coins);
    const std::optional<std::string> coinFile = w.t.readSaved(kCoinFile);
    if (c.flying) add_fly_money(w.t.game(), c.flying, 1, kRoomCx, 600);
    SaleSlot record = slot(3, 12, c.tier, c.bought);
    obj_shopEntity& tile = w.saleTile(record, c.tier);
    obj_shopPurchaseBtn* button = w.button(&tile);
    EXPECT_EQ(button == nullptr, c.bought);
    w.t.step();
    if (c.blockedAfter) tile.isEntityBlocked = true;
    if (c.locked) w.salePanel()->is_cant_buy = true;
    w.t->audio().stopAll();

    // The press, by itself: a refused one is silent and does not move the button.
    w.t.touchDown(tile.x, tile.y + 0.23f * 300);
    w.t.step();
    const bool taken = !c.bought && !c.blockedAfter && !c.locked;
    EXPECT_EQ(w.playing("fx_click"), taken);
    if (button) {
      EXPECT_EQ(button->pressAnimation, taken);
    }
    EXPECT_EQ(w.salePanel()->is_cant_buy, taken || c.locked);
    w.t.touchUp();
    w.t.step(6);

    w.t.stepUntil([&] { return !w.t->exists<obj_dprPrizeCoinsFly>(); }, 120);
    EXPECT_EQ(w.g().coins, c.coinsAfter);
    EXPECT_EQ(w.fileCoins(), c.coinsAfter) << "the file holds the whole balance";
    EXPECT_EQ(tile.isEntityBlocked, c.buys || c.bought || c.blockedAfter);
    EXPECT_EQ(record->sellStatus, c.buys || c.bought);
    if (c.buys) {
      EXPECT_FALSE(w.button(&tile)->visible) << "a bought thing's button goes";
      EXPECT_TRUE(w.shop()->savedPurchases.contains("[3:12]"));
    } else {
      EXPECT_FALSE(w.t.readSaved(kShopItemsFile).has_value());
    }
    if (!c.flying && !c.buys) {
      EXPECT_EQ(w.t.readSaved(kCoinFile), coinFile) << "the coin file is not touched";
    }
    // Not enough: the coins tile and the counter pulse, with the helper's sound.
    EXPECT_EQ(w.tile(ShopTileType::coins)->pulse, c.notEnough);
    EXPECT_EQ(w.t->first<obj_CoinInfoPanel>()->pulse, c.notEnough);
    EXPECT_EQ(w.playing("fx_hand_help"), c.notEnough);
  }
}

// The purchase lock is taken by the press and freed five frames after the action, also when the
// action took the button away.
TEST(ShopBuyButton, TheLockComesFreeFiveFramesAfterTheAction) {
  for (bool buttonGone : {false, true}) {
    SCOPED_TRACE(buttonGone ? "the button is gone" : "the button stays");
    ShopWorld w;
    w.openRoom();
    w.setCoins(100);
    obj_shopEntity& tile = w.saleTile(slot(2, 4, 0), 0);
    const obj_shopPurchaseBtn& button = *w.button(&tile);
    w.t.step();
    w.t.touchDown(button.x, button.y);
    w.t.step();
    w.t.touchUp();
    ASSERT_TRUE(w.t.stepUntil([&] { return tile.isEntityBlocked; }, 10)) << "the action ran";
    ASSERT_TRUE(w.salePanel()->is_cant_buy);
    if (buttonGone) tile.destroy();
    w.t.step(4);
    EXPECT_TRUE(w.salePanel()->is_cant_buy);
    w.t.step();
    EXPECT_FALSE(w.salePanel()->is_cant_buy);
  }
}

// The coins offer: a video with ads on, free once a calendar day with ads off, and at once on
// the desktop build.
TEST(ShopCoinsTile, AdsOnAndOff) {
  struct Case {
    const char* name;
    engine::OsType os;
    int ad;
    bool canTakeFree;  // the start-up's verdict for ads off
    // Expected.
    bool blockedAtBuild;
    bool paysAtOnce;
    bool asksVideo;
    bool blockedAfter;
    const char* picture;
  };
  const Case cases[] = {
      {"desktop, ads on: at once, the tile stays open", engine::OsType::Desktop, 1, false, false,
       true, false, false, "spShopBtnVideo"},
      {"android, ads on: a video is asked for", engine::OsType::Android, 1, false, false, false,
       true, false, "spShopBtnVideo"},
      {"ads off, free today: at once, then blocked", engine::OsType::Android, 0, true, false, true,
       false, true, "spShopBtnVideo_free"},
      {"ads off, taken today: blocked from the build", engine::OsType::Android, 0, false, true,
       false, false, true, "spShopBtnVideo_free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w({.os = c.os, .ad = c.ad});
    w.g().setting["can_take_free_money"] = c.canTakeFree;
    w.openRoom();
    w.setCoins(0);
    obj_shopEntity& tile = *w.tile(ShopTileType::coins);
    obj_shopPurchaseBtn& button = *w.button(&tile);
    EXPECT_EQ(tile.isEntityBlocked, c.blockedAtBuild);
    EXPECT_EQ(button.sprite_index, w.g().spriteCache.at(c.picture));
    EXPECT_EQ(button.greyed(), c.blockedAtBuild);
    const std::size_t videosBefore = std::count(w.ext->calls().begin(), w.ext->calls().end(),
                                                std::string("showRewardedVideo ''"));
    const double tapped = w.t->clock().now();
    w.tapButton(button);
    const std::size_t videos = std::count(w.ext->calls().begin(), w.ext->calls().end(),
                                          std::string("showRewardedVideo ''")) - videosBefore;
    EXPECT_EQ(videos, c.asksVideo ? 1u : 0u);
    EXPECT_EQ(w.fileCoins(), c.paysAtOnce ? 15 : 0);
    EXPECT_EQ(w.t->count<obj_dprPrizeCoinsFly>(), c.paysAtOnce ? 15u : 0u);
    EXPECT_EQ(tile.isEntityBlocked, c.blockedAfter);
    EXPECT_EQ(w.manager()->currentRewardType, c.asksVideo ? 2 : 0);
    if (c.ad == 0 && !c.blockedAtBuild) {
      // The day's free take is saved: not again before another calendar day.
      auto setting = engine::ProtectedMap::load(w.t->files(), kSettingFile);
      ASSERT_TRUE(setting);
      EXPECT_EQ((*setting)["can_take_free_money"], false);
      const double taken = (*setting)["last_date_take_free_money"].get<double>();
      EXPECT_GE(taken, tapped);
      EXPECT_LE(taken, w.t->clock().now());
      EXPECT_FALSE(is_time_for_free_money(w.t.game()));
      w.t.clock().advanceSeconds(24 * 3600);
      EXPECT_TRUE(is_time_for_free_money(w.t.game()));
    }
    // A blocked coins tile keeps its button on show, grey, and its taps do nothing.
    if (c.blockedAfter) {
      w.t.step();
      EXPECT_TRUE(button.visible);
      EXPECT_TRUE(button.greyed());
      const int file = w.fileCoins();
      w.tapButton(button);
      EXPECT_EQ(w.fileCoins(), file);
    }
  }
}

// A button is grey while the balance is below its price and turns to colour as coins land.
TEST(ShopBuyButton, GreyUntilEnoughCoinsHaveLanded) {
  ShopWorld w;
  w.openRoom();
  w.setCoins(10);
  obj_shopEntity& tile = w.saleTile(slot(0, 1, 0), 0);
  const obj_shopPurchaseBtn& button = *w.button(&tile);
  EXPECT_TRUE(button.greyed());
  add_fly_money(w.t.game(), 10, 1, kRoomCx, 600);
  EXPECT_TRUE(button.greyed()) << "flying coins do not count yet";
  w.t.stepUntil([&] { return !w.t->exists<obj_dprPrizeCoinsFly>(); }, 120);
  EXPECT_FALSE(button.greyed());
  tile.isEntityBlocked = true;
  EXPECT_TRUE(button.greyed());
}
