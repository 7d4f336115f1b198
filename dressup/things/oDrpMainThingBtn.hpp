#pragma once
// A thing tile of the dress-up things bar: one thing of the current category, its icon over a
// tile background, a frame when it is the chosen thing, a "new" badge for things won lately, a
// video badge while the thing waits behind a reward video, a christmas badge for things with the
// christmas tag. The bar hands the tile a thing and arms its refresh (timer 0); the tile then
// pops its new look in over the old one. The bar's scroller turns a short touch into user event 0
// (choose): the thing goes on the girl and is recorded for the level, or, locked, a reward video
// is asked for whose reward unlocks the thing for the rest of the visit and puts it on.
//
// Timers: 0 refresh, 1 the painted icon asked for again, 2 the unpainted icon asked for again.
#include <optional>
#include <utility>
#include <vector>

#include "dressup/catalogue/stThing.hpp"
#include "frame/touch/mtObj.hpp"

// The tile's pop curve (animation curve 1): the drawing scale over the progress 0..1, a pop past
// the resting 0.8 and back onto it.
float thingTilePopCurve(float t);

class oDrpMainThingBtn : public mtObj {
public:
  const char* objectName() const override { return "oDrpMainThingBtn"; }

  static constexpr int kRefreshAlarm = 0, kPaintedRetryAlarm = 1, kUnpaintedRetryAlarm = 2;
  static constexpr int kChooseEvent = 0;
  // A picture the loader answered with its placeholder is asked for again this often.
  static constexpr int kIconRetryFrames = 15;
  static constexpr float kElementScale = 0.8f;
  // The tag strip holds this long at full opacity.
  static constexpr int kTagHoldFrames = 90;

  // What the tile shows (set by the bar).
  stThing thingData;
  // The bar has given the tile a thing at least once.
  bool hasThing = false;
  int index = 0;
  float elementScale = kElementScale;
  engine::InstanceId oBar = engine::noone;

  // The look now.
  engine::SpriteId spBackground{}, spPainted{}, spUnpainted{}, spFrame{}, spNew{}, spChristmas{},
      spAds{};
  int thingColor = kColourWhite;
  LockKind lockType = LockKind::free;
  bool locked = false;
  bool active = false;
  bool newThing = false;
  bool isChristmasTagExist = false;
  std::vector<engine::SpriteId> tagsSpritesArray;

  // The tile asked for a reward video that is not settled yet.
  bool callReward = false;

  // Tag strip: shown, its opacity, frames held. Phase: 0 off, 1 fading in, 2 holding, 3 out.
  bool showTags = false;
  float tagAlpha = 0;
  int showTagTime = 0;
  int tagPhase = 0;

  // Pop: progress of the new look (-1..1) and of the previous look (-1..2).
  float show_in = 1;
  float show_out = -1;

  // The look before the last refresh, shrinking away.
  struct Look {
    engine::SpriteId background{}, painted{}, unpainted{}, frame{}, newBadge{}, adsBadge{};
    int colour = kColourWhite;
    bool active = false, newThing = false, locked = false;
  };
  std::optional<Look> previousLook;

  // The reward of a reward video this tile asked for: the thing is unlocked for the visit and
  // chosen. A tile handed another thing since it asked has forgotten the reward and only clears
  // its request.
  virtual void fnOpenRewarThing();

  void onCreate() override;
  void onAlarm(int index) override;
  // Touchable only while visible with its centre strictly inside the bar's rows; the tag strip.
  void onStep() override;
  void onDraw() override;
  void onUserEvent(int n) override;

private:
  void refresh();
  void choose();
  void askForReward();
  void loadPainted();
  void loadUnpainted();
  void drawLook(const Look& look, float scale, float alpha, bool christmas);
  Look currentLook() const;
  // The thing the tile was showing when it asked for a reward: (category, attachment index).
  std::optional<std::pair<WearCategory, int>> rewardFor_;
};
