#pragma once
// The shop's back button (the back key does the same at once, without the press animation or
// the click): in the shop room back to the main menu through the purge, with the cross-fade; over
// the dress-up screen it closes the shop and the dress-up screen runs on in the same room.
#include "frame/widgets/oButtonParrent.hpp"

class obj_shopBtnBack : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_shopBtnBack"; }

  void onCreate() override;
  void onUserEvent(int n) override;
  void onBackKey() override { goBack(); }

  void goBack();
};
