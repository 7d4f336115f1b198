#pragma once
// The collection window over the main menu: one collectibles bar per category that has
// collectibles, in a list that is dragged up and down inside the window, a close cross and a
// dimmer around it. A press on the dimmer, the cross or the back key closes it.
#include <array>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "frame/touch/mtObj.hpp"
#include "levels/collection/clip_borders.hpp"

class oMenuCollectionBar : public mtObj, public ClipBorders {
public:
  const char* objectName() const override { return "oMenuCollectionBar"; }

  static constexpr float kScale = 0.8f;
  static constexpr int kBuildAlarm = 0;
  // The categories of the rows, top to bottom (eyes, print, bezel and bracelet have no row).
  static constexpr std::array<WearCategory, 13> kRows = {
      WearCategory::top,     WearCategory::bottom,     WearCategory::full,
      WearCategory::dress,   WearCategory::shoes,      WearCategory::hair,
      WearCategory::lashes,  WearCategory::lashesShad, WearCategory::lip,
      WearCategory::brow,    WearCategory::earring,    WearCategory::necklace,
      WearCategory::glasses};

  // The window picture's size at its scale.
  float w = 0, h = 0;
  engine::InstanceId oScreenLocker = engine::noone;
  engine::InstanceId oCloseBtn = engine::noone;
  engine::InstanceId oScroll = engine::noone;

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onBackKey() override { destroy(); }
  void onDestroy() override;
};
