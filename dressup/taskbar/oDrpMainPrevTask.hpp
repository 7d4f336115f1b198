#pragma once
// The previous arrow of the dress-up screen: moves the walk one category back.
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainPrevTask : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainPrevTask"; }

  bool clickable = true;
  engine::SpriteId spArrow{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onPress() override;
  void onUserEvent(int n) override;

 private:
  void action();
};
