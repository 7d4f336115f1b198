/*
 * Shows the colour swatches of the tapped thing in rows above the things bar, slides them in and
 * out, and runs a hand hint across them. fnShow and fnHide only set flags and alarms: a frame
 * after fnShow, rebuild() lays out the swatches and, if the bar is down, arms the slide, which
 * onStep then carries out. The first swatch is the bottom row's reference for both slides.
 * Swatches are separate instances held by id and reused between things, so each access looks the
 * id up and copes with one that is gone.
 */
#include "dressup/palettes/oDrpMainColorBar.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "dressup/level/oDrpData.hpp"
#include "dressup/palettes/oDrpMainColorBtn.hpp"
#include "dressup/palettes/scDressupGetColors.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"

namespace {

constexpr int kHalfSecond = engine::kRoomSpeed / 2;
// The bottom row stands this far above the things bar's top edge (75 x 0.7), and the swatches
// rest this far below it when the bar is down.
constexpr float kAboveThingsBar = 75 * 0.7f;
constexpr float kRestBelowThingsTop = 50;
// Column 0 stands this far left of the room's centre: the eight columns sit about the centre.
constexpr float kFirstColumnX = 245;

// Categories 0 to 4 take their start colour from the thing itself, the others from the level
// record; the lower bound keeps a negative category out.
bool isClothes(WearCategory c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= 4; }

}  // namespace

void oDrpMainColorBar::onCreate() {
  Game& game = this->game();
  spBar1 = loadSprite(game, kColorBarPicture1, "spDressupMainColorBar1");
  spBar2 = loadSprite(game, kColorBarPicture2, "spDressupMainColorBar2");
  if (const auto* things = game.first<oDrpMainThingBar>())
    hideBarY = things->topBorder + kRestBelowThingsTop;
}

void oDrpMainColorBar::onDestroy() {
  for (engine::InstanceId s : swatches)
    if (auto* swatch = game().get<oDrpMainColorBtn>(s)) swatch->destroy();
  swatches.clear();
}

// --- show and hide ----------------------------------------------------------------------------

void oDrpMainColorBar::fnShow(const oDrpMainThingBtn& tile) {
  // The id is kept rather than a pointer because rebuild() runs a frame later, when the tile may
  // be gone; rebuild() then does nothing.
  oThing = tile.id();
  visible = true;
  slidingDown_ = false;
  alarm[kSlideDownAlarm] = -1;
  alarm[kRebuildAlarm] = 1;
}

void oDrpMainColorBar::fnHide(std::optional<float> restY) {
  Game& game = this->game();
  fnHideHelp();
  if (restY) hideBarY = *restY;
  // The swatches stop taking touches at once, although the slide begins a frame later.
  for (engine::InstanceId s : swatches)
    if (auto* swatch = game.get<oDrpMainColorBtn>(s)) {
      swatch->mt_enable = false;
      swatch->active = false;
    }
  // Cancels a show still waiting for its frame; otherwise the rebuild would make the swatches
  // visible and touchable again during the hide.
  alarm[kRebuildAlarm] = -1;
  alarm[kSlideUpAlarm] = -1;
  slidingUp_ = false;
  alarm[kSlideDownAlarm] = 1;
}

void oDrpMainColorBar::rebuild() {
  Game& game = this->game();
  const auto* tile = game.get<oDrpMainThingBtn>(oThing);
  if (!tile) return;
  const stThing& thing = tile->thingData;
  built_ = true;
  // All swatches are switched off first and the loop below turns on as many as there are colours,
  // so leftovers of a longer palette stay hidden for reuse.
  for (engine::InstanceId s : swatches)
    if (auto* swatch = game.get<oDrpMainColorBtn>(s)) {
      swatch->mt_enable = false;
      swatch->visible = false;
    }
  elementsData = scDressupGetColors(thing.name);
  elementsNumber = static_cast<int>(elementsData.size());
  // Division rounded up: with eight columns, 8 colours make 1 row and 9 make 2.
  rowCount = (elementsNumber + columnCount - 1) / columnCount;
  spCurrentBar = rowCount > 1 ? spBar2 : spBar1;
  if (const auto* things = game.first<oDrpMainThingBar>()) {
    showBarY = things->showY - things->barHeight / 2 - kAboveThingsBar;
    hideBarY = things->topBorder + kRestBelowThingsTop;
  }
  // The colour to frame: the visit's, else the thing's own (clothes) or the level's start
  // colour of the category; a category without a colour entry frames white.
  const std::string key = thing.name + "Color";
  int target = kColourWhite;
  const oDrpData* data = game.first<oDrpData>();
  int chosen = kNone;
  if (data)
    if (const auto it = data->checkedDressup.find(key); it != data->checkedDressup.end())
      chosen = it->second;
  if (chosen != kNone)
    target = chosen;
  else if (isClothes(thing.category))
    target = thing.startThingColor;
  else if (data && data->level)
    target = data->level->startDressup.colour(key);
  const float cx = static_cast<float>(game.roomDef(game.room()).width) / 2;
  // With the bar already up the new colours appear in place; otherwise they start at the rest
  // height and slide up.
  const float base = onScreen ? showBarY : hideBarY;
  for (int k = 0; k < elementsNumber; ++k) {
    // Row 0 is the bottom one and further rows go upwards: with eight columns, k = 10 is column 2
    // of the second row.
    const int column = k % columnCount, row = k / columnCount;
    const float sx = cx - kFirstColumnX + distanceBeetwenElementsWidtg * static_cast<float>(column);
    const float sy = base - distanceBeetwenElementsWidtg * static_cast<float>(row);
    oDrpMainColorBtn* swatch = k < static_cast<int>(swatches.size())
                                   ? game.get<oDrpMainColorBtn>(swatches[static_cast<std::size_t>(k)])
                                   : nullptr;
    if (!swatch) {
      swatch = &game.create<oDrpMainColorBtn>(sx, sy, depth() - kSwatchDepthStep);
      // A swatch that has gone is replaced in its own slot, so that position k in the list remains
      // colour k.
      if (k < static_cast<int>(swatches.size())) swatches[static_cast<std::size_t>(k)] = swatch->id();
      else swatches.push_back(swatch->id());
    }
    swatch->x = sx;
    swatch->y = sy;
    swatch->color = static_cast<engine::Colour>(elementsData[static_cast<std::size_t>(k)]);
    swatch->index = k;
    swatch->elementScale = elementScale;
    swatch->image_xscale = swatch->image_yscale = elementScale;
    swatch->oThing = oThing;
    swatch->visible = true;
    swatch->mt_enable = true;
    swatch->alarm[0] = 1;
    swatch->active = elementsData[static_cast<std::size_t>(k)] == target;
  }
  // The bar's picture is centred on the rows: with two rows it sits half a step above the bottom
  // one.
  y = base - distanceBeetwenElementsWidtg / 2 * static_cast<float>(rowCount - 1);
  x = cx;
  if (!onScreen) alarm[kSlideUpAlarm] = 1;
}

void oDrpMainColorBar::moveBy(float dy) {
  y += dy;
  for (engine::InstanceId s : swatches)
    if (auto* swatch = game().get<oDrpMainColorBtn>(s)) swatch->y += dy;
}

// --- frames -----------------------------------------------------------------------------------

void oDrpMainColorBar::onAlarm(int index) {
  switch (index) {
    case kRebuildAlarm: rebuild(); break;
    case kSlideUpAlarm:
      slidingUp_ = true;
      // Set as the slide starts, not when it ends, so a rebuild halfway up places the swatches at
      // their final height; the next step then ends the slide.
      onScreen = true;
      break;
    case kSlideDownAlarm:
      slidingDown_ = true;
      // Cleared as the slide starts, so a show that interrupts it rebuilds from the rest height
      // and slides up again.
      onScreen = false;
      break;
    case kHintAlarm: showHint(); break;
    case kSweepAlarm: sweeping_ = true; break;
    case kHintAgainAlarm:
      if (const std::optional<int> delay = oDrpMainThingsController::hintAgainDelay(game())) fnShowHelp(*delay);
      break;
    default: break;
  }
}

void oDrpMainColorBar::onStep() {
  Game& game = this->game();
  auto* first = swatches.empty() ? nullptr : game.get<oDrpMainColorBtn>(swatches.front());
  if (slidingUp_) {
    if (!first) {
      slidingUp_ = false;
    } else if (first->y - showBarY > kSlideStep) {
      moveBy(-kSlideStep);
    } else {
      // Within one step of the goal the rows are set exactly from each swatch's index, so step
      // rounding cannot leave the bar off its height.
      for (engine::InstanceId s : swatches)
        if (auto* swatch = game.get<oDrpMainColorBtn>(s))
          swatch->y = showBarY - distanceBeetwenElementsWidtg * static_cast<float>(swatch->index / columnCount);
      y = showBarY - distanceBeetwenElementsWidtg / 2 * static_cast<float>(rowCount - 1);
      slidingUp_ = false;
    }
  }
  if (slidingDown_) {
    if (!first) {
      slidingDown_ = false;
    } else if (first->y < hideBarY) {
      moveBy(kSlideStep);
    } else {
      for (engine::InstanceId s : swatches)
        if (auto* swatch = game.get<oDrpMainColorBtn>(s)) {
          swatch->y = hideBarY;
          swatch->visible = false;
        }
      visible = false;
      slidingDown_ = false;
    }
  }
  if (sweeping_) {
    auto* hand = game.get<oHelp>(objHelp);
    // The last colour of this palette, not the last swatch in the list, which may be a hidden
    // leftover.
    const auto* last = elementsNumber > 0 && elementsNumber <= static_cast<int>(swatches.size())
                           ? game.get<oDrpMainColorBtn>(swatches[static_cast<std::size_t>(elementsNumber - 1)])
                           : nullptr;
    if (!hand || !last) {
      // Another hint took the hand's place: the loop ends.
      sweeping_ = false;
      objHelp = engine::noone;
    } else if (hand->x < last->x) {
      hand->x = std::min(last->x, hand->x + kHandStep);
      hand->x_offset = hand->x;
    } else {
      sweeping_ = false;
      // After the sweep the hand rests half a second; then hintAgainDelay decides whether the hint
      // is scheduled again.
      alarm[kHintAgainAlarm] = kHalfSecond;
    }
  }
}

void oDrpMainColorBar::onDraw() {
  if (!built_ || !game().sprites().exists(spCurrentBar)) return;
  game().graphics().drawSprite(spCurrentBar, 0, x, y, kBarXScale, kBarYScale);
}

// --- hints ------------------------------------------------------------------------------------

void oDrpMainColorBar::fnShowHelp(int delay) {
  // Must come first: it clears the delay and the alarms that the next two lines set.
  fnHideHelp();
  helpDelay = delay;
  // A delay of 0 or less becomes one frame.
  alarm[kHintAlarm] = std::max(1, delay);
}

void oDrpMainColorBar::fnHideHelp() {
  // The help is taken down only while this bar's own hand exists, so a hint shown by something
  // else is left alone.
  if (game().exists(objHelp)) scHideHelp(game());
  objHelp = engine::noone;
  helpDelay = -1;
  sweeping_ = false;
  alarm[kHintAlarm] = alarm[kSweepAlarm] = alarm[kHintAgainAlarm] = -1;
}

void oDrpMainColorBar::showHint() {
  Game& game = this->game();
  if (game.exists(objHelp)) return;
  const auto* first = swatches.empty() ? nullptr : game.get<oDrpMainColorBtn>(swatches.front());
  // Without a visible first swatch there is nothing to point at; the hint is dropped and no alarm
  // is set to retry.
  if (!first || !first->visible) return;
  if (oHelp* hand = scShowHelpScreen(game, first->x, first->y, 1, false)) objHelp = hand->id();
  // The hand stays on the first swatch for half a second before moving. If no hand was made, the
  // first sweep step finds none and ends the loop.
  alarm[kSweepAlarm] = kHalfSecond;
}
