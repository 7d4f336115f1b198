#pragma once
// The things bar's scroller: it covers the bar's rectangle, drags the thing tiles (and every shop
// tile with them) up and down between two lines near the bottom of the view, draws a scroll band
// with a runner, and turns a short touch (less than 10 units up or down) into a tap on the tile
// under the finger, or on the shop tile under the finger wherever the touch began.
#include "frame/widgets/oScrollVertical.hpp"

class oDrpMainThingScroll : public oScrollVertical {
 public:
  const char* objectName() const override { return "oDrpMainThingScroll"; }

  static constexpr float kTapSlack = 10;
  // The limit lines stand this many tile heights from the view's bottom edge, mended for the
  // bar heights they do not fit (see upperLine).
  static constexpr float kLimitTiles = 1.8f;

  engine::InstanceId oBar = engine::noone;
  // The finger's height at the press.
  float pressedY = 0;
  // The first tile and the last visible tile, fixed one frame after creation.
  engine::InstanceId firstTile = engine::noone, lastTile = engine::noone;
  int rowNumber = 1;
  engine::SpriteId spScrollBand{}, spScrollRunner{};
  // The runner's top, from the band's top.
  float runnerOffset = 2;

  // The runner's height: the band's height x r / rowNumber, r = 1 for the eyes, else 2.
  float runnerHeight() const;
  float bandHeight() const { return image_yscale; }
  // The first tile stops at the upper line on the way down, the last visible tile at the lower
  // line on the way up. Upper: the first row's rest. Lower: 1.8 tile heights below the bar's top
  // edge, or higher where that would take the last tile past the bar's bottom edge.
  float upperLine() const;
  float lowerLine() const;
  // The scroller moves nothing now (too few rows, no tile, or its first or last tile gone).
  bool frozen() const;

  void onCreate() override;
  void onAlarm(int index) override;
  // Moves the tiles and every shop tile, and the runner with them.
  void fnChangeScrollObjectPosition(float offset) override;
  void onPress() override;
  void onReleaseAnywhere() override;
  void onDraw() override;

 protected:
  bool limitStops() override;

 private:
  float tileHeight() const;
  void moveRunner(float m);
};
