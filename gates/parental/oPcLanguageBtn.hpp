#pragma once
// The parental panel's language button: leads to the language chooser.
#include "gates/parental/pc_button.hpp"

class oPcLanguageBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcLanguageBtn"; }

  engine::SpriteId languageLabel{};
  void onDraw() override;

  void onCreate() override;
  void onUserEvent(int n) override;
};
