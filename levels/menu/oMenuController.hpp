#pragma once
// The main menu's controller, standing in `rm_menu`: it builds the menu a frame after it is made
// (the editor button on the desktop, hearts, the two frame bars, coin counter, daily bonus,
// album, collection and shop buttons and the series of levels), then the series scroll and, later,
// the play buttons' pulse. Entering the menu resets the current level, starts the menu music and,
// back from a level, asks for an interstitial. The back key closes the collection window, or else
// asks whether to quit.
#include "dressup/level/LevelRecord.hpp"
#include "frame/core/game.hpp"

class oMenuController : public GameObject {
public:
  const char* objectName() const override { return "oMenuController"; }

  static constexpr int kBuildAlarm = 0;
  static constexpr int kScrollAlarm = 1;
  static constexpr int kPulseAlarm = 2;
  static constexpr int kBuildFrames = 1;
  static constexpr int kScrollFrames = 2;
  static constexpr int kPulseFrames = 15 * engine::kRoomSpeed;

  // The level records (`levelsData`) as they are when the menu opens.
  const LevelsData* levels = nullptr;

  // The sale period step; the build and the pulse armed.
  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int index) override;
  void onBackKey() override;
  void onRoomEnd() override;
  void onDraw() override {}

private:
  void build();
  void createScroll();
};

// The room's own creation code: the view fitted and the parental button.
void menuRoomCreation(Game& game);
