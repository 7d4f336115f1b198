#pragma once
// The general tab's background field: it lists the level backgrounds of the package one frame
// after its creation (sorted by name), previews the selected level's background and opens the
// picker of backgrounds when pressed (a click, no shrinking).
#include <string>
#include <vector>

#include "frame/widgets/oButtonParrent.hpp"

inline constexpr const char* kBackgroundsPath = "sprites/miniGames/dressup/backgrounds";

class oMGDLDCBackground : public oButtonParrent {
public:
  const char* objectName() const override { return "oMGDLDCBackground"; }

  static constexpr int kListAlarm = 1;

  std::string backgroundsPath = kBackgroundsPath;
  std::vector<std::string> backgroundsNames;
  std::vector<engine::SpriteId> backgroundsSprites;
  // The preview of the selected level's background; none without one.
  engine::SpriteId spCheckedBackground{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onPress() override;
  void onDraw() override;
};
