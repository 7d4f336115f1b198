#pragma once
// The task screen (rMgDressupTask) that opens every level: the girl comes in wearing the level's
// start look with a gesture and a voice line, a dream cloud opens with the level's background in
// it, the tag strip shows the level's style tags one after another, and a white fade leads to
// the dress-up screen. The skip button starts the fade at once.
//
// Frames from the room start: 2 skip button and tag strip; 4 the girl, her voice line and the
// "enter" events; 6-8 she fades in; 13 the cloud, and the strip starts three seconds later.
// Timer 5 is the white fade, armed by the skip button (1 frame) and by the end of the tags
// (60 frames).
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "frame/core/game.hpp"

// The girl's intro gestures, one picked at random; the voice line is "mk_doll_6_" + gesture.
inline constexpr std::array<std::string_view, 3> kTaskGestures = {"head", "idea", "think"};

class oDrpTaskController : public GameObject {
 public:
  static constexpr int kFadeAlarm = 5;
  static constexpr int kFadeDepth = -100;

  const char* objectName() const override { return "oDrpTaskController"; }

  // Opacity of the white fade (0 to 1); the fade has begun; the voice line's handle.
  float goToPhotoAlpha = 0;
  bool goToNext = false;
  engine::PlayId dollSound{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  // The voice line stops with the room.
  void onRoomEnd() override;

  // The source of the "enter" event: where the player came from.
  std::string enterSource() const;

 private:
  void createWidgets();  // timer 0
  void createGirl();     // timer 1
  void fadeGirlIn();     // timer 2
  void openCloud();      // timer 3
  void fadeStep();       // timer 5
  engine::InstanceId girl_{}, strip_{}, nextBtn_{};
};
