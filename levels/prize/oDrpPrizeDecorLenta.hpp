#pragma once
// Stand-in until the real one lands: the gift box's ribbon. Its box keeps it on the box's place
// and scale and sets its animation; at the end of "tap_1" it goes on with "idle1", of "tap_2"
// with "idle2", of "open" with "final", of "final" with "final_idle".
#include <string_view>

#include "frame/core/game.hpp"
#include "levels/gift/skeletal_look.hpp"

class oDrpPrizeDecorLenta : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeDecorLenta"; }
  bool play(std::string_view animation) { return look_.play(animation); }
  std::string_view animation() const { return look_.animation(); }

  void onCreate() override;
  void onStep() override;
  void onDraw() override { look_.draw(game(), *this); }

private:
  SkeletalLook look_;
};
