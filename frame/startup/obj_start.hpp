#pragma once
// The start object of the first room: the logo screen, the game's initialisation, the services
// that live for the whole run, and the way on to the main menu or the language choice.
#include "frame/core/game.hpp"

inline constexpr const char* kLogoFile = "sprites/start/logo.png";  // a strip of kLogoFrames
constexpr int kLogoFrames = 30;
constexpr float kLogoSpeed = 0.5f;  // logo frames per game frame
inline constexpr const char* kFirstStartMarker = "first_start.txt";

class obj_start : public GameObject {
public:
  const char* objectName() const override { return "obj_start"; }

  // Set on the first start on Android: the two waits stretch to three seconds.
  bool start_optimize = false;
  // The package's assets are usable (on Android only after the asset copy reported).
  bool assets_init = true;
  float scale = 1;

  bool logoHeld() const { return logoHeld_; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onAnimationEnd() override;
  void onAsync(const nlohmann::json& map) override;
  void onDraw() override;

private:
  void loadLogo();
  void createServices();  // user event 1
  void createAds();       // user event 0
  void leave();           // alarm 0
  bool logoHeld_ = false;
};

// The series and style-tag tables of start-up.
void setupStartTables(Game& game);
