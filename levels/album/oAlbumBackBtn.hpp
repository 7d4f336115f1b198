#pragma once
// The album's back button, also the back key: back to the main menu.
#include "frame/widgets/oButtonParrent.hpp"

class oAlbumBackBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oAlbumBackBtn"; }
  static constexpr float kScale = 0.9f;
  void onCreate() override;
  void onUserEvent(int n) override;
  // At once, without the press animation.
  void onBackKey() override { goBack(); }

private:
  void goBack();
};
