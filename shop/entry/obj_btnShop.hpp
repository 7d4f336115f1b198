#pragma once
// Stand-in until the real one lands: the main menu's shop button, its picture with a shop icon and
// a coin, and the "new" badge beside it while `isHavingNewThings` is set. It leads nowhere yet.
#include "frame/widgets/oButtonParrent.hpp"

class obj_btnShop : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btnShop"; }
  static constexpr float kScale = 0.8f;

  bool isHavingNewThings = false;
  engine::SpriteId spBtnDynamicIcon{};
  engine::SpriteId spBtnIconCoin{};
  engine::SpriteId spNewIcon{};

  void onCreate() override;
  void onDraw() override;
};
