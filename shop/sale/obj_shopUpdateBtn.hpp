#pragma once
// The sale refresh button. It carries the three-hour sale period: it shows the time left as
// HH:MM:SS and counts it down once a second; when the time runs out the sale panel makes a new
// selection. A tap asks the shop's reward manager for a new selection (a reward video with ads on,
// at once and free without ads or on the desktop). Its starting time comes from the period's
// saved end, so the period runs on while the shop is closed.
#include <string>

#include <nlohmann/json.hpp>

#include "frame/widgets/oButtonParrent.hpp"
#include "shop/countdown/three_hour_countdown.hpp"

class obj_shopUpdateBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_shopUpdateBtn"; }

  static constexpr int kTickAlarm = 1;

  int timerHourOrigin = countdown::kPeriodHours;
  int currentTimeHour = 0;
  int currentTimeMin = 0;
  int currentTimeSec = 0;
  // The refresh caption it made.
  engine::InstanceId updateBg = engine::noone;

  // Takes the time left from the saved end (both maps of "year" .. "sec"); when the period is
  // over (or either map is no date-time) it starts a new period and has the panel refresh.
  void init(const nlohmann::json& now, const nlohmann::json& target);
  // A full period from now, whose end the panel saves at once.
  void reset_timer();
  // The time left under "hour", "min", "sec".
  nlohmann::json get_timer_val() const;
  static std::string get_time_res(int n) { return countdown::get_time_res(n); }

  countdown::Span timeLeft() const { return {currentTimeHour, currentTimeMin, currentTimeSec}; }
  void setTimeLeft(const countdown::Span& s);
  // Hidden (sold out): no presses, the countdown runs on unseen.
  void setShown(bool shown);

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onPress() override;
  void onUserEvent(int n) override;
  void onDraw() override;
  void onDestroy() override;

private:
  void tick();
};
