#pragma once
// A flying coin: waits (invisible) for its start, flies from where it was made to the coin counter
// and adds its value to `coins` when it ends, however it ends.
#include "frame/core/game.hpp"

inline constexpr const char* kFlyCoinSprite = "sprites/menu/Prize/gw_coin.png";
inline constexpr const char* kFlyCoinCache = "sprflycoin";

// The coins' flight curve: the fraction of the way covered at progress t (0..1), easing in and out.
double coinFlightCurve(double t);

class obj_dprPrizeCoinsFly : public GameObject {
public:
  const char* objectName() const override { return "obj_dprPrizeCoinsFly"; }

  int value = 1;
  double fly_time = 60;  // frames
  double fly_prog = 0;
  bool only_sound = false;
  bool by_delay = false;

  // Makes the coin wait, invisible, for `frames` frames before it flies.
  void startAfter(int frames);
  // Makes the coin sound-only: never shown, it ends at its next step.
  void makeSoundOnly();
  bool ended() const { return ended_; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onRoomEnd() override;

private:
  // Adds the value, plays the landing sound and destroys the coin (once).
  void finish();
  bool ended_ = false;
};
