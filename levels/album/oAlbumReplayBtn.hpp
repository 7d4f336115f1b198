#pragma once
// A photo's replay button: plays the photo's level again.
#include "frame/startup/startup_globals.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oAlbumReplayBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oAlbumReplayBtn"; }
  int levelSeria = kNone;
  int levelIndex = kNone;
  void onCreate() override;
  void onUserEvent(int n) override;
};
