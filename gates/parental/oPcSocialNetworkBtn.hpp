#pragma once
// One of the parental panel's four buttons to the maker's pages on social networks.
#include <string>

#include "gates/parental/pc_button.hpp"

class oPcSocialNetworkBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcSocialNetworkBtn"; }

  // The network's name (it names the picture too) and the page it opens; set by the panel.
  std::string spriteName;
  std::string link;
  void onAlarm(int index) override;

  void onCreate() override;
  void onUserEvent(int n) override;
};
