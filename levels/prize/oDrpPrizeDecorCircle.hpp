#pragma once
// Stand-in until the real one lands: the gift box's glow. Its skin `skin` is set by its box and
// applied one frame after creation; at the end of "tap_1" or "tap_2" it removes itself (the box
// makes a fresh glow for each of those taps); at the end of "open" it goes on with "final", of
// "final" with "final_idle".
#include <string>
#include <string_view>

#include "frame/core/game.hpp"
#include "levels/gift/skeletal_look.hpp"

class oDrpPrizeDecorCircle : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeDecorCircle"; }
  std::string skin;
  bool play(std::string_view animation) { return look_.play(animation); }
  std::string_view animation() const { return look_.animation(); }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override { look_.draw(game(), *this); }

private:
  SkeletalLook look_;
};
