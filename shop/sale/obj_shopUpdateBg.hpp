#pragma once
// The caption beside the sale refresh button ("refresh in"). The button makes it and takes it
// with it; the sale panel hides it with the button when the sale is sold out.
#include "frame/core/game.hpp"

class obj_shopUpdateBg : public GameObject {
public:
  const char* objectName() const override { return "obj_shopUpdateBg"; }
  void onCreate() override;
};
