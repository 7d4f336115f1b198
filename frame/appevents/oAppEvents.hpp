#pragma once
// The application-events service: records the room left last and handles the platform's
// resume, update-prompt and remote-configuration reports.
#include "frame/core/game.hpp"

// The system font handed to the text service on Android.
inline constexpr const char* kAndroidFont = "Roboto";

class oAppEvents : public GameObject {
public:
  oAppEvents() { persistent = true; }
  const char* objectName() const override { return "oAppEvents"; }

  void onCreate() override;
  void onRoomEnd() override;
  void onAsync(const nlohmann::json& map) override;
  void onDraw() override {}

private:
  void saveUpdMap();
};
