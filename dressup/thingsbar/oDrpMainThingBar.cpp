/*
 * Fills a bar at the bottom of the view with the things of the walk's current category and slides
 * it in and out. fnShow hides the old contents and arms the refill one frame ahead of the slide,
 * because layout() relies on the tile count and shop button that refill() leaves behind. Tiles are
 * kept in a list and reused between categories, while the scroller is made anew whenever the bar
 * comes to rest. A separate chain of alarms brings up a help hand, sweeps it to the right and may
 * start it again.
 */
#include "dressup/thingsbar/oDrpMainThingBar.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingScroll.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "frame/widgets/oHelp.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "shop/screen/shop_items.hpp"

namespace {

constexpr int kHalfSecond = engine::kRoomSpeed / 2;
// The picture rises this far above the bar's top edge.
constexpr float kPictureAboveTop = 15;

// The bar's order of lock kinds: free, video, coins, always open.
int lockRank(LockKind k) {
  switch (k) {
    case LockKind::free: return 0;
    case LockKind::video: return 1;
    case LockKind::coins: return 2;
    case LockKind::alwaysOpen: return 3;
  }
  return 4;
}

}  // namespace

float oDrpMainThingBar::heightForRatio(float ratio) {
  // The ratio 1.7 itself takes the middle band's height.
  if (ratio < 1.7f) return 224;
  // A 16:9 screen, about 1.78, gets 240; a ratio of 2 gets 270.
  if (ratio < 1.9f) return 240;
  return 270;
}

float oDrpMainThingBar::viewBottom() const { return g().view_y + g().display_h; }

void oDrpMainThingBar::onCreate() {
  Game& game = this->game();
  const Globals& gl = g();
  barHeight = heightForRatio(gl.currentDisplayRatio);
  // y is the bar's middle, so half the height above the view's bottom puts the lower edge exactly
  // on it.
  showY = gl.view_y + gl.display_h - barHeight / 2;
  y = showY;
  leftBorder = gl.view_x;
  rightBorder = gl.view_x + gl.display_w;
  topBorder = y - barHeight / 2;
  bottomBorder = y + barHeight / 2;
  spBar = loadSprite(game, kThingBarPicture, "spDressupMainThingBar");
  // At least one column, since refill() and layout() divide by this number.
  columnCount = std::max(1, static_cast<int>(std::lround(gl.display_w / (kCell + 17))));
  const float roomWidth = static_cast<float>(game.roomDef(game.room()).width);
  // Centres the grid on the room, shifted 11 to the left, and then steps half a cell in to the
  // first column's centre. With 4 columns that is 1.5 cells left of the shifted middle.
  firstElementX = roomWidth / 2 - 11 - static_cast<float>(columnCount) * kCell / 2 + kCell / 2;
  firstElementY = topBorder + kFirstRowOffset;
}

void oDrpMainThingBar::onDestroy() {
  Game& game = this->game();
  for (engine::InstanceId t : tiles)
    if (auto* tile = game.get<oDrpMainThingBtn>(t)) tile->destroy();
  destroyScroller();
}

// Clearing the id lets this be called repeatedly, as the slide-out does on its steps.
void oDrpMainThingBar::destroyScroller() {
  if (auto* s = game().get<oDrpMainThingScroll>(scroller)) s->destroy();
  scroller = engine::noone;
}

// --- show and hide ------------------------------------------------------------------------------

void oDrpMainThingBar::fnShow() {
  Game& game = this->game();
  shown = true;
  // Cancels a slide-out that is running or still waiting on its alarm, which would otherwise pull
  // against the slide-in.
  slidingOut_ = false;
  alarm[kSlideOutAlarm] = -1;
  destroyScroller();
  for (engine::InstanceId t : tiles)
    if (auto* tile = game.get<oDrpMainThingBtn>(t)) {
      // refill() shows again just the tiles it needs: with 12 in the list and 7 things on offer, 5
      // stay hidden.
      tile->visible = false;
      tile->mt_enable = false;
    }
  for (engine::InstanceId s : shopBtns)
    if (auto* shop = game.get<obj_shopGameBtn>(s)) {
      // Earlier shop buttons stay hidden for good, as refill() creates a new one and shows no old
      // one.
      shop->visible = false;
      shop->mt_enable = false;
    }
  // A missing file is no coin thing bought.
  purchasedMonetThings = loadShopItems(game);
  alarm[kRefillAlarm] = 1;
  alarm[kSlideInAlarm] = 2;
}

void oDrpMainThingBar::fnHide() {
  shown = false;
  slidingIn_ = false;
  alarm[kSlideInAlarm] = -1;
  alarm[kSlideOutAlarm] = 1;
}

bool oDrpMainThingBar::isMonetThingBought(const stThing& thing) {
  const std::string key = shopItemKey(static_cast<int>(thing.category), thing.attachmentIndex);
  dlog(game(), "purchasedMonetThings: " + purchasedMonetThings.dump(), "key: " + key);
  // Having the key is enough; the value stored under it is not looked at.
  return purchasedMonetThings.contains(key);
}

std::vector<stThing> oDrpMainThingBar::offeredThings(int category) {
  std::vector<stThing> list = scDressupGetThings(category);
  // A stable sort keeps the catalogue's order among things of the same lock kind.
  std::stable_sort(list.begin(), list.end(), [](const stThing& a, const stThing& b) {
    return lockRank(a.lockType) < lockRank(b.lockType);
  });
  // The filter.
  const auto* likes = game().first<oLikesThingsController>();
  std::vector<stThing> out;
  for (stThing& thing : list) {
    // Things sold for coins appear once they are bought, not as something to buy here.
    if (thing.lockType == LockKind::coins && !isMonetThingBought(thing)) continue;
    // Collection things need an entry among the received collectibles of this category; without a
    // likes controller they are all left out.
    if (thing.collection) {
      bool received = false;
      if (likes) {
        const auto it = likes->receivedCollectibles.find(std::to_string(category));
        received = it != likes->receivedCollectibles.end() &&
                   std::find(it->second.begin(), it->second.end(), thing.attachmentIndex) !=
                       it->second.end();
      }
      if (!received) continue;
    }
    out.push_back(std::move(thing));
  }
  return out;
}

void oDrpMainThingBar::refill() {
  Game& game = this->game();
  const auto* walk = game.first<oDrpMainThingsController>();
  const int category = walk && walk->currentCategory ? static_cast<int>(*walk->currentCategory) : -1;
  // Without a walk standing on a category there is nothing to offer, not even the shop's tile.
  if (category < 0) {
    tilesUsed = 0;
    rowNumber = 1;
    return;
  }
  std::vector<stThing> ordered = scDressupGetThings(category);
  dlog(game, "things of the category: " + std::to_string(ordered.size()));
  // The position of each thing in the ordered list (before the filter).
  std::stable_sort(ordered.begin(), ordered.end(), [](const stThing& a, const stThing& b) {
    return lockRank(a.lockType) < lockRank(b.lockType);
  });
  const std::vector<stThing> offered = offeredThings(category);

  // A new shop tile at the head.
  const float rowTop = topBorder + kFirstRowOffset;
  // Cells are placed from the bar's present top edge, as the bar may still be below the view;
  // moveBy() then carries them up with it.
  auto& shop = game.create<obj_shopGameBtn>(firstElementX, rowTop, depth() - 5);
  shop.oBar = id();
  shop.init(scDrpGirlGetCategoryName(category));
  shopBtn = shop.id();
  shopBtns.push_back(shopBtn);

  int t = 0;
  for (const stThing& thing : offered) {
    // Cell 0 belongs to the shop button, hence the added 1. With 4 columns, thing 0 goes to column
    // 1 of row 0 and thing 3 to column 0 of row 1.
    const int column = (t + 1) % columnCount, row = (t + 1) / columnCount;
    const float tx = firstElementX + kCell * static_cast<float>(column);
    const float ty = rowTop + kCell * static_cast<float>(row);
    oDrpMainThingBtn* tile = t < static_cast<int>(tiles.size())
                                 ? game.get<oDrpMainThingBtn>(tiles[static_cast<std::size_t>(t)])
                                 : nullptr;
    // A tile that no longer exists is replaced in its own slot, so positions in the list keep
    // matching the cells.
    if (!tile) {
      tile = &game.create<oDrpMainThingBtn>(tx, ty, depth() - 5);
      if (t < static_cast<int>(tiles.size())) tiles[static_cast<std::size_t>(t)] = tile->id();
      else tiles.push_back(tile->id());
    }
    tile->x = tx;
    tile->y = ty;
    tile->thingData = thing;
    tile->hasThing = true;
    // The index also counts things that were filtered out: if the second of five is not offered,
    // the third sits in the second tile but has index 2.
    const auto at = std::find(ordered.begin(), ordered.end(), thing);
    tile->index = static_cast<int>(at - ordered.begin());
    tile->elementScale = kElementScale;
    tile->image_xscale = tile->image_yscale = kElementScale;
    tile->oBar = id();
    tile->visible = true;
    tile->mt_enable = true;
    // The refresh runs from the alarm, after all the fields above are set.
    tile->alarm[oDrpMainThingBtn::kRefreshAlarm] = 1;
    ++t;
  }
  tilesUsed = t;
  // Rounds up and adds one: 7 things in 4 columns give 10 / 4 = 2, plus 1 = 3. No things give 1,
  // as in the early return above.
  rowNumber = (t + columnCount - 1) / columnCount + 1;
  if (g().showTutor)
    fnShowHelp(oDrpMainThingsController::fnGetHelpDelayTime(category));
}

// Hidden tiles and old shop buttons move too, so everything keeps its place relative to the bar.
// firstElementY is not moved; layout() sets it again.
void oDrpMainThingBar::moveBy(float dy, bool withScroller) {
  Game& game = this->game();
  y += dy;
  topBorder += dy;
  bottomBorder += dy;
  for (engine::InstanceId t : tiles)
    if (auto* tile = game.get<oDrpMainThingBtn>(t)) tile->y += dy;
  for (engine::InstanceId s : shopBtns)
    if (auto* shop = game.get<obj_shopGameBtn>(s)) shop->y += dy;
  if (withScroller)
    if (auto* s = game.get<oDrpMainThingScroll>(scroller)) s->y += dy;
}

void oDrpMainThingBar::layout() {
  Game& game = this->game();
  slidingIn_ = false;
  // Positions are set from showY and not by a last step, so no remainder of the slide is left
  // over.
  y = showY;
  topBorder = y - barHeight / 2;
  bottomBorder = y + barHeight / 2;
  firstElementY = topBorder + kFirstRowOffset;
  if (auto* shop = game.get<obj_shopGameBtn>(shopBtn)) shop->y = firstElementY;
  for (int t = 0; t < tilesUsed && t < static_cast<int>(tiles.size()); ++t)
    if (auto* tile = game.get<oDrpMainThingBtn>(tiles[static_cast<std::size_t>(t)]))
      tile->y = firstElementY + kCell * static_cast<float>((t + 1) / columnCount);
  destroyScroller();
  // Made after the borders are final, because its area is taken from them, and at a smaller depth
  // than the tiles' depth() - 5.
  auto& s = game.create<oDrpMainThingScroll>(leftBorder, topBorder, depth() - 10);
  s.setArea(rightBorder - leftBorder, barHeight);
  s.oBar = id();
  scroller = s.id();
}

// --- frames ------------------------------------------------------------------------------------

void oDrpMainThingBar::onAlarm(int index) {
  switch (index) {
    case kRefillAlarm: refill(); break;
    case kSlideInAlarm:
      // A bar already in place is laid out at once; else it slides in first.
      if (bottomBorder - kSlideStep > viewBottom()) slidingIn_ = true;
      else layout();
      break;
    case kSlideOutAlarm:
      slidingOut_ = true;
      destroyScroller();
      break;
    case kHintAlarm: showHint(); break;
    case kSweepAlarm: sweeping_ = true; break;
    case kHintAgainAlarm:
      // An empty delay ends the chain of hints.
      if (const std::optional<int> delay = oDrpMainThingsController::hintAgainDelay(game())) fnShowHelp(*delay);
      break;
    default: break;
  }
}

void oDrpMainThingBar::onStep() {
  if (slidingOut_) {
    // The slide goes on until the top edge reaches the view's bottom, when the bar is wholly out
    // of sight.
    if (topBorder < viewBottom()) {
      moveBy(kSlideStep, false);
      destroyScroller();
    } else {
      slidingOut_ = false;
    }
  }
  if (slidingIn_) {
    // Tests where the step would lead, so the bar does not rise past its resting place; layout()
    // covers the last part.
    if (bottomBorder - kSlideStep > viewBottom()) moveBy(-kSlideStep, true);
    else layout();
  }
  if (sweeping_) {
    auto* hand = game().get<oHelp>(objHelp);
    // The hand may have been removed elsewhere; the sweep and its alarms are then cleared as well.
    if (!hand) {
      fnHideHelp();
    } else if (hand->x < g().view_x + g().display_w - kSweepEndInset) {
      hand->x += kSweepStep;
      hand->x_offset = hand->x;
    } else {
      sweeping_ = false;
      alarm[kHintAgainAlarm] = kHalfSecond;
    }
  }
}

void oDrpMainThingBar::onDraw() {
  engine::SpriteStore& sprites = game().sprites();
  const engine::SpriteInfo* info = sprites.info(spBar);
  if (!info) return;
  // The picture's origin is barHeight / 2 + 15 below its top: it rises 15 above the top edge.
  const float top = y - barHeight / 2 - kPictureAboveTop;
  // drawSprite places the sprite's origin, so yorigin is added to bring the picture's upper edge
  // to the wanted height.
  const float drawY = top + info->yorigin;
  game().graphics().drawSprite(spBar, 0, x, drawY);
}

// --- hints -------------------------------------------------------------------------------------

void oDrpMainThingBar::fnShowHelp(int delay) {
  // Must come first, since it resets the delay and the alarms set below.
  fnHideHelp();
  helpDelay = delay;
  // At least 1, so that a delay of zero still fires; -1 is the value that switches an alarm off
  // here.
  alarm[kHintAlarm] = std::max(1, delay);
}

void oDrpMainThingBar::fnHideHelp() {
  scHideHelp(game());
  objHelp = engine::noone;
  helpDelay = -1;
  sweeping_ = false;
  alarm[kHintAlarm] = alarm[kSweepAlarm] = alarm[kHintAgainAlarm] = -1;
}

void oDrpMainThingBar::showHint() {
  Game& game = this->game();
  // A hand already on screen is reused. If none could be made, objHelp stays empty and the first
  // step of the sweep clears the hint.
  if (!game.exists(objHelp)) {
    if (oHelp* hand = scShowHelpScreen(game, firstElementX, firstElementY, 1, false))
      objHelp = hand->id();
  }
  alarm[kSweepAlarm] = kHalfSecond;
}
