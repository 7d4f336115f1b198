/*
 * Holds a request for the age gate until the player reaches the menu. show_age_window is 0 with no
 * request, 1 while one is held and 2 once the gate has been asked for. onAsync raises it to 1, and
 * either the poll or the menu's own check calls goToGate. The room events notice when another room
 * change won.
 */
#include "gates/age/obj_age_input_controller.hpp"

#include <string>

#include "engine/data/ini_file.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/settings/get_setting.hpp"

namespace {
constexpr const char* kGateRoom = "rm_age_input";
constexpr const char* kMenuRoom = "rm_menu";
}  // namespace

void obj_age_input_controller::onCreate() {
  persistent = true;
  g().show_age_window = 0;
  NameRoomMenu = game().roomId(kMenuRoom);
}

void obj_age_input_controller::onAsync(const nlohmann::json& map) {
  if (!map.is_object()) return;
  const auto text = [&map](const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (text("id") != "iron_source" || text("type") != "cmp") return;
  const std::string action = text("action");
  if (action == "age_gate") {
    // A request when one is already held, or after the gate, only restarts the poll.
    alarm[kPollAlarm] = 1;
    if (g().show_age_window == 0) g().show_age_window = 1;
  } else if (action == "consent_get") {
    reportConsent();
  }
}

void obj_age_input_controller::onAlarm(int index) {
  if (index != kPollAlarm) return;
  // On the menu the alarm is not set again, so polling ends there whether or not a request was
  // held.
  if (game().room() == NameRoomMenu) {
    if (g().show_age_window == 1) goToGate();
  } else {
    alarm[kPollAlarm] = kPollFrames;
  }
}

void obj_age_input_controller::goToGate() {
  g().show_age_window = 2;
  gateAsked_ = true;
  game().room_goto(game().roomId(kGateRoom));
}

void obj_age_input_controller::returnToMenu() { game().room_goto(NameRoomMenu); }

// The flag is only passed on here; onRoomStart can compare the room actually reached with the
// gate's.
void obj_age_input_controller::onRoomEnd() {
  leftForGate_ = gateAsked_;
  gateAsked_ = false;
}

void obj_age_input_controller::onRoomStart() {
  if (!leftForGate_) return;
  leftForGate_ = false;
  if (game().room() == game().roomId(kGateRoom)) return;
  // Another change of the same frame won over the gate's: the request is held again.
  g().show_age_window = 1;
  alarm[kPollAlarm] = 1;
}

void obj_age_input_controller::reportConsent() {
  Game& game = this->game();
  engine::IniFile ini = engine::IniFile::load(game.files(), kConsentInfoFile);
  // A missing value reads as 0, so the first consent message is reported and later ones only save
  // the file again.
  if (ini.readReal("consent", "init", 0) == 0) {
    send_event(game, "ads_counter", "consent", game.adMediation().consent());
    ini.writeReal("consent", "init", 1);
  }
  reportUnsaved(game, ini.save(game.files(), kConsentInfoFile), kConsentInfoFile);
}

bool ageGateOnMenuEntry(Game& game) {
  if (game.globals.show_age_window != 1) return false;
  // Going through the watcher sets gateAsked_, without which a lost room change would not be
  // noticed.
  if (auto* watcher = game.first<obj_age_input_controller>()) {
    watcher->goToGate();
  } else {
    game.globals.show_age_window = 2;
    game.room_goto(game.roomId(kGateRoom));
  }
  return true;
}
