#pragma once
// The age-gate watcher: created once by start-up, lives for the whole run. The consent module of
// the ad mediation may ask for the user's age at any time; the watcher holds the request until
// the player is on the main menu and then switches to the age-gate screen, once per run. It also
// reports the module's consent value to analytics once per installation.
#include <string_view>

#include "frame/core/game.hpp"

// The ini file that remembers that the consent value was reported: [consent] init = 1.
inline constexpr std::string_view kConsentInfoFile = "consent_info";

class obj_age_input_controller : public GameObject {
public:
  const char* objectName() const override { return "obj_age_input_controller"; }

  static constexpr int kPollAlarm = 0;
  // Away from the main menu the poll looks again after this many frames.
  static constexpr int kPollFrames = 2 * engine::kRoomSpeed;

  // The room to return to after the gate.
  engine::RoomId NameRoomMenu = engine::kNoRoom;

  void onCreate() override;
  void onAsync(const nlohmann::json& map) override;
  // The poll.
  void onAlarm(int index) override;
  void onRoomEnd() override;
  void onRoomStart() override;

  // Sets show_age_window to 2 and asks for a plain change to the gate's room. Should another
  // change asked for in the same frame replace it, the request comes back (show_age_window 1)
  // and the next menu visit opens the gate.
  void goToGate();
  // The way back after the gate: a plain change to NameRoomMenu.
  void returnToMenu();

private:
  void reportConsent();
  // The gate was asked for and the room has not changed since.
  bool gateAsked_ = false;
  // The room just left was left while the gate was asked for.
  bool leftForGate_ = false;
};

// The check at the head of the main menu's build: when the gate is asked for (show_age_window
// 1) it sets 2, asks for the gate's room and answers true, and the menu builds nothing else.
bool ageGateOnMenuEntry(Game& game);
