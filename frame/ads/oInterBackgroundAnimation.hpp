#pragma once
// The curtain behind which every interstitial plays: it closes over the screen, asks the
// extension to show the interstitial, keeps every sound paused and every touch blocked while it
// is up, and opens again when the interstitial is closed or after a 10-second fallback.
#include <string_view>

#include "frame/core/game.hpp"
#include "frame/sprites/skeletal_look.hpp"

inline constexpr const char* kCurtainFile = "sprites/dlg/7a88b356b2491b8f.json";
inline constexpr const char* kCurtainCacheName = "spInterBackgroundAnimation";

class oInterBackgroundAnimation : public GameObject {
public:
  const char* objectName() const override { return "oInterBackgroundAnimation"; }

  static constexpr int kDepth = -9999;
  // The scale on the 575 x 1024 reference area; a larger view scales it up by as much.
  static constexpr float kScale = 0.8f;
  static constexpr int kAudioHoldAlarm = 0;
  static constexpr int kCloseAlarm = 1;
  static constexpr int kFallbackAlarm = 2;
  static constexpr int kFallbackFrames = 10 * engine::kRoomSpeed;

  // The skeletal look, from the runtime sprite loader.
  engine::SpriteId look{};
  // The dimming locker one depth behind the curtain that swallows every touch.
  engine::InstanceId screenLocker = engine::noone;

  // The animation playing now ("open", "idle_open", "close"; "" without a skeleton).
  std::string_view animation() const { return look_.animation(); }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;
  void onDestroy() override;
  void onRoomEnd() override;

private:
  void animationEnded(std::string_view name);

  SkeletalLook look_;
};
