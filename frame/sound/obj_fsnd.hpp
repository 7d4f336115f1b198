#pragma once
// The phrase player: one spoken phrase streamed from the package in the current language
// (English when the language lacks it), with a call-back when it ends by itself.
#include <string>

#include "engine/audio/audio.hpp"
#include "frame/core/game.hpp"

class obj_fsnd : public GameObject {
public:
  obj_fsnd(std::string phraseName, engine::InstanceId callbackObject, int alarmNumber,
           int callbackTime, int pauseAfter, int phrasePriority)
      : name(std::move(phraseName)),
        cb_obj(callbackObject),
        alarm_num(alarmNumber),
        cb_alarm_time(callbackTime),
        pd(pauseAfter),
        priority(phrasePriority) {}
  ~obj_fsnd() override;
  const char* objectName() const override { return "obj_fsnd"; }

  // 0: starts the phrase.
  void onUserEvent(int n) override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDestroy() override { release(); }
  void onDraw() override {}

  // Stops the phrase's sound (the player itself goes on and ends as a finished phrase would).
  void stopSound();

  std::string name;
  std::string f_name;
  engine::InstanceId cb_obj;
  int alarm_num;
  int cb_alarm_time;
  int pd;
  int priority;
  engine::SoundId stream{};
  engine::PlayId sound{};
  bool is_set = false;
  bool is_playing = false;
  double pre_pos = 0;
  int kill = 0;

private:
  // Ends by itself: the call-back, then destroyed (which stops the sound).
  void finish();
  void release();
  bool checking_ = true;
};

// The language folder a phrase is read from: the game's language when it is one of the seven,
// else "en".
std::string voiceLanguage(std::string_view current_mod);
// "sound/" + language + "/" + name, with ".ogg" added when the name has no extension.
std::string phrasePath(std::string_view language, std::string_view name);

// Starts a phrase. Refused (none) while a phrase of higher priority exists; other phrases are
// silenced. The player, or none when it has already ended.
engine::InstanceId say(Game& game, std::string_view name, engine::InstanceId callbackObject = engine::noone,
                       int alarmNumber = 0, int callbackTime = 0, int pauseAfter = 0,
                       int priority = 0);
