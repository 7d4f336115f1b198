/*
 * Plays a voice phrase and tells the caller when it has ended. say yields to or silences the
 * players already there, creates a new one and fires its user event 0, which finds the file and
 * starts the stream. From then on onStep watches the playback position for the end or a stall, and
 * both lead to finish, which sets the caller's alarm before the player is destroyed.
 */
#include "frame/sound/obj_fsnd.hpp"

#include <array>

#include "frame/utils/dlog.hpp"

namespace {

constexpr std::array<std::string_view, 7> kVoiceLanguages = {"en", "ru", "de", "es",
                                                             "fr", "pt", "tr"};
constexpr int kStallSteps = 10;

// The extension of the last path component, with its dot ("" when none).
std::string_view extensionOf(std::string_view name) {
  // A dot in a folder name does not count: "a.b/c" has its dot at 1 and its slash at 3, so the
  // result is empty.
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return {};
  return name.substr(dot);
}

}  // namespace

std::string voiceLanguage(std::string_view current_mod) {
  for (std::string_view code : kVoiceLanguages)
    if (current_mod == code) return std::string(code);
  return "en";
}

std::string phrasePath(std::string_view language, std::string_view name) {
  std::string path = "sound/" + std::string(language) + "/" + std::string(name);
  if (extensionOf(name).empty()) path += ".ogg";
  return path;
}

obj_fsnd::~obj_fsnd() { release(); }

// Reached from both onDestroy and the destructor, so the handles are reset to make a second call
// do nothing.
void obj_fsnd::release() {
  engine::Audio& audio = game().audio();
  if (sound.valid()) audio.stop(sound);
  if (stream.valid()) audio.freeSound(stream);
  sound = engine::kNoPlay;
  stream = engine::kNoSound;
}

void obj_fsnd::stopSound() {
  if (sound.valid()) game().audio().stop(sound);
}

void obj_fsnd::finish() {
  if (Instance* cb = game().find(cb_obj); cb && alarm_num >= 0 && alarm_num < engine::kAlarmCount)
    cb->alarm[static_cast<std::size_t>(alarm_num)] = cb_alarm_time;
  destroy();
}

void obj_fsnd::onUserEvent(int n) {
  if (n != 0) return;
  Game& gm = game();
  f_name = phrasePath(voiceLanguage(g().current_mod), name);
  dlog(gm, name, extensionOf(name), f_name);
  if (!gm.files().exists(f_name)) {
    f_name = phrasePath("en", name);
    if (!gm.files().exists(f_name)) {
      finish();
      return;
    }
  }
  engine::Audio& audio = gm.audio();
  stream = audio.openStream(gm.files(), f_name);
  sound = stream.valid() ? audio.play(stream, 10, false) : engine::kNoPlay;
  audio.setGain(sound, g().sound ? 1.0f : 0.0f);
  is_set = true;
  // With sound off the phrase ends at once, yet the caller's alarm is still set, so whatever waits
  // for it goes on.
  if (!g().sound) finish();
}

void obj_fsnd::onStep() {
  if (!is_set || !checking_) return;
  const double pos = game().audio().position(sound);
  // pre_pos starts at 0, so a sound that has not left 0 by its tenth checked step is ended as
  // stalled too.
  if (pos == pre_pos) {
    if (++kill >= kStallSteps) {
      stopSound();
      dlog(game(), "KIlll true");
      finish();
      return;
    }
  } else {
    pre_pos = pos;
    kill = 0;
  }
  if (pos > 0) {
    is_playing = true;
  } else if (is_playing) {
    stopSound();
    if (pd == 0) {
      finish();
    } else {
      // Without this the unmoving position would trip the stall count during a long pause; alarm 0
      // calls finish instead.
      checking_ = false;
      alarm[0] = pd;
    }
  }
}

void obj_fsnd::onAlarm(int index) {
  if (index == 0) finish();
}

engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId callbackObject,
                       int alarmNumber, int callbackTime, int pauseAfter, int priority) {
  bool refused = false;
  game.forEach<obj_fsnd>([&](obj_fsnd& player) {
    if (refused) return;
    if (player.priority > priority)
      refused = true;
    else
      player.stopSound();
  });
  if (refused) return engine::noone;
  obj_fsnd& player = game.create<obj_fsnd>(0, 0, -1, std::string(name), callbackObject,
                                           alarmNumber, callbackTime, pauseAfter, priority);
  // The id is taken first because the event may already destroy the player, after which the
  // reference must not be used.
  const engine::InstanceId id = player.id();
  player.event_user(0);
  return game.exists(id) ? id : engine::noone;
}
