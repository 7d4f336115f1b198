// Stand-in until the real one lands: the sale panel, as far as the shop screen, its buy buttons
// and the advertising service reach it. It offers nothing for sale; it keeps the shop-wide
// purchase lock and its release.
#pragma once
#include "frame/core/game.hpp"

class obj_shopSalePanel : public GameObject {
public:
  const char* objectName() const override { return "obj_shopSalePanel"; }

  static constexpr int kLockReleaseAlarm = 5;

  // The purchase lock every buy button of the shop shares: set by an accepted press.
  bool is_cant_buy = false;

  // Fills the panel (a new selection when `refresh`); every initialisation frees the lock.
  virtual void init(bool refresh = false) {
    (void)refresh;
    is_cant_buy = false;
  }
  // Restarts the refresh countdown from the clock and the saved period target.
  virtual void init_timer_data() {}
  // Marks a slot (0..3) of the saved selection as bought.
  virtual void change_thing_purchase_status(int slot) { (void)slot; }
  // Whether every sale thing is bought now (the panel then turns sold out).
  virtual bool check_all_purch() { return false; }

  // Frees the purchase lock `frames` frames from now: a buy button's action asks for it, and the
  // panel keeps the count, so the lock comes free even when the button is gone by then.
  void releaseLockIn(int frames) { alarm[kLockReleaseAlarm] = frames; }

  void onAlarm(int index) override {
    if (index == kLockReleaseAlarm) is_cant_buy = false;
  }
};
