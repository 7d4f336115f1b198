#pragma once
// The parental panel's button to the maker's other games in the store.
#include "gates/parental/pc_button.hpp"

class oPcOtherGamesBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcOtherGamesBtn"; }

  void onCreate() override;
  void onUserEvent(int n) override;
};
