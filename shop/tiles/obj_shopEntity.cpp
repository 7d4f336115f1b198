/*
 * Runs one shop tile: its picture, buy button, blocked state and pulse. After creation,
 * init_video_btn() or init_sale_btn() sets the kind, on which stepping, drawing and clean-up
 * depend. isEntityBlocked links them: the init methods and a purchase set it, onStep() sets the
 * button's visibility from it, and onDraw() dims the tile by it. The button is a separate instance
 * held by id, so each use looks it up again and allows for its absence.
 */
#include "shop/tiles/obj_shopEntity.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/sprites/loadSprite.hpp"
#include "shop/coins/pulse_curve.hpp"
#include "shop/gift/obj_shopTimer.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/tiles/obj_shopPurchaseBtn.hpp"

namespace {

constexpr float kDimAlpha = 0.2f;
constexpr float kDimRadius = 50;
// Taken of the unscaled picture, so this dim keeps its size during a pulse: a picture 400 wide
// gives 280, against 300 for the tile itself at scale 0.75.
constexpr float kDimShare = 0.7f;
constexpr float kBadgeScale = 0.8f;
constexpr float kThingScale = 0.925f;
constexpr float kThingRise = 20;

std::string shopPicture(const std::string& name) { return kShopPicturesFolder + name; }

// Accepts a boolean or a number, with any number but 0 as true. A missing key or a value of
// another type, such as a string or null, reads as false.
bool truthy(const nlohmann::json& map, const char* key) {
  const auto it = map.find(key);
  if (it == map.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}

}  // namespace

// A tile whose init has not run yet still carries the sale type, so a search for sale can return
// it.
obj_shopEntity* findShopTile(Game& game, ShopTileType type) {
  obj_shopEntity* found = nullptr;
  game.forEach<obj_shopEntity>([&](obj_shopEntity& tile) {
    if (!found && tile.currentBtnType == static_cast<int>(type)) found = &tile;
  });
  return found;
}

void obj_shopEntity::onCreate() {
  Game& game = this->game();
  const std::string& lang = g().current_mod;
  sprite_index = loadSprite(game, shopPicture("white_die.png"), "shopEntityBackground");
  image_xscale = image_yscale = kShopTileScale;
  // The resting scale: each pulse multiplies it and returns to it, so the factors do not pile up.
  start_image_xscale = start_image_yscale = kShopTileScale;
  spCoinTitle_ = loadSprite(game, shopPicture("Coins_" + lang + ".png"), "CoinEntityTitle");
  spGiftTitle_ = loadSprite(game, shopPicture("Gift_" + lang + ".png"), "GiftEntityTitle");
  spPurchased_ = loadSprite(game, shopPicture("Purchased_" + lang + ".png"), "shopEntityBlocked");
  spTimerBg_ = loadSprite(game, shopPicture("timer.png"), "PrizeTimerBg");
  spSoon_ = loadSprite(game, shopPicture("soon.png"), "smallBlockedPanel");
}

float obj_shopEntity::pictureWidth() const {
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  return info ? static_cast<float>(info->width) : 0;
}

float obj_shopEntity::pictureHeight() const {
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  return info ? static_cast<float>(info->height) : 0;
}

void obj_shopEntity::createButton() {
  // The drop uses the unscaled height: for a picture 400 high the button sits 92 below the centre.
  // One depth step less puts it in front of the tile.
  auto& button = game().create<obj_shopPurchaseBtn>(x, y + kShopButtonDrop * pictureHeight(), depth() - 1);
  oShopEntityBtn = button.id();
}

void obj_shopEntity::init_video_btn(engine::SpriteId picture, int type, int buttonType) {
  Game& game = this->game();
  sprite_index = picture;
  isEntityBlocked = false;
  currentEntityType = type;
  // Must be set before onTimerActivated() is called below, as that returns at once for a tile that
  // is not of the gift kind.
  currentBtnType = buttonType;
  createButton();
  auto* button = game.get<obj_shopPurchaseBtn>(oShopEntityBtn);
  if (currentBtnType == static_cast<int>(ShopTileType::gift)) {
    if (button) button->init(id(), static_cast<int>(ShopTileType::gift), kGiftCost);
    onTimerActivated(false);
    auto* manager = game.first<obj_shopAdsManager>();
    // A true answer puts the tile in its nothing-left state: blocked, with need_soon choosing the
    // badge in onDraw(). No cooldown applies then, so the timer that may have been made just above
    // is removed.
    if (manager && manager->check_have_items()) {
      isEntityBlocked = true;
      game.forEach<obj_shopTimer>([](obj_shopTimer& t) { t.destroy(); });
      shopTimer = engine::noone;
      need_soon = true;
    }
  } else if (currentBtnType == static_cast<int>(ShopTileType::coins)) {
    if (button) button->init(id(), static_cast<int>(ShopTileType::coins), 0);
    // The setting matters only with ads off; with ads on the coins tile starts unblocked.
    if (g().ad == 0) isEntityBlocked = !truthy(g().setting, "can_take_free_money");
  }
}

void obj_shopEntity::init_sale_btn(engine::SpriteId thingPicture, int priceTier, int buttonType,
                                   engine::SpriteId overlayPicture, SaleSlot slotRecord,
                                   int slotNumber) {
  spThingData = thingPicture;
  spThingDataPainted = overlayPicture;
  // Moved in, so the parameter is empty from here on; the code below has to use thingData.
  thingData = std::move(slotRecord);
  currentEntityType = slotNumber;
  currentBtnType = buttonType;
  // Bought earlier in this selection: no button at all.
  if (thingData && thingData->sellStatus) {
    isEntityBlocked = true;
    return;
  }
  // A tier outside 0..3 (a damaged selection file) takes the nearest price.
  createButton();
  // Tier 2 costs 50; a tier of 7 is taken as 3 and costs 100, and -1 is taken as 0 and costs 20.
  const int tier = std::clamp(priceTier, 0, static_cast<int>(priceList.size()) - 1);
  if (auto* button = game().get<obj_shopPurchaseBtn>(oShopEntityBtn))
    button->init(id(), static_cast<int>(ShopTileType::sale), priceList[static_cast<std::size_t>(tier)],
                 thingData);
}

void obj_shopEntity::start_pulse() {
  // A second call during a pulse is ignored, so the running one is not thrown back to its first
  // beat.
  if (pulse) return;
  pulse = true;
  pulse_time = 0;
}

void obj_shopEntity::onThingEntityPurchased() {
  isEntityBlocked = true;
  // Hidden at once; onStep() then keeps it hidden for as long as the sale tile is blocked.
  if (auto* button = game().get<obj_shopPurchaseBtn>(oShopEntityBtn)) button->visible = false;
}

void obj_shopEntity::onTimerActivated(bool isNew) {
  if (currentBtnType != static_cast<int>(ShopTileType::gift)) return;
  Game& game = this->game();
  // One timer at a time in the whole game: if one exists, it is left as it is and isNew has no
  // effect.
  if (game.exists<obj_shopTimer>()) return;
  auto& timer = game.create<obj_shopTimer>(x, y, depth() - 2);
  shopTimer = timer.id();
  timer.init(id(), isNew);
}

void obj_shopEntity::onStep() {
  auto* button = game().get<obj_shopPurchaseBtn>(oShopEntityBtn);
  // A blocked coins tile shows its button all the same (greyed, presses ignored): the tile's
  // drawing shows it again each frame, so it never leaves the screen.
  if (button)
    button->visible = !isEntityBlocked || currentBtnType == static_cast<int>(ShopTileType::coins);
  if (!pulse) return;
  // The phase runs from 0 to 1 three times: with pulse_timer at 30, frame 5 gives 0.5, and frame
  // 10 is back at 0 for the second beat.
  const float phase = std::fmod(static_cast<float>(pulse_time) * 3 / pulse_timer, 1.0f);
  const float factor = pulseFactor(phase);
  image_xscale = start_image_xscale * factor;
  image_yscale = start_image_yscale * factor;
  if (button) {
    button->image_xscale = button->image_yscale = kShopButtonScale * factor;
    // The drop grows with the tile, so the button keeps its place on the picture: with a height of
    // 400 and a factor of 1.1 it is 101.2 below the centre instead of 92.
    button->y = y + kShopButtonDrop * pictureHeight() * (image_xscale / start_image_xscale);
  }
  // Sets the tile back to its exact resting scale, whatever the curve gave for the last frame.
  if (pulse_time == pulse_timer) {
    pulse = false;
    image_xscale = start_image_xscale;
    image_yscale = start_image_yscale;
  }
  ++pulse_time;
}

void obj_shopEntity::drawDim(float w, float h) {
  game().graphics().drawRoundRect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, kDimRadius,
                                  engine::c_black, kDimAlpha);
}

void obj_shopEntity::drawTitle(engine::SpriteId title) {
  const engine::SpriteInfo* info = game().sprites().info(title);
  if (!info) return;
  // The top edge follows the scaled tile. With a picture 400 high at 0.75 it is y - 150, and a
  // title 60 high is then centred at y - 110.
  const float top = y - pictureHeight() * image_yscale / 2;
  game().graphics().drawSprite(title, 0, x, top + info->height / 2.0f + 10, image_xscale, image_yscale);
}

void obj_shopEntity::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  const float w = pictureWidth(), h = pictureHeight();
  switch (static_cast<ShopTileType>(currentBtnType)) {
    case ShopTileType::coins:
      drawTitle(spCoinTitle_);
      // Covers the whole scaled tile, title included, and follows the pulse, unlike the smaller
      // fixed dim of the other two kinds.
      if (isEntityBlocked) drawDim(w * image_xscale, h * image_yscale);
      break;
    case ShopTileType::gift:
      drawTitle(spGiftTitle_);
      if (isEntityBlocked) {
        drawDim(kDimShare * w, kDimShare * h);
        if (need_soon) {
          // The badge is placed from the lower right corner: with w = 400 at scale 0.75, right is
          // x + 150 and the badge's x is x + 90.
          const float right = x + w * image_xscale / 2, bottom = y + h * image_yscale / 2;
          gfx.drawSprite(spSoon_, 0, right - 0.175f * w + 10, bottom - 0.175f * h + 20, kBadgeScale,
                         kBadgeScale);
        } else {
          // Just the backing picture; the obj_shopTimer instance stands two depth steps in front
          // of the tile.
          gfx.drawSprite(spTimerBg_, 0, x, y, kBadgeScale, kBadgeScale);
        }
      }
      break;
    case ShopTileType::sale:
      gfx.drawSprite(spThingData, 0, x, y - kThingRise, kThingScale * image_xscale,
                     kThingScale * image_yscale, 0, color);
      // The overlay is optional. It takes the same place and scale as the thing but not the tint,
      // so it keeps its own colours.
      if (game.sprites().exists(spThingDataPainted))
        gfx.drawSprite(spThingDataPainted, 0, x, y - kThingRise, kThingScale * image_xscale,
                       kThingScale * image_yscale);
      if (isEntityBlocked) {
        drawDim(kDimShare * w, kDimShare * h);
        gfx.drawSprite(spPurchased_, 0, x, y, kBadgeScale, kBadgeScale);
      }
      break;
  }
}

void obj_shopEntity::onDestroy() {
  Game& game = this->game();
  if (auto* button = game.get<obj_shopPurchaseBtn>(oShopEntityBtn)) button->destroy();
  // The type test matters because this removes every timer: a coins or sale tile going away must
  // not take the gift tile's cooldown with it.
  if (currentBtnType == static_cast<int>(ShopTileType::gift))
    game.forEach<obj_shopTimer>([](obj_shopTimer& t) { t.destroy(); });
}
