#pragma once
// The "new" badge beside the main menu's shop button: a picture, nothing more. The button makes
// and removes it.
#include "frame/core/game.hpp"

class obj_btnShopNewIcon : public GameObject {
public:
  const char* objectName() const override { return "obj_btnShopNewIcon"; }
  void onCreate() override;
};
