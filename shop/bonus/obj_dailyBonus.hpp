#pragma once
// The daily bonus: once a calendar day the first main-menu visit opens a window whose taking pays
// 60 coins (ten of 1 and ten of 5) from where this object stands; on the very first run of the
// game it is offered on the prize screen after the first level instead. Paid at most once a run.
// The object itself is invisible: it runs the new-day test, opens the window, pays, saves the
// date and closes the window 35 frames after the take. It lives until its room ends.
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"

// The local calendar day the bonus was last taken: "day", "month", "year".
inline constexpr std::string_view kBonusDateFile = "SavedData/BonusDate.json";
inline constexpr int kBonusCloseFrames = 35;
// The prize screen moves on this many frames after the take.
inline constexpr int kPrizeScreenWaitFrames = 55;

class obj_dailyBonus : public GameObject {
public:
  const char* objectName() const override { return "obj_dailyBonus"; }

  void onCreate() override { visible = false; }
  // Timer 0: the window closes.
  void onAlarm(int index) override;

  // Opens the window when today is a new day for the bonus.
  void onActivated();
  bool isNewDay();
  // Today's local date as {"day", "month", "year"}.
  nlohmann::json getCurrentDay();
  void saveCurrentDay();
  // Takes the bonus (nothing once it was taken in this run).
  void giveTheReward();
};

// What the menu and the prize screen do: a bonus object at the room's horizontal centre, as far
// down as the room is half wide (the coins fly from there, over the upper middle of the screen),
// activated at once.
obj_dailyBonus& offerDailyBonus(Game& game);

// Runs giveTheReward on every daily-bonus object (what a get button and the backdrop do).
void takeDailyBonus(Game& game);
