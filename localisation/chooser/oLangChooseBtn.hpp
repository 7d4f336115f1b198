#pragma once
// One language row of the language screen: its background, the language's name and, for the
// current language, the selected mark. Without a network every other row is drawn grey with a
// no-internet badge, and choosing it opens the no-internet notice instead.
#include <string>

#include "frame/widgets/oButtonParrent.hpp"

class oLangChooseBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oLangChooseBtn"; }

  static constexpr float kScale = 0.7f;
  static constexpr float kLabelLeft = 40;    // the name's centre left of the row's
  static constexpr float kBadgeRight = 157;  // the badge's centre right of the row's, scaled
  static constexpr float kBadgeScale = 0.85f;

  // The row's language code; set by the controller right after creating the row.
  std::string locale;
  bool sel = false;
  // The controller's network state, copied every frame.
  bool online = false;

  engine::SpriteId spNoInet{};
  engine::SpriteId spSelected{};
  // The language's name; loaded one frame after creation, once `locale` is set.
  engine::SpriteId spText{};

  void onCreate() override;
  // Timer 0 (in place of the base's): the name picture.
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;
  // 10: choose the row's language.
  void onUserEvent(int n) override;
};
