#pragma once
// Stand-in until the real one lands.
#include "frame/core/game.hpp"

class obj_captcha : public GameObject {
public:
  const char* objectName() const override { return "obj_captcha"; }
};
