/*
 * Shows one thing as a tile, animates the change from one thing to the next and carries out the
 * choice of it. A refresh rebuilds the look from thingData, the controllers and the level's
 * record, keeping the former look so that onDraw can play both at once. Choosing either asks for a
 * reward video or writes the thing to the girl, the walk and oDrpData. A reward comes back through
 * fnOpenRewarThing, which unlocks the thing and runs the same choice again. Tiles get reused for
 * other things, so rewardFor_ keeps which thing a request was made for.
 */
#include "dressup/things/oDrpMainThingBtn.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/sprites/loadSprite.hpp"

namespace {

constexpr const char* kThingsBarDir = "sprites/miniGames/dressup/main/thingsBar/";
constexpr float kNewBadgeX = 25, kNewBadgeY = -32;
constexpr float kAdsBadgeX = 25, kAdsBadgeY = 29;
constexpr float kChristmasX = -29, kChristmasY = -29;
constexpr float kFrameScale = 1.45f;
constexpr float kPopStep = 0.1f;
constexpr float kTagsRightInset = 100, kTagsAboveBottom = 680, kTagsPitch = 37, kTagsScale = 0.82f;

// Categories 0 to 4 count as clothes, which choose() colours from the thing itself and not from
// the recorded colour.
bool isClothes(WearCategory c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= 4; }

// The lock kind wins over the collection flag: a collection thing behind a video gives "ads", and
// "collection" comes out just for a free one.
const char* lockString(const stThing& t) {
  switch (t.lockType) {
    case LockKind::video: return "ads";
    case LockKind::alwaysOpen: return "buy";
    case LockKind::coins: return "monet";
    case LockKind::free: break;
  }
  return t.collection ? "collection" : "free";
}

}  // namespace

float thingTilePopCurve(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // An ease that overshoots by a tenth before it settles on the tile's own scale.
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  // At t 0 u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0, so the tile starts at nothing. At t
  // 0.5 the sum is about 1.088, a scale of 0.87, already past the resting 0.8 that t 1 gives.
  const float u = t - 1;
  return oDrpMainThingBtn::kElementScale * (1 + c3 * u * u * u + c1 * u * u);
}

void oDrpMainThingBtn::onCreate() {
  image_xscale = image_yscale = elementScale;
  // A show_out of -1 means that no former look is being played.
  show_in = 0;
  show_out = -1;
}

// --- refresh ---------------------------------------------------------------------------------

oDrpMainThingBtn::Look oDrpMainThingBtn::currentLook() const {
  // The look is copied by value, so it can still be drawn after refresh() has cleared the fields
  // it came from.
  return {spBackground, spPainted, spUnpainted, spFrame, newThing ? spNew : engine::SpriteId{},
          locked ? spAds : engine::SpriteId{}, thingColor, active, newThing, locked};
}

void oDrpMainThingBtn::loadPainted() {
  Game& game = this->game();
  const std::string id = std::to_string(thingData.attachmentIndex);
  spPainted = loadSprite(game, assets::thingIconPath(thingData.name, thingData.attachmentIndex, false),
                         "spP" + thingData.name + "/" + id);
  // Getting the gear sprite back means the picture is not there yet. The alarm runs this method
  // again until another sprite comes, and as thingData is read anew each time, a tile given
  // another thing retries for the new one.
  alarm[kPaintedRetryAlarm] = spPainted == sprGear(game) ? kIconRetryFrames : -1;
}

void oDrpMainThingBtn::loadUnpainted() {
  Game& game = this->game();
  const std::string path = assets::thingIconPath(thingData.name, thingData.attachmentIndex, true);
  // The unpainted layer is optional. Without a file the tile gets an empty picture and the retry
  // is switched off, since there is nothing to wait for.
  if (!game.files().existsInPackage(path)) {
    spUnpainted = sprEmpty1px(game);
    alarm[kUnpaintedRetryAlarm] = -1;
    return;
  }
  spUnpainted = loadSprite(game, path, "spUnp" + thingData.name + "/" +
                                           std::to_string(thingData.attachmentIndex));
  alarm[kUnpaintedRetryAlarm] = spUnpainted == sprGear(game) ? kIconRetryFrames : -1;
}

void oDrpMainThingBtn::refresh() {
  Game& game = this->game();
  Globals& gl = g();
  // The tile shows another thing than the one it asked a reward for: that reward is not its any
  // more, so a late one cannot unlock the new thing.
  if (rewardFor_ &&
      *rewardFor_ != std::pair{thingData.category, thingData.attachmentIndex}) {
    rewardFor_.reset();
    callReward = false;
  }
  // Must come before the resets below, which wipe the look that is to shrink away.
  previousLook = currentLook();
  static constexpr std::array<float, 6> delays = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  const float r = game.random().choose(std::span<const float>(delays));
  // A look that had fully arrived is played out. The added r holds it at full size, as drawing
  // caps the progress at 1: with r 0.3 it stays for about three frames, then shrinks over ten.
  if (show_in == 1) show_out = 1 + r;
  // A negative start delays the pop by the same r, since nothing is drawn until show_in is above
  // 0. The random choice keeps the tiles from popping all at once.
  show_in = -r;
  newThing = false;
  spPainted = spUnpainted = {};
  active = false;
  locked = false;
  isChristmasTagExist = false;
  showTags = false;
  tagAlpha = 0;
  showTagTime = 0;
  tagPhase = 0;
  tagsSpritesArray.clear();
  const int category = static_cast<int>(thingData.category);
  if (const auto* likes = game.first<oLikesThingsController>())
    newThing = likes->isNewThing(NewThingCode(category, thingData.attachmentIndex));
  spBackground = loadSprite(game, std::string(kThingsBarDir) + "backgroundBtn.png",
                            "spmainThingsBarBackgroundBtn");
  spFrame = loadSprite(game, std::string(kThingsBarDir) + "thingFrameBtn.png",
                       "spmainThingsBarThingFrameBtn");
  spNew = loadSprite(game, std::string(kThingsBarDir) + "new.png", "spmainThingsBarNew");
  spAds = loadSprite(game, std::string(kThingsBarDir) + "ads.png", "spmainThingsBarAdsBtn");
  spChristmas = loadSprite(game, std::string(kThingsBarDir) + "christmasTag.png",
                           "spmainThingsBarChristmasTag");
  sprite_index = spBackground;
  loadPainted();
  loadUnpainted();
  thingColor = thingData.startThingColor;
  lockType = thingData.lockType;
  // The lock applies just while gl.ad is 1. Things already unlocked are found in revardThingsOpen
  // by name and then by attachment index, so a refreshed tile does not ask for the same video
  // again.
  if (gl.ad == 1 && lockType == LockKind::video) {
    locked = true;
    if (const auto* walk = game.first<oDrpMainThingsController>()) {
      const auto it = walk->revardThingsOpen.find(thingData.name);
      if (it != walk->revardThingsOpen.end() &&
          std::find(it->second.begin(), it->second.end(), thingData.attachmentIndex) !=
              it->second.end())
        locked = false;
    }
  }
  if (const auto* data = game.first<oDrpData>()) {
    const auto it = data->checkedDressup.find(thingData.name);
    if (it != data->checkedDressup.end() && it->second == thingData.attachmentIndex) {
      // The other tiles lose the frame first, because a tile that has not refreshed yet may still
      // hold it from the thing it showed before.
      game.forEach<oDrpMainThingBtn>([](oDrpMainThingBtn& t) { t.active = false; });
      active = true;
      if (thingData.paletteShow)
        game.forEach<oDrpMainColorBar>([this](oDrpMainColorBar& bar) { bar.fnShow(*this); });
    }
  }
  for (StyleTag tag : thingData.tags) {
    // The map is keyed by the tag's number written as text. A tag without an entry adds no picture
    // to the strip, yet the christmas badge is still set, as that test does not depend on the
    // lookup.
    const auto name = gl.dressupTags.find(std::to_string(static_cast<int>(tag)));
    if (name != gl.dressupTags.end())
      tagsSpritesArray.push_back(loadSprite(game, tagPicturePath(name->second, gl.current_mod),
                                            tagPictureCacheName(name->second)));
    if (tag == StyleTag::christmas) isChristmasTagExist = true;
  }
}

void oDrpMainThingBtn::onAlarm(int index) {
  switch (index) {
    case kRefreshAlarm:
      // Until the bar has handed over a thing, thingData holds just its defaults, so the refresh
      // and both retries do nothing.
      if (hasThing) refresh();
      break;
    case kPaintedRetryAlarm:
      if (hasThing) loadPainted();
      break;
    case kUnpaintedRetryAlarm:
      if (hasThing) loadUnpainted();
      break;
    default: break;
  }
}

// --- every frame -------------------------------------------------------------------------------

void oDrpMainThingBtn::onStep() {
  const auto* bar = game().get<oDrpMainThingBar>(oBar);
  // Worked out anew each step, so a value written to mt_enable elsewhere lasts until the next step
  // at most. A tile whose bar is gone takes no touches.
  mt_enable = visible && bar && y > bar->topBorder && y < bar->bottomBorder;
  // The tag strip: in, hold, out.
  switch (tagPhase) {
    // The strip takes about ten steps to appear, holds for 90 and takes ten more to fade. showTags
    // stays true throughout, which keeps choose() from restarting a strip that is already running.
    case 1:
      tagAlpha = std::min(1.0f, tagAlpha + 0.1f);
      if (tagAlpha >= 1) {
        tagPhase = 2;
        showTagTime = 0;
      }
      break;
    case 2:
      if (++showTagTime >= kTagHoldFrames) tagPhase = 3;
      break;
    case 3:
      tagAlpha = std::max(0.0f, tagAlpha - 0.1f);
      if (tagAlpha <= 0) {
        tagPhase = 0;
        showTags = false;
      }
      break;
    default: break;
  }
}

void oDrpMainThingBtn::drawLook(const Look& look, float scale, float alpha, bool christmas) {
  engine::Graphics& gfx = game().graphics();
  engine::SpriteStore& sprites = game().sprites();
  auto draw = [&](engine::SpriteId s, float dx, float dy, float sc, int colour) {
    // Sprite ids that do not exist are skipped, so empty ids in a look need no test by the caller.
    if (sprites.exists(s))
      gfx.drawSprite(s, 0, x + dx, y + dy, sc, sc, 0, static_cast<engine::Colour>(colour), alpha);
  };
  draw(look.background, 0, 0, scale, kColourWhite);
  // Icons are drawn at half the tile's scale, 0.4 for a resting tile at 0.8. The thing's colour
  // tints the painted layer alone; the unpainted one lies over it in its own colours.
  draw(look.painted, 0, 0, scale / 2, look.colour);
  draw(look.unpainted, 0, 0, scale / 2, kColourWhite);
  if (look.active) draw(look.frame, 0, 0, scale * kFrameScale, kColourWhite);
  if (look.newThing) draw(look.newBadge, kNewBadgeX, kNewBadgeY, scale, kColourWhite);
  if (look.locked) draw(look.adsBadge, kAdsBadgeX, kAdsBadgeY, scale, kColourWhite);
  if (christmas) draw(spChristmas, kChristmasX, kChristmasY, scale, kColourWhite);
}

void oDrpMainThingBtn::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  const auto* bar = game.get<oDrpMainThingBar>(oBar);
  if (bar)
    gfx.setEffect(engine::shd_rectCutOutSmooth{
        {bar->leftBorder, bar->topBorder, bar->rightBorder, bar->bottomBorder}, 1});
  // The pop advances here and not in onStep, and waits while the tile is hidden; show_out below
  // runs down even then.
  if (visible) show_in = std::min(1.0f, show_in + kPopStep);
  if (visible && show_in > 0) {
    // The curve ends on the fixed kElementScale, so a finished pop switches to the tile's own
    // elementScale.
    const float s = show_in < 1 ? thingTilePopCurve(show_in) : elementScale;
    drawLook(currentLook(), s, std::min(show_in, 1.0f), isChristmasTagExist);
  }
  if (show_out > 0) {
    // The former look runs the same curve backwards. It gets no christmas badge, because
    // isChristmasTagExist already describes the new thing.
    if (visible && previousLook)
      drawLook(*previousLook, thingTilePopCurve(std::min(show_out, 1.0f)), std::min(show_out, 1.0f),
               false);
    show_out -= kPopStep;
    if (show_out <= 0) {
      previousLook.reset();
      show_out = -1;
    }
  }
  // The cut-out must end here, or the tag strip, placed from the view's right and bottom edges,
  // would be cut to the bar's rectangle.
  gfx.resetEffect();
  if (visible && active && showTags) {
    const Globals& gl = g();
    // Pictures run downwards 37 apart: the first sits 680 above the view's bottom, the third 606.
    for (std::size_t i = 0; i < tagsSpritesArray.size(); ++i)
      if (game.sprites().exists(tagsSpritesArray[i]))
        gfx.drawSprite(tagsSpritesArray[i], 0, gl.view_x + gl.display_w - kTagsRightInset,
                       gl.view_y + gl.display_h - kTagsAboveBottom + kTagsPitch * static_cast<float>(i),
                       kTagsScale * elementScale, kTagsScale * elementScale, 0, engine::c_white,
                       tagAlpha);
  }
}

// --- choose ------------------------------------------------------------------------------------

void oDrpMainThingBtn::onUserEvent(int n) {
  if (n == kChooseEvent && hasThing) choose();
}

void oDrpMainThingBtn::askForReward() {
  Game& game = this->game();
  // Without a network the player gets a dialog and no request is noted, so a later reward has
  // nothing to match.
  if (!game.profile().network) {
    const engine::RoomDef& room = game.roomDef(game.room());
    game.create<oDlgNoInetController>(room.width / 2.0f, room.height / 2.0f, 0);
    return;
  }
  mediation* ads = game.first<mediation>();
  // The request is noted before fnShowReward is called, so a reward arriving during that call
  // already finds it. When neither source has a video loaded, nothing is noted, though
  // fnShowReward is still called.
  if (game.adMediation().rewardedVideoReady() || (ads && ads->int_load)) {
    callReward = true;
    rewardFor_ = std::pair{thingData.category, thingData.attachmentIndex};
  }
  if (ads) ads->fnShowReward();
}

void oDrpMainThingBtn::choose() {
  Game& game = this->game();
  Globals& gl = g();
  // Once the screen is heading for the photo, or the photo controller exists, the outfit no longer
  // changes.
  if (const auto* screen = game.first<oDrpMainController>(); screen && screen->goToPhoto) return;
  if (game.exists<oDrpMainPhotoController>()) return;
  // The frame moves before the lock is checked, so a locked tile shows as active although its
  // thing is not on the girl.
  game.forEach<oDrpMainThingBtn>([](oDrpMainThingBtn& t) { t.active = false; });
  active = true;
  if (locked && gl.ad == 1 && lockType == LockKind::video) {
    askForReward();
    return;
  }
  const std::string& name = thingData.name;
  const int slot = static_cast<int>(thingData.slot);
  oDrpGirl* girl = game.first<oDrpGirl>();
  oDrpData* data = game.first<oDrpData>();
  oDrpMainThingsController* walk = game.first<oDrpMainThingsController>();
  if (girl) girl->fnSetAttachments(slot, thingData.attachmentIndex);
  if (walk) {
    // The first choice in a newly reached category completes it: with both numbers at 2 the count
    // becomes 3, and choosing again there leaves it at 3. The arrow event follows, so its handler
    // sees the new count.
    if (walk->currentCategoryIndex >= walk->completeCategoriesNumber) {
      walk->completeCategoriesNumber += 1;
      game.forEach<oDrpMainNextTask>([](oDrpMainNextTask& a) { a.nextCategoryFirstTime = true; });
    }
    walk->event_user(oDrpMainThingsController::kArrowStateEvent);
  }
  // Stored before the level tags update, so that an update reading checkedTags finds this choice.
  if (data) data->checkedTags[name] = thingData.tags;
  game.forEach<oDrpLevelTag>([](oDrpLevelTag& tag) { tag.fnUpdate(); });
  if (!showTags) {
    showTags = true;
    tagPhase = 1;
    tagAlpha = 0;
    showTagTime = 0;
  }
  if (data) {
    // One attachment index is kept per name, so a later choice under the same name replaces this
    // one. refresh() compares against it to find the active tile.
    data->checkedDressup[name] = thingData.attachmentIndex;
    const auto* likes = game.first<oLikesThingsController>();
    data->receivedLikes[name] = likes ? likes->likesForThing(thingData) : 0;
    data->lockType[name] = lockString(thingData);
  }
  game.forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnHideHelp(); });
  const int delay =
      oDrpMainThingsController::fnGetHelpDelayTime(static_cast<int>(thingData.category));
  // A thing with a palette opens the colour bar and arms the colour hint; one without closes the
  // bar and arms the arrow hint. Both use the category's delay.
  if (thingData.paletteShow) {
    game.forEach<oDrpMainColorBar>([this](oDrpMainColorBar& bar) { bar.fnShow(*this); });
    if (walk) walk->alarm[oDrpMainThingsController::kColourHintAlarm] = delay;
  } else {
    game.forEach<oDrpMainColorBar>([](oDrpMainColorBar& bar) { bar.fnHide(); });
    if (walk) walk->alarm[oDrpMainThingsController::kArrowHintAlarm] = delay;
  }
  // A missing colour entry (accessories have none) is no colour: white, no tint.
  const std::string colourKey = name + "Color";
  int colour = kColourWhite;
  // Clothes take the thing's start colour. Other things take the recorded colour unless it is
  // kNone, then the level's starting colour, and stay white when there is no level.
  if (isClothes(thingData.category)) {
    colour = thingData.startThingColor;
  } else if (data) {
    const auto it = data->checkedDressup.find(colourKey);
    if (it != data->checkedDressup.end() && it->second != kNone) colour = it->second;
    else if (data->level) colour = data->level->startDressup.colour(colourKey);
  }
  if (girl) girl->fnSetAttachmentsColor(slot, static_cast<engine::Colour>(colour));
  // Drops any colour recorded for the garment worn before under this name, so it does not pass to
  // the new one.
  if (data && isClothes(thingData.category)) data->checkedDressup[colourKey] = kNone;
  if (data && walk && walk->currentTaskBarCategory) {
    const char* prefix = "4_";
    if (*walk->currentTaskBarCategory == TaskGroup::makeup) prefix = "7_";
    else if (*walk->currentTaskBarCategory == TaskGroup::accessories) prefix = "9_";
    send_event(game, data->eventArg1, std::string(prefix) + name + "_choose", gl.run_count);
  }
}

void oDrpMainThingBtn::fnOpenRewarThing() {
  // Cleared even when the reward turns out not to match, since the request is settled either way.
  callReward = false;
  // Asked for index 3 and now showing index 5, the tile unlocks nothing.
  const bool mine =
      hasThing && rewardFor_ &&
      *rewardFor_ == std::pair{thingData.category, thingData.attachmentIndex};
  rewardFor_.reset();
  if (!mine) return;
  // Must precede choose(), which would otherwise ask for another video instead of putting the
  // thing on.
  locked = false;
  if (auto* walk = game().first<oDrpMainThingsController>())
    walk->revardThingsOpen[thingData.name].push_back(thingData.attachmentIndex);
  choose();
}
