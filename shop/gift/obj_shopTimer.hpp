#pragma once
// The gift's three-hour cooldown over the shop's gift tile: it counts the time left down once a
// second as HH:MM:SS, keeps the end in "SavedData/prizeTimer.json" so that the cooldown outlives
// the shop visit and a restart, and frees the tile when the time is up. At most one exists; the
// gift tile makes it when it is built and when the gift is bought, and removes it with itself.
//
// The file holds the end's own day of the month and its hour 0-23, so a cooldown that runs past
// midnight stores the next day and counts on after it. A file that cannot be read, lacks a key or
// holds a non-integer counts as no file.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"
#include "shop/countdown/three_hour_countdown.hpp"

inline constexpr std::string_view kPrizeTimerFile = "SavedData/prizeTimer.json";
// The countdown's colour: purple.
inline constexpr int kPrizeTimerColour = 8388736;

class obj_shopTimer : public GameObject {
public:
  const char* objectName() const override { return "obj_shopTimer"; }

  static constexpr int kTickAlarm = 0;

  // The time left (hour, min, sec); 3:00:00 at creation.
  countdown::Span currentTimerMap = countdown::kFullPeriod;
  // The gift tile it blocks and frees.
  engine::InstanceId currentEntity = engine::noone;
  // The cooldown has ended: nothing more is saved.
  bool isFinished = false;

  // Binds the timer to the tile and starts the tick; a new cooldown saves its end, otherwise the
  // cooldown is restored from the file (or the tile freed and the timer removed).
  void init(engine::InstanceId entity, bool isNew);
  // The local date and time now: "hour" (0-23), "min", "sec", "day" (of the month).
  nlohmann::json get_current_timer();
  // n with a leading "0" below 10.
  static std::string get_time_res(int n) { return countdown::get_time_res(n); }
  // Saves now + the time left as the end.
  void save_timer();
  // "HH:MM:SS" as shown.
  std::string shownText() const { return countdown::formatSpan(currentTimerMap); }

  void onAlarm(int index) override;
  // The desktop's R key ends the cooldown.
  void onStep() override;
  void onDraw() override;

private:
  void setTileBlocked(bool blocked);
  // The cooldown is over by the clock: the tile is free and the timer goes (the file stays).
  void over();
  // The cooldown has run out or was ended: the tile is free, the file deleted, the timer gone.
  void finish();
};
