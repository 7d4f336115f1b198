#pragma once
// Stand-in until the real one lands: the main menu's album button, its picture only; it leads
// nowhere yet.
#include "frame/widgets/oButtonParrent.hpp"

class oMenuAlbumBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oMenuAlbumBtn"; }
  static constexpr float kScale = 0.5f;
  void onCreate() override;
};
