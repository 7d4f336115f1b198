#pragma once
// The age-gate watcher: created once by start-up, lives for the whole run.
#include "frame/core/game.hpp"

class obj_age_input_controller : public GameObject {
public:
  const char* objectName() const override { return "obj_age_input_controller"; }
  void onCreate() override;
};
