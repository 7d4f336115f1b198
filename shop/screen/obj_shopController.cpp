/*
 * Builds the shop screen, keeps the map of purchases in step with its file, and takes the screen
 * down again. Creation loads the background and sets an alarm; when that fires, build() loads the
 * purchases before it makes the parts, and keeps their ids for onDestroy(). The purchase calls all
 * go through changePurchases(), so a change that cannot be saved is undone in memory too.
 */
#include "shop/screen/obj_shopController.hpp"

#include <string>

#include "frame/ads/mediationIronSource.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "levels/menu/oMenuTopBar.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/screen/obj_shopTopPanel.hpp"
#include "shop/screen/obj_shopVideoPanel.hpp"
#include "shop/screen/shop_items.hpp"
#include "shop/screen/shop_video_backdrop.hpp"

void obj_shopController::onCreate() {
  Game& game = this->game();
  Globals& g = this->g();
  spShopBg = loadSprite(game, kShopBackgroundFile, "shopBackground");
  // The badge goes as soon as the shop opens, whether or not anything is bought.
  g.mark_btn_shop = false;
  g.setting["mark_btn_shop"] = false;
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
  alarm[kBuildAlarm] = kShopBuildDelay;
}

void obj_shopController::onAlarm(int index) {
  if (index == kBuildAlarm) build();
}

void obj_shopController::build() {
  Game& game = this->game();
  Globals& g = this->g();
  const float cx = game.roomDef(game.room()).width / 2.0f;
  // An unreadable file is kept aside by the loader and the map starts empty; one that cannot
  // even be moved aside stays in place, and this visit sells nothing rather than lose purchases.
  g.blockedFiles.erase(std::string(kShopItemsFile));
  // The erase above drops a block left from an earlier visit, so the count below tells how this
  // load went.
  savedPurchases = loadShopItems(game);
  purchasesSavable_ = g.blockedFiles.count(kShopItemsFile) == 0;
  // Before the tiles: the gift tile asks it whether a collectible is left.
  manager_ = game.create<obj_shopAdsManager>(0, 0, 0).id();
  if (auto* ads = game.first<mediationIronSource>()) ads->event_user(mediation::kHideBannerEvent);
  topBar_ = game.create<oMenuTopBar>(cx, g.view_y + 50, -5).id();
  // Creation alone leaves the row empty; init() makes the back button and the coin counter.
  auto& top = game.create<obj_shopTopPanel>(cx, g.view_y - 10, -4);
  topPanel_ = top.id();
  top.init();
  backdrop_ = game.create<ShopVideoBackdrop>(cx, g.view_y + 225, -1).id();
  auto& video = game.create<obj_shopVideoPanel>(cx, g.view_y + 240, -2);
  videoPanel_ = video.id();
  video.init();
  // Placed from the offers panel's own y: with that at view_y + 240, this one stands at view_y +
  // 755.
  auto& sale = game.create<obj_shopSalePanel>(cx, video.y + 515, -4);
  salePanel_ = sale.id();
  sale.init();
  // Set last, so built() turns true once the parts exist.
  built_ = true;
}

bool obj_shopController::on_purchase_saved(const SaleSlotRecord& record) {
  return changePurchases([&](nlohmann::json& purchases) {
    // Keyed assignment: saving the same thing again replaces its entry instead of adding a second
    // one.
    purchases[shopItemKey(record.category, record.attachmentIndex)] = record.toJson();
    debugLog(game(), "Purchased data: " + purchases.dump());
  });
}

bool obj_shopController::on_purchase_taken_back(const SaleSlotRecord& record) {
  return changePurchases([&](nlohmann::json& purchases) {
    // Erasing a key that is not there changes nothing, and the map is still saved.
    purchases.erase(shopItemKey(record.category, record.attachmentIndex));
  });
}

bool obj_shopController::on_purchase_reset() {
  return changePurchases([](nlohmann::json& purchases) { purchases = nlohmann::json::object(); });
}

bool obj_shopController::changePurchases(const std::function<void(nlohmann::json&)>& change) {
  Game& game = this->game();
  // A copy of the whole map, since a change may replace all of it, as the reset does.
  const nlohmann::json before = savedPurchases;
  change(savedPurchases);
  const bool saved = saveMapFile(game, kShopItemsFile, savedPurchases);
  reportUnsaved(game, saved, kShopItemsFile);
  if (!saved) savedPurchases = before;
  return saved;
}

void obj_shopController::onStep() {
  Game& game = this->game();
  if (game.profile().os != engine::OsType::Desktop) return;
  if (!game.input().keyPressed(engine::Key::Insert)) return;
  // A reset that cannot be saved is reported and leaves the purchases as they were.
  if (!on_purchase_reset()) return;
  dlogLine(game, "Purchased data:\n" + savedPurchases.dump());
}

void obj_shopController::onDraw() {
  Game& game = this->game();
  const engine::SpriteInfo* info = game.sprites().info(spShopBg);
  // Without a picture or a height there is nothing to scale by; this also keeps the division below
  // from a zero.
  if (!info || info->height <= 0) return;
  const engine::RoomDef& room = game.roomDef(game.room());
  // Fitted by height, with the width following: a picture 1440 high on a display 720 high is drawn
  // at 0.5 both ways.
  const float scale = g().display_h / static_cast<float>(info->height);
  game.graphics().drawSprite(spShopBg, 0, room.width / 2.0f, room.height / 2.0f, scale, scale);
}

void obj_shopController::onDestroy() {
  Game& game = this->game();
  // The check skips parts that are already gone, and ids still at noone when the controller goes
  // before build() has run.
  for (engine::InstanceId part : {manager_, topPanel_, videoPanel_, salePanel_, backdrop_, topBar_})
    if (engine::Instance* i = game.find(part)) i->destroy();
  if (g().ad)
    if (auto* ads = game.first<mediationIronSource>())
      ads->alarm[mediation::kBannerRuleAlarm] = kShopBannerReturn;
}
