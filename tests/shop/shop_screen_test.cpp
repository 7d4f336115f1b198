// The shop screen in its own room: the badge cleared at once, the build five frames later in its
// order and places, the way back to the menu, and the purchases file.
#include <string>
#include <vector>

#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "shop/gift/obj_shopTimer.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"
#include "shop_fixture.hpp"
#include "support/game_helpers.hpp"

using namespace shop_test;

namespace {

using testing_support::Placed;

// Every instance made after the controller, in creation order.
std::vector<Placed> shopParts(ShopWorld& w) {
  std::vector<Placed> out;
  bool after = false;
  w.t->forEach<engine::Instance>([&](engine::Instance& i) {
    if (after) out.push_back({i.objectName(), i.x, i.y, i.depth()});
    after = after || &i == w.shop();
  });
  return out;
}

std::vector<std::string> roomsEntered(ShopWorld& w) { return testing_support::roomsEntered(w.t); }

}  // namespace

TEST(ShopScreen, ClearsTheBadgeAtOnceAndBuildsOnTheFifthFrame) {
  ShopWorld w;
  w.g().mark_btn_shop = true;
  w.g().setting["mark_btn_shop"] = true;
  ASSERT_TRUE(saveSettingMap(w.t.game()));
  w.t->room_goto(w.t->roomId("rm_shop"));
  w.t.step();
  ASSERT_NE(w.shop(), nullptr);
  EXPECT_TRUE(w.t.logged("Setup code room => [575:1024]"));
  EXPECT_FALSE(w.g().mark_btn_shop);
  EXPECT_EQ(engine::ProtectedMap::load(w.t->files(), kSettingFile)->value("mark_btn_shop", true), false);
  w.t.step(4);
  EXPECT_FALSE(w.shop()->built());
  EXPECT_TRUE(shopParts(w).empty());
  w.t.step();
  ASSERT_TRUE(w.shop()->built());
  EXPECT_TRUE(w.t.logged("SET BANNER VIS 0"));

  // The reward manager first (the gift tile asks it), the sale panel last. The coin counter puts
  // itself half its width inside the right edge; the buttons sit 0.23 of a tile below its centre.
  const float counterX = 575 - 260 / 2.0f, buttonY = 310 + 0.23f * 300;
  std::vector<Placed> expected = {
      {"obj_shopAdsManager", 0, 0, 0},
      {"oMenuTopBar", kRoomCx, 50, -5},
      {"obj_shopTopPanel", kRoomCx, -10, -4},
      {"obj_shopBtnBack", 60, 50, -6},
      {"obj_CoinInfoPanel", counterX, 50, -77},
      {"ShopVideoBackdrop", kRoomCx, 225, -1},
      {"obj_shopVideoPanel", kRoomCx, 240, -2},
      {"obj_shopEntity", kRoomCx - (575 / 4.0f - 10), 310, -3},
      {"obj_shopPurchaseBtn", kRoomCx - (575 / 4.0f - 10), buttonY, -4},
      {"obj_shopEntity", kRoomCx + (575 / 4.0f - 10), 310, -3},
      {"obj_shopPurchaseBtn", kRoomCx + (575 / 4.0f - 10), buttonY, -4},
      // Made 515 below the offers, the sale panel puts its centre 310 below its caption; the
      // four things of the first selection stand on its grid.
      {"obj_shopSalePanel", kRoomCx, 780, -4},
      {"obj_shop_sale_label", kRoomCx, 470, -1},
      {"obj_shopUpdateBtn", kRoomCx + 1.5f * 0.4f * 300 - 50, 530, -2},
      {"obj_shopUpdateBg", kRoomCx - 80, 530, -1},
  };
  for (int slot = 0; slot < 4; ++slot) {
    const float x = kRoomCx + (slot % 2 ? 110 : -110), y = 795 + (slot / 2 ? 110 : -110);
    expected.push_back({"obj_shopEntity", x, y, -1});
    expected.push_back({"obj_shopPurchaseBtn", x, y + 0.23f * 300, -2});
  }
  EXPECT_EQ(shopParts(w), expected);

  obj_shopEntity* coins = w.tile(ShopTileType::coins);
  obj_shopEntity* gift = w.tile(ShopTileType::gift);
  ASSERT_TRUE(coins && gift);
  EXPECT_FALSE(coins->isEntityBlocked);
  EXPECT_EQ(w.button(coins)->cost, 0);
  // No collectible is on offer yet: the gift tile is blocked with "soon" and has no cooldown.
  EXPECT_TRUE(gift->isEntityBlocked);
  EXPECT_TRUE(gift->need_soon);
  EXPECT_EQ(w.button(gift)->cost, 100);
  EXPECT_EQ(w.t->count<obj_shopTimer>(), 0u);
  EXPECT_FALSE(w.t.logged("sprite load error"));
  // Opening the shop wrote nothing but the settings.
  EXPECT_FALSE(w.t.readSaved(kShopItemsFile).has_value());
}

TEST(ShopScreen, BackToTheMenuThroughThePurgeWithTheCrossFade) {
  struct Case {
    const char* name;
    bool key;     // the back key, else a tap on the back button
    bool dialog;  // a dialog is in front
    bool leaves;
    bool click;
  };
  const Case cases[] = {
      {"back button", false, false, true, true},
      {"back key: at once, without the click", true, false, true, false},
      {"back key with a dialog in front: the dialog takes it", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    w.openRoom();
    if (c.dialog) w.t->create<oDlgNoRewardController>(kRoomCx, 512, 0);
    w.t->audio().stopAll();
    if (c.key) {
      w.t.input().setBack(true);
      w.t.step();
      w.t.input().setBack(false);
      EXPECT_EQ(w.playing("fx_click"), c.click);
    } else {
      const obj_shopBtnBack& back = *w.t->first<obj_shopBtnBack>();
      w.t.touchDown(back.x, back.y);
      w.t.step();
      EXPECT_EQ(w.playing("fx_click"), c.click);
      w.t.touchUp();
    }
    if (c.dialog) {
      EXPECT_FALSE(w.t->exists<oDlgNoRewardController>()) << "the back key closed the dialog";
    }
    const bool arrived = w.t.stepUntil([&] { return w.t->roomName() == "rm_menu"; }, 20);
    EXPECT_EQ(arrived, c.leaves);
    if (!c.leaves) continue;
    EXPECT_TRUE(w.t->exists<obj_swap_room>()) << "the cross-fade runs";
    const std::vector<std::string> rooms = roomsEntered(w);
    ASSERT_GE(rooms.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(rooms.end() - 3, rooms.end()),
              (std::vector<std::string>{"rm_shop", "rm_free_res", "rm_menu"}));
  }
}

// What a purchase leaves in the purchases file, what a visit finds there, and a file that cannot
// be read.
TEST(ShopPurchasesFile, RoundTripDamageAndTheInsertKey) {
  const auto thing = [](int category, int index, int tier) {
    return std::make_shared<SaleSlotRecord>(SaleSlotRecord{category, index, false, tier});
  };
  const nlohmann::json bought312 = {
      {"[3:12]", {{"category", 3}, {"attachmentIndex", 12}, {"sellStatus", true}, {"price_type", 1}}}};
  struct Case {
    const char* name;
    const char* before;  // raw text of the file before the visit; nullptr none
    bool blocked;        // "<file>.bad" is taken by a folder: a damaged file cannot be moved aside
    bool sells;
    const char* keptAside;  // text expected in "<file>.bad"
  };
  const Case cases[] = {
      {"no file: the first purchase makes it", nullptr, false, true, nullptr},
      {"a damaged file is kept aside and the map starts empty", "EKVM1 3 00000000\nnot", false, true,
       "EKVM1 3 00000000\nnot"},
      {"a damaged file that cannot be kept aside: nothing is sold in this visit",
       "EKVM1 3 00000000\nnot", true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    const std::string file(kShopItemsFile), bad = file + ".bad";
    if (c.before) {
      ASSERT_TRUE(w.t->files().writeText(file, c.before));
    }
    if (c.blocked) {
      ASSERT_TRUE(w.t->files().writeText(bad + "/keep", "x"));
    }
    w.openRoom();
    EXPECT_EQ(w.shop()->savedPurchases, nlohmann::json::object());
    EXPECT_EQ(w.shop()->purchasesSavable(), c.sells);
    if (c.keptAside) {
      EXPECT_EQ(w.t.readSaved(bad), std::optional<std::string>(c.keptAside));
    }
    w.setCoins(100);
    obj_shopEntity& tile = w.saleTile(thing(3, 12, 1), 1);
    w.tapButton(*w.button(&tile));
    EXPECT_EQ(w.g().coins, c.sells ? 70 : 100);
    EXPECT_EQ(tile.isEntityBlocked, c.sells);
    if (!c.sells) {
      EXPECT_EQ(w.t.readSaved(file), std::optional<std::string>(c.before)) << "left as it was";
      continue;
    }
    EXPECT_EQ(engine::ProtectedMap::load(w.t->files(), kShopItemsFile), std::optional(bought312));
    EXPECT_TRUE(w.t.logged("Purchased data: " + bought312.dump()));

    // The next visit finds it; another purchase adds its own key beside it.
    w.t->room_goto(w.t->roomId("rm_menu"));
    w.t.step();
    w.openRoom();
    EXPECT_EQ(w.shop()->savedPurchases, bought312);
    obj_shopEntity& second = w.saleTile(thing(0, 7, 0), 0, 1);
    w.tapButton(*w.button(&second));
    auto saved = engine::ProtectedMap::load(w.t->files(), kShopItemsFile);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->contains("[3:12]"));
    EXPECT_EQ((*saved)["[0:7]"]["price_type"], 0);

    // The desktop's Insert key empties the map in the file.
    w.t.input().tapKey(engine::Key::Insert);
    w.t.step(2);
    EXPECT_EQ(engine::ProtectedMap::load(w.t->files(), kShopItemsFile), std::optional(nlohmann::json::object()));
    EXPECT_TRUE(w.t.logged("Purchased data:\n{}"));
  }
}

// Entries no purchase writes: each one whose key names a thing is still bought (its record made
// again from the key), one that names no thing goes. One console line, the file as it was kept as
// "<file>.bad" and the sound map saved in its place; when the copy cannot be made ("<file>.bad"
// taken by a folder) the file is left as it is and this visit sells nothing.
TEST(ShopPurchasesFile, DamagedEntriesAreReportedAndThePurchasesKept) {
  const nlohmann::json sound07 = {{"category", 0}, {"attachmentIndex", 7}, {"sellStatus", true}, {"price_type", 0}};
  const nlohmann::json damaged = {
      {"[0:7]", sound07},
      {"[3:12]", "x"},
      {"[2:5]", {{"category", 9}, {"attachmentIndex", 5}, {"sellStatus", true}, {"price_type", 2}}},
      {"[4:1]", {{"category", 4}, {"attachmentIndex", 1}, {"sellStatus", true}, {"price_type", 1e30}}},
      {"[10:3]", {{"category", 10}, {"attachmentIndex", 3}, {"sellStatus", "yes"}, {"price_type", 1}}},
      {"junk", 1},
      {"[99:1]", sound07},
  };
  const auto record = [](int c, int i, int tier) {
    return nlohmann::json{{"category", c}, {"attachmentIndex", i}, {"sellStatus", true}, {"price_type", tier}};
  };
  const nlohmann::json repaired = {{"[0:7]", sound07},
                                   {"[3:12]", record(3, 12, 0)},
                                   {"[2:5]", record(2, 5, 2)},
                                   {"[4:1]", record(4, 1, 0)},
                                   {"[10:3]", record(10, 3, 1)}};
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "the copy cannot be made" : "kept aside");
    ShopWorld w;
    const std::string file(kShopItemsFile), bad = file + ".bad";
    ASSERT_TRUE(engine::ProtectedMap::save(w.t->files(), kShopItemsFile, damaged));
    if (blocked) {
      ASSERT_TRUE(w.t->files().writeText(bad + "/keep", "x"));
    }
    const std::optional<std::string> before = w.t.readSaved(file);
    w.openRoom();
    EXPECT_EQ(w.shop()->savedPurchases, repaired) << "every thing bought stays bought";
    EXPECT_EQ(w.shop()->purchasesSavable(), !blocked);
    int lines = 0;
    for (const std::string& l : w.t->console().lines()) lines += l.find(file + " holds") != std::string::npos;
    EXPECT_EQ(lines, 1) << "one line for the damaged file";
    if (blocked) {
      EXPECT_EQ(w.t.readSaved(file), before) << "left as it was";
      continue;
    }
    EXPECT_EQ(w.t.readSaved(bad), before);
    EXPECT_EQ(engine::ProtectedMap::load(w.t->files(), kShopItemsFile), std::optional(repaired));
  }
}

TEST(ShopPurchasesFile, TheInsertKeyIsTheDesktopsOnly) {
  ShopWorld w({.os = engine::OsType::Android});
  ASSERT_TRUE(engine::ProtectedMap::save(w.t->files(), kShopItemsFile, {{"[1:2]", {{"category", 1}}}}));
  w.openRoom();
  w.t.input().tapKey(engine::Key::Insert);
  w.t.step(2);
  EXPECT_TRUE(engine::ProtectedMap::load(w.t->files(), kShopItemsFile)->contains("[1:2]"));
}
