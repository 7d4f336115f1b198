#pragma once
// The coin counter: a small bar with the balance in memory, drawn afresh every frame, so the
// number counts up coin by coin as a reward lands. Flying coins aim at it; it pulses when the
// player cannot afford something. It steps down below the advertising banner while one shows,
// except on the prize screen, where the photo places it.
#include <string>

#include "frame/core/game.hpp"

inline constexpr const char* kCoinBarSprite = "sprites/menu/shopBtn/bar.png";
inline constexpr const char* kCoinBarCache = "spMoneyCount";

class obj_CoinInfoPanel : public GameObject {
public:
  const char* objectName() const override { return "obj_CoinInfoPanel"; }

  float startScale = 0.8f;
  bool pulse = false;
  int pulse_time = 0;
  int pulse_timer = 30;
  // The scale the panel rests at; a pulse scales relative to it and ends on it.
  float start_image_xscale = 0.8f, start_image_yscale = 0.8f;
  // The height the panel rests at: where it was made, unless its creator puts it elsewhere.
  float restingY = 0;

  // Starts a pulse unless one is running.
  void start_pulse();

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  // The balance as last drawn.
  const std::string& shownText() const { return shown_; }

private:
  std::string shown_;
};
