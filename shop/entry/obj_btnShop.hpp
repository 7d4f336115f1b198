#pragma once
// The main menu's way into the shop: a button with a small coin and a category icon that changes
// every 2 seconds (the old icon fades out, the next one fades in), and the "new" badge beside it
// while something new waits in the shop. Its action goes to the shop room, without a fade.
#include <array>
#include <string>

#include "frame/widgets/oButtonParrent.hpp"

class obj_btnShop : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btnShop"; }

  static constexpr int kCycleAlarm = 1;
  static constexpr int kChangeAlarm = 2;
  static constexpr int kCycleFrames = 2 * engine::kRoomSpeed;
  static constexpr float kFadeStep = 0.1f;

  const std::array<std::string, 14> spBtnDynamicIconsName = {
      "bottom", "brows", "dress", "earrings", "eyeliner", "eyes", "full",
      "glasses", "hairstyle", "lips", "necklaces", "shadows", "shoes", "top"};
  std::array<engine::SpriteId, 14> spBtnDynamicIcons{};
  int curCategoryNameId = 0;
  engine::SpriteId spBtnDynamicIcon{};
  float curCategoryAlphaVal = 1;
  bool isShowingUp = false;
  engine::SpriteId spBtnIconCoin{};
  // The badge is shown (the main menu sets it after making the button).
  bool isHavingNewThings = false;
  engine::InstanceId badge = engine::noone;

  // The next icon of the list, after the last the first again.
  void swap_icons();

  void onCreate() override;
  void onAlarm(int index) override;
  // The press animation, and the desktop's Insert key, which flips the badge.
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;
  void onRoomEnd() override;
};
