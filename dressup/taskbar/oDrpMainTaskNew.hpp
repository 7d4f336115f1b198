#pragma once
// One icon of the category bar: the category's picture with a done / not done badge and, to all
// but the last, a white line joining it to the next icon. The bar's scroller taps it (user event
// 0): a tap moves the walk to its category when that category has been reached.
#include <string>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainTaskNew : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainTaskNew"; }

  static constexpr int kTapEvent = 0;

  // Position in the level's list of categories, the category and its name.
  int index = 0;
  WearCategory currentTask = WearCategory::top;
  std::string categoryName;
  // Reached once (never goes back); the current category; joined to the next icon.
  bool isComplete = false;
  bool isActive = false;
  bool showLine = true;
  // The bar the icon belongs to.
  engine::InstanceId bar = engine::noone;

  engine::SpriteId spCategory{}, spComplete{}, spNotComplete{};

  void onAlarm(int index) override;
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;
  // Only the part of the icon inside its bar's rectangle, where it is drawn, takes touches: an
  // icon scrolled past the bar's edges is hidden and stays still under a finger.
  bool pointOver(float px, float py) const override;

 private:
  void setUp();
  void tap();
};
