#pragma once
// The sale caption over the sale panel's grid.
#include "frame/core/game.hpp"

class obj_shop_sale_label : public GameObject {
public:
  const char* objectName() const override { return "obj_shop_sale_label"; }
  void onCreate() override;
};
