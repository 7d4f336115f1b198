#pragma once
// The hint hand: a pointing hand over a widget (or at a fixed point) that shows for three seconds,
// pulses once, may say a phrase, and comes back every repeat_time until the screen removes it.
// At most one exists: the show operations replace the old one.
#include <optional>
#include <string>

#include "engine/core/object_type.hpp"
#include "frame/core/game.hpp"

class oHelp : public GameObject {
public:
  const char* objectName() const override { return "oHelp"; }

  static constexpr int kSetupAlarm = 0, kShowAlarm = 1, kHideAlarm = 2, kPulseAlarm = 3;
  static constexpr int kTypeInstance = 0, kTypeScreen = 1;

  int type = -1;
  engine::ObjectType target_object;
  int instanceNumber = -1;
  engine::InstanceId targetInstance = engine::noone;
  float x_offset = 0, y_offset = 0;
  bool pulsate = true;
  std::optional<std::string> phrase_name;
  engine::InstanceId say_object = engine::noone;
  bool show = false;
  float scale_start = 1;
  float scale_max = 1.2f;
  float scale_per_step = 0.02f;
  int show_time_length = 3 * engine::kRoomSpeed;
  int repeat_time = 7 * engine::kRoomSpeed;
  // 0 none, 1 growing, 2 shrinking.
  int pulsePhase = 0;

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;
  void onDestroy() override;

private:
  void setup();
  void startShowing();
  void orient();
  bool missingReported_ = false;
};

// Replaces any hint by one on an instance of `object` (number `instanceNumber`, -1 = a random one),
// set up after `delay` frames.
oHelp* scShowHelpInstance(Game& game, engine::ObjectType object, int instanceNumber = -1,
                          float xOffset = 0, float yOffset = 0, int delay = 1, bool pulsate = true,
                          std::optional<std::string> phrase = std::nullopt,
                          int repeatTime = 5 * engine::kRoomSpeed);
// Replaces any hint by one standing at (x, y), set up after `delay` frames.
oHelp* scShowHelpScreen(Game& game, float x = 0, float y = 0, int delay = 1, bool pulsate = true,
                        std::optional<std::string> phrase = std::nullopt,
                        int repeatTime = 7 * engine::kRoomSpeed);
// Removes every hint.
void scHideHelp(Game& game);
