#pragma once
// The shop screen's controller. It stands in its own room rm_shop (the main menu's shop button
// goes there), or the dress-up things bar's shop tile makes it over the paused dress-up screen
// (the overlay; `isGamePaused` is true exactly while that is open). It clears the shop button's
// "new" badge at once and builds the whole screen five frames later: the reward manager, the top
// bar with the back button and the coin counter, the offers panel with the coins and gift tiles,
// and the sale panel. It keeps the purchases file "SavedData/shopItems.json".
#include <functional>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"
#include "shop/sale/sale_slot_record.hpp"

inline constexpr const char* kShopBackgroundFile = "sprites/menu/shopNew/shop_bg_2.png";
inline constexpr int kShopBuildDelay = 5;
// The banner comes back this many frames after the overlay closes (with ads on).
inline constexpr int kShopBannerReturn = 5;

class obj_shopController : public GameObject {
public:
  const char* objectName() const override { return "obj_shopController"; }

  static constexpr int kBuildAlarm = 0;

  engine::SpriteId spShopBg{};
  // The purchases map as loaded when the shop was built; every purchase updates it and saves it
  // whole.
  nlohmann::json savedPurchases = nlohmann::json::object();

  // Records a thing bought through a sale slot under its key and saves the map. False (the map
  // as it was, the failure reported) when the map could not be saved.
  [[nodiscard]] bool on_purchase_saved(const SaleSlotRecord& record);
  // Takes a recorded purchase out again, for a purchase that could not be paid. False (the key
  // stays, in the map and in the file) when the map could not be saved.
  [[nodiscard]] bool on_purchase_taken_back(const SaleSlotRecord& record);
  // Empties the map and saves it. False (the map as it was) when it could not be saved.
  [[nodiscard]] bool on_purchase_reset();
  // False when the purchases file was found unreadable and could not be kept aside: this visit
  // does not sell things, whose purchase could not be kept.
  bool purchasesSavable() const { return purchasesSavable_; }
  bool built() const { return built_; }

  void onCreate() override;
  void onAlarm(int index) override;
  // The desktop's Insert key empties the purchases map.
  void onStep() override;
  void onDraw() override;
  // The overlay's close: the shop's parts go, and with ads on the banner comes back.
  void onDestroy() override;

private:
  // Changes the purchases map and saves it; a map that could not be saved is changed back (the
  // failure reported) and false comes back.
  [[nodiscard]] bool changePurchases(const std::function<void(nlohmann::json&)>& change);
  void build();

  bool built_ = false;
  bool purchasesSavable_ = true;
  engine::InstanceId manager_ = engine::noone, topBar_ = engine::noone, topPanel_ = engine::noone,
                     backdrop_ = engine::noone, videoPanel_ = engine::noone,
                     salePanel_ = engine::noone;
};
