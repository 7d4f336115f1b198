#pragma once
// The parental panel's privacy-policy link: its text is the button.
#include <string>

#include "gates/parental/pc_button.hpp"

class oPrivasy : public PcButton {
public:
  const char* objectName() const override { return "oPrivasy"; }

  std::string link;
  void onDraw() override;

  void onCreate() override;
  void onUserEvent(int n) override;
};
