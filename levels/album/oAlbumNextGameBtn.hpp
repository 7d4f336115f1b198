#pragma once
// The album's next-game button: plays the first level not completed yet (set as the current
// level when the album opened). Ten seconds after it appears it asks for a long pulse.
#include "frame/widgets/oButtonParrent.hpp"

class oAlbumNextGameBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oAlbumNextGameBtn"; }
  static constexpr float kScale = 0.8f;
  static constexpr int kPulseAlarm = 1;
  static constexpr int kPulseDelay = 10 * engine::kRoomSpeed;
  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
};
