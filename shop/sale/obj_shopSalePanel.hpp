// Stand-in until the real one lands.
#pragma once
#include "frame/core/game.hpp"

class obj_shopSalePanel : public GameObject {
public:
  const char* objectName() const override { return "obj_shopSalePanel"; }
  // Restarts the refresh countdown from the clock and the saved period target.
  virtual void init_timer_data() {}
};
