#pragma once
// The shop on the harness: the start-up services (settings, touch dispatcher, advertising service
// on a scripted ad mediation), the shop room or the dress-up room with the overlay, and helpers
// to tap the shop's buttons and read its files.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sound/snd.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/view/setup_view.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/screen/shop_items.hpp"
#include "shop/tiles/obj_shopEntity.hpp"
#include "shop/tiles/obj_shopPurchaseBtn.hpp"
#include "support/harness.hpp"
#include "support/save_faults.hpp"
#include "support/screenshots.hpp"

namespace shop_test {

inline constexpr float kRoomCx = 287.5f;

struct ShopOptions {
  engine::OsType os = engine::OsType::Desktop;
  int ad = 1;
  bool network = true;
  engine::SimulatedAdScript script{};
  bool canvas = false;
  std::string lang = "en";
  // A save area to start on (copied in before the start), as a restart after the game stopped.
  std::filesystem::path savedFrom{};
};

inline testing_support::HarnessOptions harnessOptions(const ShopOptions& o) {
  testing_support::HarnessOptions h;
  h.os = o.os;
  h.network = o.network;
  if (o.canvas) h.makeRenderer = testing_support::makeGameCanvas;
  return h;
}

struct ShopWorld {
  explicit ShopWorld(ShopOptions o = {}) : t(harnessOptions(o)) {
    engine::SimulatedAdScript script = o.script;
    script.answers = script.answers && o.os != engine::OsType::Desktop;
    auto sim = std::make_unique<engine::SimulatedAdMediation>(script);
    ext = sim.get();
    t->setAdMediation(std::move(sim));
    t->assetCopy.reset();
    // The menu itself is not what these tests look at.
    t->setRoomBuild("rm_menu", nullptr);
    if (!o.savedFrom.empty()) testing_support::copySaveArea(o.savedFrom, t.saveDir().path());
    t.startAt("rm_menu");
    get_setting(t.game());
    t.g().current_mod = o.lang;
    t.g().ad = o.ad;
    setup_view(t.game());
    t->create<obj_mtPool>(0, 0, 0);
    ads = &t->create<mediationIronSource>(0, 0, mediationIronSource::kDepth);
  }

  Globals& g() { return t.g(); }

  // The shop room, built (five frames after its controller came).
  void openRoom() {
    t->room_goto(t->roomId("rm_shop"));
    ASSERT_TRUE(t.stepUntil([&] { return shop() && shop()->built(); }, 10));
  }
  obj_shopController* shop() { return t->first<obj_shopController>(); }
  obj_shopAdsManager* manager() { return t->first<obj_shopAdsManager>(); }
  obj_shopSalePanel* salePanel() { return t->first<obj_shopSalePanel>(); }
  obj_shopEntity* tile(ShopTileType type) { return findShopTile(t.game(), type); }
  obj_shopPurchaseBtn* button(const obj_shopEntity* tile) {
    return tile ? t->get<obj_shopPurchaseBtn>(tile->oShopEntityBtn) : nullptr;
  }

  // A sale tile for one slot, as the sale panel makes it below the offers.
  obj_shopEntity& saleTile(SaleSlot record, int tier, int slot = 0, float x = kRoomCx, float y = 760) {
    auto& tile = t->create<obj_shopEntity>(x, y, -5);
    tile.init_sale_btn(engine::kNoSprite, tier, static_cast<int>(ShopTileType::sale), engine::kNoSprite,
                       std::move(record), slot);
    return tile;
  }

  // The balance in memory and in the coin file.
  void setCoins(int amount) {
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", amount}}));
    g().coins = amount;
  }
  int fileCoins() { return readCoinFile(t.game()).amount(); }

  // A tap on a button; runs until its press animation has ended (its action ran) and a frame more.
  void tapButton(const oButtonParrent& b) {
    const float x = b.x, y = b.y;
    t.tap(x, y);
    t.step(6);
  }

  bool playing(const char* sound) {
    return t->audio().isSoundPlaying(soundAsset(t.game(), sound));
  }

  testing_support::TestGame t;
  engine::SimulatedAdMediation* ext = nullptr;
  mediationIronSource* ads = nullptr;
};

// Where the tests keep their pictures for a look by eye (the build tree's test_output/shop).
inline void keepPng(const std::string& file, const engine::Image& img) {
  ASSERT_TRUE(testing_support::savePng(img, "shop", file));
}

}  // namespace shop_test
