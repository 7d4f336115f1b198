#pragma once
// The language screen's controller: on the first menu visit of a run it takes the system
// language by itself when the game offers it; otherwise it lists the seven languages as rows,
// the current one first, under a back button.
#include <string>
#include <vector>

#include "frame/core/game.hpp"

class oLangController : public GameObject {
public:
  const char* objectName() const override { return "oLangController"; }

  // The offered languages, in the order the rows follow the current one.
  std::vector<std::string> lang_list;
  // The device has a network connection (as of this frame's step).
  bool online = false;

  static constexpr float kFirstRowAbove = 310;  // the first row's height over the room's centre
  static constexpr float kRowStep = 115;
  static constexpr int kRowDepth = -1;
  static constexpr float kBackInset = 65;     // the back button's distance from the view's corner
  static constexpr int kBackDepth = -50;

  void onCreate() override;
  // Timer 0, one frame after creation: the automatic choice, or the rows and the back button.
  void onAlarm(int index) override;
  void onStep() override;
  void onRoomEnd() override;

  bool offers(const std::string& code) const;
  // The row order for a current language: it first, then every other offered code in list order.
  std::vector<std::string> rowOrder(const std::string& current) const;
};
