#include "shop/tiles/obj_shopPurchaseBtn.hpp"

#include <string>

#include "frame/coins/coin_file.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/coins/default_font.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

void obj_shopPurchaseBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/menu/shopBtn/buy_coin.png", "spShopBtnCoin");
  image_xscale = image_yscale = kShopButtonScale;
}

// Has to follow onCreate, which would put the coin picture back. Sale and gift buttons keep that
// picture; the coins type alone replaces it here.
void obj_shopPurchaseBtn::init(engine::InstanceId tile, int type, int price, SaleSlot record) {
  currentParentEntity = tile;
  currentBtnType = type;
  cost = price;
  data = std::move(record);
  if (type == static_cast<int>(ShopTileType::coins)) {
    sprite_index = g().ad ? loadSprite(game(), "sprites/menu/shopBtn/buy.png", "spShopBtnVideo")
                          : loadSprite(game(), "sprites/menu/shopBtn/free.png", "spShopBtnVideo_free");
  }
}

// A tile id that finds no tile counts as open, so the button still takes presses.
bool obj_shopPurchaseBtn::tileBlocked() const {
  const auto* tile = game().get<obj_shopEntity>(currentParentEntity);
  return tile && tile->isEntityBlocked;
}

// Having exactly the price is enough: at cost 30, 29 coins give grey and 30 do not. Grey for want
// of coins does not stop a press, since onPress asks about the tile alone; such a press ends in
// notEnough().
bool obj_shopPurchaseBtn::greyed() const { return g().coins < cost || tileBlocked(); }

void obj_shopPurchaseBtn::onPress() {
  // A blocked tile takes no press at all: no click, no animation, the lock untouched.
  if (tileBlocked()) return;
  // 2.
  auto* panel = game().first<obj_shopSalePanel>();
  // The flag sits on the panel, so one button's press holds off the others too. Without a panel
  // there is no lock and the press goes on.
  if (panel && panel->is_cant_buy) return;
  // 3.
  if (panel) panel->is_cant_buy = true;
  // The base press comes last, so a refused press returns before it begins.
  oButtonParrent::onPress();
}

void obj_shopPurchaseBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  // The panel counts the frames: the lock comes free even if this action removes the button.
  if (auto* panel = game().first<obj_shopSalePanel>()) panel->releaseLockIn(kPurchaseLockFrames);
  // 2.
  if (tileBlocked()) return;
  // 3.
  switch (static_cast<ShopTileType>(currentBtnType)) {
    case ShopTileType::sale:
      salePurchase();
      break;
    case ShopTileType::gift:
      giftPurchase();
      break;
    case ShopTileType::coins:
      coinsOffer();
      break;
  }
}

void obj_shopPurchaseBtn::notEnough() {
  Game& game = this->game();
  game.forEach<obj_shopEntity>([](obj_shopEntity& tile) {
    if (tile.currentBtnType == static_cast<int>(ShopTileType::coins)) tile.start_pulse();
  });
  game.forEach<obj_CoinInfoPanel>([](obj_CoinInfoPanel& panel) { panel.start_pulse(); });
  snd(game, "fx_hand_help");
}

void obj_shopPurchaseBtn::salePurchase() {
  Game& game = this->game();
  if (g().coins < cost) {
    notEnough();
    return;
  }
  auto* controller = game.first<obj_shopController>();
  if (!controller || !controller->purchasesSavable() || !data) {
    game.console().line("shop: purchases cannot be saved in this visit; nothing bought");
    return;
  }
  // A purchase is whole or not made at all. The thing is recorded first, then paid: should the
  // game stop between the two writes, the player keeps the thing and the coins, never neither.
  SaleSlotRecord bought = *data;
  bought.sellStatus = true;
  if (!controller->on_purchase_saved(bought)) {
    game.console().line("shop: the purchase could not be saved; nothing bought");
    return;
  }
  if (!coinsSpend(game, cost)) {
    if (controller->on_purchase_taken_back(bought)) {
      game.console().line("shop: the coins could not be spent; nothing bought");
      return;
    }
    // The purchase stands in the file and cannot be taken out: the thing is the player's, and
    // the coins stay unspent.
    game.console().line("shop: the coins could not be spent and the purchase could not be taken back; "
                        "the thing is given");
  }
  auto* tile = game.get<obj_shopEntity>(currentParentEntity);
  auto* panel = game.first<obj_shopSalePanel>();
  if (tile) tile->onThingEntityPurchased();
  // The purchases file already counts the slot as bought, whatever this write does.
  if (panel && tile) panel->change_thing_purchase_status(tile->currentEntityType);
  data->sellStatus = true;
  if (panel) panel->check_all_purch();
}

void obj_shopPurchaseBtn::giftPurchase() {
  Game& game = this->game();
  if (g().coins < cost) {
    notEnough();
    return;
  }
  auto* manager = game.first<obj_shopAdsManager>();
  if (!manager) return;
  // The things are given and saved first, then paid: should the game stop between the two
  // writes, the player has the things and the coins, never neither.
  if (!manager->give_prize_components()) {
    game.console().line("shop: the gift could not be saved; nothing bought");
    return;
  }
  if (!coinsSpend(game, cost)) {
    if (manager->take_back_gift()) {
      game.console().line("shop: the coins could not be spent; nothing bought");
      return;
    }
    game.console().line("shop: the coins could not be spent and the gift could not be taken back; "
                        "the gift is given");
  }
  if (auto* tile = game.get<obj_shopEntity>(currentParentEntity)) {
    tile->isEntityBlocked = true;
    tile->onTimerActivated(true);
  }
}

void obj_shopPurchaseBtn::coinsOffer() {
  Game& game = this->game();
  auto* manager = game.first<obj_shopAdsManager>();
  if (!manager) return;
  manager->show_rewarded_ad(static_cast<int>(ShopRewardType::coinsPack));
  // With ads on the offer ends here: the daily flag, its date and the blocking of the tile belong
  // to the free take alone.
  if (g().ad != 0) return;
  // The free take of the day.
  g().setting["can_take_free_money"] = false;
  g().setting["last_date_take_free_money"] = game.clock().now();
  // Saved after both values are set, so the flag and its date reach the file together.
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
  if (auto* tile = game.get<obj_shopEntity>(currentParentEntity)) tile->isEntityBlocked = true;
}

void obj_shopPurchaseBtn::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  if (greyed()) gfx.setEffect(engine::shd_Grayscale{});
  gfx.drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  // The effect ends before the price is drawn, so the number stays white on a grey button.
  gfx.resetEffect();
  std::string text;
  if (currentBtnType == static_cast<int>(ShopTileType::gift))
    text = std::to_string(kGiftCost);
  else if (currentBtnType == static_cast<int>(ShopTileType::sale))
    text = std::to_string(cost);
  // The coins tile leaves the text empty: its picture is the whole button.
  if (text.empty()) return;
  const engine::FontId font = defaultFont(game);
  if (font == engine::kNoFont) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  // Follows the button's own scale, so the number grows and shrinks with it: at the resting 0.8
  // the text scale is 1.6.
  centred.xscale = centred.yscale = 2 * image_xscale;
  gfx.drawText(font, x, y, text, engine::c_white, 1, centred);
}
