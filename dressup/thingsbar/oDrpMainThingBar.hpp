#pragma once
// The things bar along the bottom of the dress-up screen: the things of the current category as
// a grid of thing tiles headed by a shop tile. It decides which things are offered (by lock kind,
// by what was bought with coins and by which collectibles were received), in which order and where
// each tile sits; it slides out and in when the category changes, refills itself, and runs the
// tutorial hint over its first row. Its scroller moves the grid and turns short touches into taps.
//
// fnShow: every tile hidden, the purchases read again; the refill one frame later (timer 0), the
// slide-in and the layout two frames later (timer 1). fnHide: the slide-out from the next frame
// (timer 2). Timers 3..5: the hint cycle (the hand, its sweep, the next round).
#include <vector>

#include <nlohmann/json.hpp>

#include "dressup/catalogue/stThing.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kThingBarPicture = "sprites/miniGames/dressup/main/thingsBar/bar.png";

class oDrpMainThingBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingBar"; }

  static constexpr int kRefillAlarm = 0, kSlideInAlarm = 1, kSlideOutAlarm = 2;
  static constexpr int kHintAlarm = 3, kSweepAlarm = 4, kHintAgainAlarm = 5;
  static constexpr float kElementScale = 0.8f;
  // Cell pitch across and down: 135 x 0.8.
  static constexpr float kCell = 135 * kElementScale;
  // Column 0 of row 0 sits this far below the bar's top edge.
  static constexpr float kFirstRowOffset = kCell / 2 + 5 * kElementScale;
  static constexpr float kSlideStep = 20;
  // The hint hand's sweep: units a frame, and where it stops short of the view's right edge.
  static constexpr float kSweepStep = 15, kSweepEndInset = 80;

  // The bar's height by the display ratio (height / width): 224 below 1.7, 240 from 1.7 to
  // below 1.9, 270 from 1.9 on.
  static float heightForRatio(float ratio);

  float barHeight = 240;
  // The bar's centre when shown, at the bottom of the view.
  float showY = 0;
  // The bar's rectangle, moved with the bar.
  float leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
  engine::SpriteId spBar{};
  // The things bought with coins ("SavedData/shopItems.json"), read again by every fnShow.
  nlohmann::json purchasedMonetThings = nlohmann::json::object();
  float elementScale = kElementScale;
  int columnCount = 5;
  float firstElementX = 0, firstElementY = 0;
  // Rows of the latest refill plus one; the scroller reads it.
  int rowNumber = 1;
  // The tiles, kept and reused from one refill to the next; tile t is the t-th made.
  std::vector<engine::InstanceId> tiles;
  // How many tiles the latest refill filled.
  int tilesUsed = 0;
  // The shop tile of the latest refill; every shop tile made (the earlier ones stay hidden).
  engine::InstanceId shopBtn = engine::noone;
  std::vector<engine::InstanceId> shopBtns;
  engine::InstanceId objHelp = engine::noone;
  engine::InstanceId scroller = engine::noone;

  // fnShow was called since the last fnHide: the bar is shown or on its way in.
  bool shown = false;
  // The delay of the hint cycle armed last; -1 when none runs.
  int helpDelay = -1;

  void onCreate() override;
  void onDestroy() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

  // Hides the tiles, reads the purchases again; refill next frame, slide-in and layout after.
  void fnShow();
  // Slides the bar out, from the next frame.
  void fnHide();
  // The hint over the first row, after `delay` frames.
  void fnShowHelp(int delay);
  // Removes the hint hand and stops the hint cycle.
  void fnHideHelp();
  // The thing was bought with coins: its key "[category:attachment]" is in the purchases.
  bool isMonetThingBought(const stThing& thing);

  // The things of a category as the bar offers them, in the bar's order: free things, video
  // things, coin things, always-open things, each in catalogue order; coin things not bought and
  // collectibles not received left out.
  virtual std::vector<stThing> offeredThings(int category);

  bool slidingIn() const { return slidingIn_; }
  bool slidingOut() const { return slidingOut_; }

 private:
  void refill();
  void layout();
  void moveBy(float dy, bool withScroller);
  void destroyScroller();
  void showHint();
  float viewBottom() const;
  bool slidingIn_ = false, slidingOut_ = false, sweeping_ = false;
};
