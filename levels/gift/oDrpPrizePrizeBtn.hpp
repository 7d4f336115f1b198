#pragma once
// The prize screen's gift box: it shows the prize things of the prize screen's controller, its
// glow stands 5 behind it, its taps are reported, on the tutorial the pointing hand shows on it
// until the third tap, the next button pulses once it is open, and 65 frames after its bars the
// prize screen goes on to the next level. The prize screen gives it its glide with
// on_start_movement.
#include "levels/gift/gift_box.hpp"

class oDrpPrizePrizeBtn : public GiftBox {
public:
  const char* objectName() const override { return "oDrpPrizePrizeBtn"; }
  static constexpr int kNextPulseAlarm = 6;
  // The prize screen controller's frame timer that goes on to the next level.
  static constexpr int kControllerGoOnAlarm = 7;

  oDrpPrizePrizeBtn() {
    circleBehind = 5;
    tapCircleBehind = 5;
  }
  void onAlarm(int index) override;

protected:
  const PrizeThings& things() const override;
  void tapped(int n) override;
  void animationEnded(std::string_view animation) override;
  void arrived() override;
  void barsShown() override;

private:
  void hintOnBox();
};
