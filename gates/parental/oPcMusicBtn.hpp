#pragma once
// The parental panel's music switch: shows on or off, and turns the menu music on or off.
#include "gates/parental/pc_button.hpp"

class oPcMusicBtn : public PcButton {
public:
  const char* objectName() const override { return "oPcMusicBtn"; }

  // Shows the picture of the current music setting.
  void showState();

  void onCreate() override;
  void onUserEvent(int n) override;
};

// The menu music, looping at priority 1: started unless it already plays (whatever the sound
// setting: the panel's switch asks for it), and stopped.
void startMenuMusic(Game& game);
void stopMenuMusic(Game& game);
