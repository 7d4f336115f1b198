#include "dressup/thingsbar/oDrpMainThingScroll.hpp"

#include <algorithm>
#include <cmath>

#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"

namespace {
constexpr const char* kBandPicture = "sprites/miniGames/dressup/main/thingsBar/scrollBand.png";
constexpr const char* kRunnerPicture = "sprites/miniGames/dressup/main/thingsBar/scrollRunner.png";
constexpr float kBandInset = 22, kRunnerInset = 2;
constexpr float kRunnerPace = 2.3f;
}  // namespace

void oDrpMainThingScroll::onCreate() {
  oScrollVertical::onCreate();
  scroll_objects = engine::objectType<oDrpMainThingBtn>();
  childs = {engine::objectType<obj_shopGameBtn>()};
  spScrollBand = loadSprite(game(), kBandPicture, "spScrollBand");
  spScrollRunner = loadSprite(game(), kRunnerPicture, "spScrollRunner");
  if (const auto* bar = game().first<oDrpMainThingBar>()) {
    oBar = bar->id();
    rowNumber = bar->rowNumber;
  }
}

void oDrpMainThingScroll::onAlarm(int index) {
  oScrollVertical::onAlarm(index);
  if (index != 0) return;
  // The first tile is tile 0; the last the last one shown.
  const auto* bar = game().get<oDrpMainThingBar>(oBar);
  if (!bar) return;
  rowNumber = bar->rowNumber;
  firstTile = lastTile = engine::noone;
  for (engine::InstanceId t : bar->tiles) {
    const auto* tile = game().get<oDrpMainThingBtn>(t);
    if (!tile) continue;
    if (!firstTile.valid()) firstTile = t;
    if (tile->visible) lastTile = t;
  }
  // firstTile has to be tile 0; if that one is gone, noone makes frozen() hold the grid still.
  if (!bar->tiles.empty() && bar->tiles.front() != firstTile) firstTile = engine::noone;
}

float oDrpMainThingScroll::tileHeight() const {
  const engine::SpriteId bg =
      loadSprite(game(), kShopGameBtnBackground, "spmainThingsBarBackgroundBtn");
  const engine::SpriteInfo* info = game().sprites().info(bg);
  return info ? static_cast<float>(info->height) * oDrpMainThingBtn::kElementScale : 0;
}

// The lines 1.8 tile heights from the view's bottom edge fit the 240-high bar only (its first
// row rests 5.2 below the upper line and its last row's tile ends 0.8 above the edge at the lower
// one). The first row's rest is the upper line on every bar: on the 224-high bar the old line lay
// 21.2 above the rest, so a drag back left the tops of row 0 and of the shop tile cut off at the
// bar's top edge; on the 270-high bar it lay 24.8 below the rest, so the grid could be pulled
// down off its rest, leaving an empty strip. The lower line is never so low that the last row's
// tile reaches past the bar's bottom edge (15 units past it on the 224-high bar).
float oDrpMainThingScroll::upperLine() const {
  if (const auto* bar = game().get<oDrpMainThingBar>(oBar)) return bar->firstElementY;
  return g().view_y + g().display_h - kLimitTiles * tileHeight();
}

float oDrpMainThingScroll::lowerLine() const {
  const float line = g().view_y + g().display_h - image_yscale + kLimitTiles * tileHeight();
  if (const auto* bar = game().get<oDrpMainThingBar>(oBar))
    return std::min(line, bar->bottomBorder - tileHeight() / 2);
  return line;
}

// A band 240 high with rowNumber 5 gives a runner of 96, or 48 for the eyes.
float oDrpMainThingScroll::runnerHeight() const {
  const auto* walk = game().first<oDrpMainThingsController>();
  const float r = walk && walk->currentCategory == WearCategory::eyes ? 1.0f : 2.0f;
  return bandHeight() * r / static_cast<float>(std::max(rowNumber, 1));
}

bool oDrpMainThingScroll::frozen() const {
  const auto* bar = game().get<oDrpMainThingBar>(oBar);
  // rowNumber is one more than the rows, so up to 2 means a single row at most.
  if (!bar || bar->rowNumber <= 2 || bar->tilesUsed == 0) return true;
  return !game().exists(firstTile) || !game().exists(lastTile);
}

void oDrpMainThingScroll::moveRunner(float m) {
  // The runner goes against the grid: with rowNumber 4, a move of -40 lowers it by 40 x 2.3 / 4 =
  // 23.
  runnerOffset -= m * kRunnerPace / static_cast<float>(std::max(rowNumber, 1));
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow: with rowNumber 2 and r = 2 the runner fills the band and the bound would be -2.
  runnerOffset = std::clamp(runnerOffset, kRunnerInset,
                            std::max(kRunnerInset, bandHeight() - runnerHeight() - kRunnerInset));
}

void oDrpMainThingScroll::fnChangeScrollObjectPosition(float offset) {
  oScrollVertical::fnChangeScrollObjectPosition(offset);
  moveRunner(offset);
}

bool oDrpMainThingScroll::limitStops() {
  if (frozen()) return true;
  engine::Instance* first = game().find(firstTile);
  engine::Instance* last = game().find(lastTile);
  // The test comes before the move: a fling may pass a line by one step's movement. A drag
  // towards the inside is never stopped, so the grid can always be brought back. The lines
  // themselves are the first row's rest and, at the lowest, the last row's tile ending at the
  // bar's bottom edge (see upperLine), so a drag back ends where the grid was laid out and no
  // row is left cut at the bar's edges, whatever the bar's height.
  const float upper = upperLine(), lower = lowerLine();
  // The loops call the base version by name so that the runner does not move with each unit; it
  // moves once below, by the whole y_dif.
  if (y_dif > 0 && first->y + y_dif > upper) {
    while (first->y < upper) oScrollVertical::fnChangeScrollObjectPosition(1);
  } else if (y_dif < 0 && last->y + y_dif < lower) {
    while (last->y > lower) oScrollVertical::fnChangeScrollObjectPosition(-1);
  } else {
    return false;
  }
  moveRunner(y_dif);
  y_dif = 0;
  return true;
}

void oDrpMainThingScroll::onPress() {
  oScrollVertical::onPress();
  pressedY = mt_mouse_y;
}

void oDrpMainThingScroll::onReleaseAnywhere() {
  Game& game = this->game();
  mdy = 0;
  down = 0;
  scrolled = false;
  const bool tap = std::fabs(mt_mouse_y - pressedY) < kTapSlack;
  // The shop tile under the finger, wherever the touch began.
  obj_shopGameBtn* shop = nullptr;
  game.forEach<obj_shopGameBtn>([&](obj_shopGameBtn& s) {
    if (!shop && s.mt_enable && s.pointOver(mt_mouse_x, mt_mouse_y)) shop = &s;
  });
  if (shop && tap) shop->event_user(obj_shopGameBtn::kShopEvent);
  // The tile that took the press.
  auto* tile = game.get<oDrpMainThingBtn>(pressed_scroll_object);
  // Cleared before the tile's events and the early return, so the next release cannot find this
  // tile again without a new press.
  pressed_scroll_object = engine::noone;
  if (!tile || !tile->mt_enable) return;
  if (tile->pointOver(mt_mouse_x, mt_mouse_y)) {
    if (tap) tile->event_user(oDrpMainThingBtn::kChooseEvent);
    // The choose event may have destroyed the tile. A drag that ends on the tile still gets this
    // release, without the event.
    if (tile->alive()) tile->onReleaseOver();
  } else {
    tile->onReleaseAnywhere();
  }
}

void oDrpMainThingScroll::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const engine::SpriteStore& sprites = game().sprites();
  const auto* bar = game().get<oDrpMainThingBar>(oBar);
  const engine::SpriteInfo* band = sprites.info(spScrollBand);
  const engine::SpriteInfo* runner = sprites.info(spScrollRunner);
  if (!bar || !band || !runner || band->height <= 0 || runner->height <= 0) return;
  const float h = bandHeight();
  const float bandX = bar->rightBorder - kBandInset;
  const float bandScale = h / static_cast<float>(band->height);
  // Adding the scaled origin puts the picture's top at y wherever its origin lies: an origin of 50
  // at scale 2.4 draws at y + 120.
  gfx.drawSprite(spScrollBand, 0, bandX + band->xorigin, y + band->yorigin * bandScale, 1, bandScale);
  const float rh = runnerHeight();
  const float runnerScale = rh / static_cast<float>(runner->height);
  gfx.drawSprite(spScrollRunner, 0, bandX + kRunnerInset + runner->xorigin,
                 y + runnerOffset + runner->yorigin * runnerScale, 1, runnerScale);
}
