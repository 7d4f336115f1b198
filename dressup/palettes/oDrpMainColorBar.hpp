#pragma once
// The colour bar of the dress-up screen: one or two rows of eight colour swatches that slide up
// just above the things bar when a thing with a palette is chosen, and slide away for a thing
// without one or on a change of category. The swatches are oDrpMainColorBtn instances, created
// five depth units in front of the bar and reused from one showing to the next.
//
// Timers: 0 the rebuild (one frame after fnShow), 1 the slide up, 2 the slide down, 3..5 the
// tutorial hint loop (the hand, its sweep, the next round).
#include <optional>
#include <vector>

#include "frame/core/game.hpp"

class oDrpMainThingBtn;

inline constexpr const char* kColorBarPicture1 = "sprites/miniGames/dressup/main/colorBar/bar1.png";
inline constexpr const char* kColorBarPicture2 = "sprites/miniGames/dressup/main/colorBar/bar2.png";

class oDrpMainColorBar : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainColorBar"; }

  static constexpr int kRebuildAlarm = 0, kSlideUpAlarm = 1, kSlideDownAlarm = 2;
  static constexpr int kHintAlarm = 3, kSweepAlarm = 4, kHintAgainAlarm = 5;
  static constexpr int kSwatchDepthStep = 5;
  static constexpr float kSlideStep = 25;
  static constexpr float kHandStep = 15;
  // The bar's picture is drawn at these scales across and down.
  static constexpr float kBarXScale = 0.73f, kBarYScale = 0.7f;

  // The tile the bar was last shown for.
  engine::InstanceId oThing = engine::noone;
  std::vector<int> elementsData;
  int elementsNumber = 0;
  int columnCount = 8;
  int rowCount = 1;
  float elementScale = 0.7f;
  float distanceBeetwenElementsWidtg = 100 * 0.7f;
  // y of the bottom swatch row when up, and where the swatches rest when down.
  float showBarY = 0;
  float hideBarY = 0;
  // The bar is up or on its way up.
  bool onScreen = false;
  engine::SpriteId spBar1{}, spBar2{}, spCurrentBar{};
  engine::InstanceId objHelp = engine::noone;
  // The swatches, reused: swatch k stands for colour k of the palette shown.
  std::vector<engine::InstanceId> swatches;
  // The delay of the hint loop armed last; -1 when none runs.
  int helpDelay = -1;

  void onCreate() override;
  void onDestroy() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

  // Remembers the tile, makes the bar visible, cancels a slide down; the rebuild follows on the
  // next frame.
  void fnShow(const oDrpMainThingBtn& tile);
  // Slides the swatches down to rest at `restY` (default: where they rest now), from the next
  // frame; they take no taps from now on.
  void fnHide(std::optional<float> restY = std::nullopt);
  // The hint over the swatches, after `delay` frames.
  void fnShowHelp(int delay);
  // Removes the hint hand and stops the hint loop.
  void fnHideHelp();

  bool slidingUp() const { return slidingUp_; }
  bool slidingDown() const { return slidingDown_; }

 private:
  void rebuild();
  void moveBy(float dy);
  void showHint();
  bool sliding_() const { return slidingUp_ || slidingDown_; }
  bool slidingUp_ = false, slidingDown_ = false, sweeping_ = false;
  // The first rebuild has run: the bar draws from then on.
  bool built_ = false;
};
