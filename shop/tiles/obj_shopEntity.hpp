#pragma once
// A tile of the shop: the coins offer (15 coins for a video, or free once a calendar day with ads
// off), the gift offer (three collectibles for 100 coins, then a three-hour cooldown) or one
// thing on sale. Each tile carries one buy button on its lower part; the button is the only place
// where the shop spends coins.
#include <array>

#include "frame/core/game.hpp"
#include "shop/sale/sale_slot_record.hpp"

// The kind of a tile and of its buy button.
enum class ShopTileType : int { coins = 0, gift = 1, sale = 2 };

inline constexpr const char* kShopPicturesFolder = "sprites/menu/shopNew/";
inline constexpr float kShopTileScale = 0.75f;
// Where the buy button sits: this share of the tile picture's height below the tile's centre.
inline constexpr float kShopButtonDrop = 0.23f;

class obj_shopEntity : public GameObject {
public:
  const char* objectName() const override { return "obj_shopEntity"; }

  bool isEntityBlocked = false;
  // The ShopTileType (2 until an initialisation sets it).
  int currentBtnType = static_cast<int>(ShopTileType::sale);
  // The slot number 0..3 of a sale tile; the type again for the coins and gift tiles.
  int currentEntityType = static_cast<int>(ShopTileType::sale);
  // Prices of the tiers 0..3.
  std::array<int, 4> priceList = {20, 30, 50, 100};
  // A sale tile's slot record, shared with its button and the sale panel.
  SaleSlot thingData;
  engine::SpriteId spThingData{};
  engine::SpriteId spThingDataPainted{};
  // Tint of the thing picture (blue in the high byte).
  engine::Colour color = engine::c_white;
  engine::InstanceId oShopEntityBtn = engine::noone;
  // The gift tile has no collectible left to give.
  bool need_soon = false;
  engine::InstanceId shopTimer = engine::noone;

  bool pulse = false;
  int pulse_time = 0;
  int pulse_timer = 30;
  float start_image_xscale = kShopTileScale, start_image_yscale = kShopTileScale;

  // The coins tile (type 0, buttonType 0) or the gift tile (type 1, buttonType 1).
  void init_video_btn(engine::SpriteId picture, int type, int buttonType);
  // A sale tile for a slot of the selection; a slot bought earlier gets no button.
  void init_sale_btn(engine::SpriteId thingPicture, int priceTier, int buttonType,
                     engine::SpriteId overlayPicture, SaleSlot slotRecord, int slotNumber);
  // Three beats of the pulse curve in 30 frames, unless one runs.
  void start_pulse();
  // The sale thing was bought: blocked, its button hidden.
  void onThingEntityPurchased();
  // Gift tile only: makes its cooldown unless one exists (isNew: a new three-hour cooldown).
  void onTimerActivated(bool isNew);

  // The unscaled size of the tile picture (0 without one).
  float pictureWidth() const;
  float pictureHeight() const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onDestroy() override;

private:
  void createButton();
  // The black rounded dim at 20 % over w x h around the centre.
  void drawDim(float w, float h);
  // The coins or gift title, its centre 10 below the tile's top edge plus half its height.
  void drawTitle(engine::SpriteId title);

  engine::SpriteId spCoinTitle_{}, spGiftTitle_{}, spPurchased_{}, spTimerBg_{}, spSoon_{};
};

// The first tile of a type, or nullptr.
obj_shopEntity* findShopTile(Game& game, ShopTileType type);
