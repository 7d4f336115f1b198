#pragma once
// The progress bar of one category's collectibles: the category icon, an empty bar filled from
// its left end in proportion to the things received, and "received / total". The collection
// window lists one per category; the gift boxes show one per won thing, in reveal mode, counting
// up from the old number to the new one.
//
// Its creator sets `category`, `showAnimation`, `oBar`, the scale (image_xscale, image_yscale)
// and the opacity (image_alpha) right after creating it. The set-up runs on timer kSetupAlarm,
// one frame after creation; a creator that wants it later cancels that timer (alarm = 0) and
// arms it again when the time comes. The bar reads the likes store once, at its set-up.
#include <string>

#include "frame/core/game.hpp"
#include "frame/startup/startup_globals.hpp"
#include "frame/texts/_text_to_sprite.hpp"

class oCollectiblesBar : public GameObject {
public:
  const char* objectName() const override { return "oCollectiblesBar"; }

  static constexpr int kSetupAlarm = 0;
  static constexpr int kRevealAlarm = 1;
  static constexpr int kRevealFrames = 10;
  // The fill never goes below this many pixels of the full-bar picture.
  static constexpr float kMinFill = 25;

  // The category shown (its number).
  int category = kNone;
  // Reveal mode: the count before the last thing first, the real count 10 frames later.
  bool showAnimation = false;
  // The window that clips the bar (an instance offering ClipBorders); none: no clipping.
  engine::InstanceId oBar = engine::noone;

  // Read at the set-up.
  int received = 0;
  int total = 0;
  std::string categoryName;
  // Filled width in pixels of the full-bar picture, before scaling.
  float fillWidth = 0;
  // The number shown, as text ("3 / 8"); empty before the set-up.
  std::string text;

  engine::SpriteId spBarEmpty{};
  engine::SpriteId spBarFull{};
  engine::SpriteId spIcon{};
  engine::SpriteId textSprite() const { return textSprite_.id(); }

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onDestroy() override { textSprite_.reset(); }

private:
  void setup();
  void show(int count);
  float pixelsPerThing() const;
  TextSprite textSprite_;
};
