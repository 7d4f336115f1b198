#pragma once
// A get button of the daily bonus window: its action takes the bonus.
#include "frame/widgets/oButtonParrent.hpp"

class obj_dailyBonusGetBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_dailyBonusGetBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
