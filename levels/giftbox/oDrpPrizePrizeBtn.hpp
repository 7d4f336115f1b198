#pragma once
// Stand-in until the real one lands: the gift box of the prize screen, as far as the screen
// reaches it. It waits beside the likes bar, flies to the room centre growing to 0.6 when the
// screen's gift step hands it its path (fnStartFlight), then opens by itself (no taps, no bars)
// and 65 frames later sends the screen on (its timer 7). Its ribbon and glow go with it.
#include <memory>

#include "engine/gfx/paths.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/touch/mtObj.hpp"

class oDrpPrizePrizeBtn : public mtObj {
public:
  const char* objectName() const override { return "oDrpPrizePrizeBtn"; }

  static constexpr float kWaitScale = 0.35f;
  static constexpr float kFlightSpeed = 15;

  int numberClicks = 0;
  engine::Path path;
  engine::InstanceId oLenta = engine::noone;
  engine::InstanceId oCircle = engine::noone;

  // The flight to the end of the path (the screen's gift step).
  void fnStartFlight(engine::Path flightPath);
  bool flying() const { return follower_.active(); }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDestroy() override;
  void onDraw() override;

private:
  std::unique_ptr<engine::SkeletonInstance> skeleton_;
  engine::PathFollower follower_;
  bool growing_ = false;
};
