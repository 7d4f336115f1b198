#pragma once
// The main menu's album button: opens the album.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuAlbumBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuAlbumBtn"; }
  static constexpr float kScale = 0.5f;
  void onCreate() override;
  void onUserEvent(int n) override;
};
