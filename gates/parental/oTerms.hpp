#pragma once
// The parental panel's terms-of-use link: its text is the button.
#include <string>

#include "gates/parental/pc_button.hpp"

class oTerms : public PcButton {
public:
  const char* objectName() const override { return "oTerms"; }

  std::string link;
  void onDraw() override;

  void onCreate() override;
  void onUserEvent(int n) override;
};
