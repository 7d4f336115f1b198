#pragma once
// The sale panel, the lower half of the shop: four things of the sale catalogue for coins on a
// two-by-two grid, one per price tier where it can, under the sale caption, with the refresh
// button and its countdown between caption and grid. The selection is saved
// ("SavedData/CurrentSaleThings.json") and stays on offer for a three-hour period whose end is
// saved too ("SavedData/thingsTimerTarget.json"); a bought thing stays in its slot, shown as
// bought, until the next selection. Once all 35 things are bought it shows the sold-out picture.
// It also holds the purchase lock that every buy button of the shop shares.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"
#include "shop/sale/sale_selection.hpp"
#include "shop/sale/stSaleThing.hpp"

class obj_shopUpdateBtn;

class obj_shopSalePanel : public GameObject {
public:
  const char* objectName() const override { return "obj_shopSalePanel"; }

  static constexpr int kLockReleaseAlarm = 5;

  // Per tier ("first" .. "fourth" = 0..3): the catalogue's records, `status` = bought.
  std::array<std::vector<stSaleThing>, 4> currentSaleThings{};
  // Per tier: the index of the thing last offered, -1 for none. Lives as long as the panel.
  std::array<int, 4> prevSaleThingsId{-1, -1, -1, -1};
  // The sale tiles the panel made.
  std::vector<engine::InstanceId> currentSaleBtns;
  // Sold out.
  bool isBlocked = false;
  engine::InstanceId updateBtn = engine::noone;
  // The purchase lock every buy button of the shop shares: set by an accepted press.
  bool is_cant_buy = false;
  engine::SpriteId spBlockPanel{};
  // The purchases file's map (its keys: "[category:attachmentIndex]").
  nlohmann::json purchasedMonetThings = nlohmann::json::object();
  // The slots on offer now.
  SaleSelection currentSlots{};

  // Builds the panel; with `refresh` a new selection and a new period.
  virtual void init(bool refresh = false);
  // Puts the countdown in line with the saved period end.
  virtual void init_timer_data();
  // Marks a slot (0..3) of the saved selection as bought.
  virtual void change_thing_purchase_status(int slot);
  // Rebuilds the tier lists; true (and sold out) when every sale thing is bought.
  virtual bool check_all_purch();

  // The tier lists afresh from the catalogue and the purchases file.
  void init_sale_things();
  // A new selection over the tier lists and the rotation memory, written to the file.
  SaleSelection update_sale_clothes();
  // The sold-out state.
  void on_sale_blocked();
  // "year" .. "sec" of the device's local date and time now.
  nlohmann::json get_current_timer() const;
  // The end of the period: now plus the countdown's time left, with the end's own date.
  nlohmann::json get_target_timer() const;
  // Saves that end (nothing without a refresh button).
  void save_target_timer();

  // Frees the purchase lock `frames` frames from now: a buy button's action asks for it, and the
  // panel keeps the count, so the lock comes free even when the button is gone by then.
  void releaseLockIn(int frames) { alarm[kLockReleaseAlarm] = frames; }

  obj_shopUpdateBtn* refreshButton() const;

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onDestroy() override;
  void onRoomEnd() override;

private:
  // The saved selection, when it is there and passes its check.
  std::optional<SaleSelection> readSelection();
  [[nodiscard]] bool writeSelection(const SaleSelection& selection);
  void removeTiles();
  // The tier's scan for a new selection: the index taken, or -1.
  int scanTier(int tier, const std::vector<std::pair<int, int>>& chosen);

  // Counts the initialisations, so one can tell that a nested refresh has taken over.
  int initCount_ = 0;
  engine::InstanceId caption_ = engine::noone;
};
