/*
 * Gives the girl the current level's start look, keeps her animations going, draws her and takes
 * her pictures. Creation arms alarm 0, and its handler fetches the level record and applies the
 * look; every later alarm 0 first rebuilds the skeleton, so the look lands on a fresh one. When an
 * animation ends, the handler picks the idle that follows and, after some of them, wakes the
 * things bar and its controller. Drawing puts the shadow under the skeleton and, when saveSprite
 * is set, takes two snapshots in the same event: one handed to the level data, one written as a
 * PNG in the save area. Both come from one routine that draws her first frame on a surface.
 */
#include "dressup/girl/oDrpGirl.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "dressup/catalogue/catalogue.hpp"
#include "dressup/girl/girl_sprites.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"

namespace {

// Also the largest colour (0xFFFFFF), so applyStartLook uses it both as the "no tint" mark and as
// the upper bound of its range check.
constexpr int kWhite = 16777215;

// The things of a start look in the order they are put on, with the body slot of each.
constexpr std::array<std::pair<WearCategory, BodySlot>, 17> kStartThings = {{
    {WearCategory::top, BodySlot::top},
    {WearCategory::bottom, BodySlot::bottom},
    {WearCategory::full, BodySlot::full},
    {WearCategory::dress, BodySlot::full},
    {WearCategory::shoes, BodySlot::shoes},
    {WearCategory::brow, BodySlot::brow},
    {WearCategory::lashes, BodySlot::eyeliner},
    {WearCategory::lashesShad, BodySlot::shadows},
    {WearCategory::eyes, BodySlot::eyes},
    {WearCategory::lip, BodySlot::lips},
    {WearCategory::hair, BodySlot::hair},
    {WearCategory::print, BodySlot::print},
    {WearCategory::glasses, BodySlot::glasses},
    {WearCategory::bezel, BodySlot::bezel},
    {WearCategory::earring, BodySlot::earring},
    {WearCategory::necklace, BodySlot::necklace},
    {WearCategory::bracelet, BodySlot::bracelet},
}};

// The colours of a start look in the order they are applied, with the body slot of each.
constexpr std::array<std::pair<WearCategory, BodySlot>, 11> kStartColours = {{
    {WearCategory::brow, BodySlot::brow},
    {WearCategory::lashes, BodySlot::eyeliner},
    {WearCategory::lashesShad, BodySlot::shadows},
    {WearCategory::eyes, BodySlot::eyes},
    {WearCategory::lip, BodySlot::lips},
    {WearCategory::hair, BodySlot::hair},
    {WearCategory::top, BodySlot::top},
    {WearCategory::bottom, BodySlot::bottom},
    {WearCategory::full, BodySlot::full},
    {WearCategory::dress, BodySlot::full},
    {WearCategory::shoes, BodySlot::shoes},
}};

// Fields that are neither a category name nor a colour field. Only face is applied below;
// menuIndex is listed so that it brings no log line.
constexpr const char* kStartLookExtraFields[] = {"menuIndex", "face"};

// A JSON number without a fraction, as an int.
std::optional<int> wholeNumber(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    // Tested before the cast, so 3000000000 gives no value instead of a wrapped one.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 5.0 gives 5, while 5.5, infinity and NaN give no value. The size bound keeps the cast
    // defined, because converting a double outside the int range is undefined behaviour.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
  }
  return std::nullopt;
}

// Matches animation1 to animation8 and emotion_1 to emotion_4. The exact length is tested first,
// so the last character can be read and "animation10" does not match.
bool isGroupReaction(std::string_view a) {
  if (a.size() == 10 && a.substr(0, 9) == "animation") return a[9] >= '1' && a[9] <= '8';
  if (a.size() == 9 && a.substr(0, 8) == "emotion_") return a[8] >= '1' && a[8] <= '4';
  return false;
}

}  // namespace

// Series 2, level 5 gives spGirl_2_5.png. The check and the write below both take their path from
// here, so they meet at the same file.
std::string drpGirlPortraitPath(int series, int levelIndex) {
  return "sprites/menu/serias/startGirl/spGirl_" + std::to_string(series) + "_" +
         std::to_string(levelIndex) + ".png";
}

// Besides answering, this clears the way for a write: something at the path that is not a file is
// moved aside. The answer is still false after a successful move, since there is no portrait yet.
// savePortrait calls it for this side effect alone.
bool drpGirlPortraitSaved(Game& game, int series, int levelIndex) {
  engine::Files& files = game.files();
  const std::string path = drpGirlPortraitPath(series, levelIndex);
  if (files.existsInSave(path)) return true;
  if (!files.presentInSave(path)) return false;
  const std::string bad = path + std::string(engine::Files::kBadSuffix);
  // blockedFiles remembers a path that could not be moved, so repeated calls do not log the same
  // failure again.
  if (files.keepAside(path)) {
    game.console().line("girl: the portrait " + path + " is not a file; kept aside as " + bad);
  } else if (game.globals.blockedFiles.insert(path).second) {
    game.console().line("girl: the portrait " + path + " is not a file and could not be kept aside");
  }
  return false;
}

void oDrpGirl::onCreate() {
  oGirlParrent::onCreate();
  persistent = true;
  saveSprite = false;
  startY.reset();
  is_created = true;
  alarm[0] = 1;
}

// Being persistent, she outlives a room change and has to remove herself. She stays in the three
// rooms named here and goes in any other.
void oDrpGirl::onRoomStart() {
  const std::string& room = game().roomName();
  if (room == "rMgDressupTask" || room == "rMgDressupMain" || room == "rm_free_res") return;
  destroy();
  // Her pictures are the largest the game holds: gone with the last girl.
  if (game().count<oGirlParrent>() == 0) freeGirlSprites(game());
}

// --- start look ----------------------------------------------------------------------------------

void oDrpGirl::onAlarm(int index) {
  if (index != 0) return;
  if (is_created) {
    // The task screen's intro is playing: keep it and the skeleton as they are.
    is_created = false;
  } else {
    // The look only sets the fields it holds, so a replay has to start from a rebuilt skeleton or
    // things put on during the last visit could remain.
    rebuildSkeleton();
    playAnimation("idle2");
    // The rebuilt girl stands: a pose held before (a replay from photo mode) is over.
    currentPoseIndex = kNone;
    nextPoseIndex = kNone;
  }
  const oDrpData* data = game().first<oDrpData>();
  if (!data || !data->level) {
    dlog(game(), "girl: no current level, no start look");
    return;
  }
  // A temporary record lives until this statement ends, so applyStartLook may read the reference
  // but must not keep it.
  applyStartLook(levelRecordToJson(*data->level)["startDressup"]);
}

// Applies face, then things, then colours. A bad field costs one log line and is skipped alone;
// the rest of the look still goes on.
void oDrpGirl::applyStartLook(const nlohmann::json& look) {
  if (!look.is_object()) {
    dlog(game(), "girl: the start look is no record");
    return;
  }
  // Fields the catalogue does not know are left out, each with one line.
  std::set<std::string> known(std::begin(kStartLookExtraFields), std::end(kStartLookExtraFields));
  for (WearCategory c : kWearCategories) known.insert(scDrpGirlGetCategoryName(c));
  // Only the categories of kStartColours have a colour field, so "printColor" is reported as
  // unknown.
  for (const auto& [category, slot] : kStartColours)
    known.insert(scDrpGirlGetCategoryName(category) + "Color");
  for (auto it = look.begin(); it != look.end(); ++it)
    if (!known.count(it.key()))
      dlog(game(), "girl: start look field \"" + it.key() + "\" is no catalogue field; skipped");

  // The face is the skin of that number.
  if (auto face = look.find("face"); face != look.end()) {
    if (auto n = wholeNumber(*face)) {
      // 3 and 3.0 both select skin "3". kNone leaves the skin as it is, and a string is taken
      // below as the skin's name unchanged.
      if (*n != kNone) skeleton().setSkin(std::to_string(*n));
    } else if (face->is_string()) {
      skeleton().setSkin(face->get<std::string>());
    } else {
      dlog(game(), "girl: start look face " + face->dump() + " is no face number; skipped");
    }
  }

  // The painted variants throughout: shadows 3, eyes 5, lips 7.
  for (const auto& [category, slot] : kStartThings) {
    // Table order matters where two categories share a slot: full and dress both go to slot 12.
    // With full 3 and dress 7 in one look, 3 is set first and 7 after it. Their colours follow the
    // same order.
    const std::string field = scDrpGirlGetCategoryName(category);
    const auto v = look.find(field);
    if (v == look.end()) continue;
    if (auto n = wholeNumber(*v)) {
      if (*n != kNone) fnSetAttachments(static_cast<int>(slot), *n);
    } else if (v->is_string()) {
      fnSetAttachments(static_cast<int>(slot), v->get<std::string>());
    } else {
      dlog(game(), "girl: start look " + field + " " + v->dump() + " is no thing; skipped");
    }
  }

  // White leaves the skeleton's own colour.
  for (const auto& [category, slot] : kStartColours) {
    const std::string field = scDrpGirlGetCategoryName(category) + "Color";
    const auto v = look.find(field);
    if (v == look.end()) continue;
    const auto n = wholeNumber(*v);
    // kNone and white are ordinary values meaning "no colour", so they are passed over without a
    // log line, before the range check.
    if (n && (*n == kWhite || *n == kNone)) continue;
    // What passes is 0 to 16777214, with blue in the high byte: 255 is pure red. Testing n first
    // keeps the empty optional from being read.
    if (!n || *n < 0 || *n > kWhite) {
      dlog(game(), "girl: start look " + field + " " + v->dump() + " is no colour; skipped");
      continue;
    }
    fnSetAttachmentsColor(static_cast<int>(slot), static_cast<engine::Colour>(*n));
  }
}

// --- animation ends ------------------------------------------------------------------------------

void oDrpGirl::onAnimationEnd() {
  oGirlParrent::onAnimationEnd();
  const std::string& ended = endedAnimation();
  // The end of a group reaction brings the things bar back and sets the controller's alarm 1. The
  // end of head, idea or think only returns her to idle.
  if (isGroupReaction(ended)) {
    playAnimation("idle2");
    game().forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnShow(); });
    game().forEach<oDrpMainThingsController>([](oDrpMainThingsController& c) { c.alarm[1] = 1; });
  } else if (ended == "head" || ended == "idea" || ended == "think") {
    playAnimation("idle");
  }
}

// --- drawing and snapshots -----------------------------------------------------------------------

void oDrpGirl::onDraw() {
  // Drawn first so that it lies under her. The shadow stands at y itself, while the skeleton is
  // shifted by fnGetOffsetY.
  game().graphics().drawSprite(spMainGirlShadow(game()), kGirlShadowImage, x, y, 2 * image_xscale,
                               2 * image_yscale, 0, engine::c_white, image_alpha);
  drawSkeletonAt(x, y - fnGetOffsetY());
  // Cleared before the work, so one request gives one set of snapshots.
  if (saveSprite) {
    saveSprite = false;
    makeSnapshots();
  }
}

void oDrpGirl::makeSnapshots() {
  const engine::SpriteId prize = prizeSnapshot();
  if (oDrpData* data = game().first<oDrpData>()) {
    // The current level owns the snapshot (the purge does not know it); a new one replaces
    // the old.
    if (data->spLevelFinishedGirl != prize) sprite_delete_safe(game(), data->spLevelFinishedGirl);
    // If the snapshot failed, prize is kNoSprite and the level is left without one, the old
    // picture being deleted already.
    data->spLevelFinishedGirl = prize;
  } else {
    // With no level data nobody would own the sprite, so it is freed at once. The portrait is
    // written either way.
    sprite_delete_safe(game(), prize);
  }
  savePortrait();
}

void oDrpGirl::drawFirstFrame(engine::TextureHandle surface, float shadowX, float shadowY,
                              float shadowScale, float girlX, float girlY, float girlXScale,
                              float girlYScale) {
  engine::Graphics& gfx = game().graphics();
  // From here to resetTarget there must be no early return, or later drawing would land on the
  // surface.
  if (!gfx.setTarget(surface)) return;
  // Alpha 0 leaves the background of the picture transparent.
  gfx.clear(engine::c_black, 0);
  gfx.drawSprite(spMainGirlShadow(game()), kGirlShadowImage, shadowX, shadowY,
                 shadowScale * image_xscale, shadowScale * image_yscale, 0, engine::c_white,
                 image_alpha);
  // The girl as she is, at the first frame of her animation; her own clock goes on after.
  engine::SkeletonInstance& sk = skeleton();
  // Clock and hold state are read before the draw at frame 0 and put back after it, so a snapshot
  // does not disturb the running animation.
  const float time = sk.time();
  const bool held = sk.held();
  engine::SkeletonDrawParams p;
  p.x = girlX;
  p.y = girlY;
  p.xscale = girlXScale;
  p.yscale = girlYScale;
  p.alpha = image_alpha;
  p.frame = 0.0f;
  sk.draw(gfx, p);
  sk.setTime(time);
  sk.hold(held);
  gfx.resetTarget();
}

engine::SpriteId oDrpGirl::prizeSnapshot() {
  engine::Graphics& gfx = game().graphics();
  const int w = static_cast<int>(std::lround(g().display_w));
  const int h = static_cast<int>(std::lround(g().display_h));
  const engine::TextureHandle surface = gfx.createSurface(w, h);
  if (surface == engine::kNoTexture) return engine::kNoSprite;
  // The shadow lies 510 units below the centre at scale 1: on a display 1280 high, at 640 + 510 =
  // 1150.
  drawFirstFrame(surface, w / 2.0f, h / 2.0f + 510 * image_yscale, 2, w / 2.0f, h / 2.0f,
                 image_xscale, image_yscale);
  // The surface itself becomes the snapshot, with nothing read back.
  const engine::SpriteId sprite = gfx.surfaceIntoSprite(surface, w / 2.0f, h / 2.0f);
  // On success the sprite has taken over the surface, so it must be freed here only on failure.
  if (!sprite.valid()) gfx.freeSurface(surface);
  return sprite;
}

void oDrpGirl::savePortrait() {
  engine::Graphics& gfx = game().graphics();
  const std::string path = drpGirlPortraitPath(g().levelSeria, g().levelIndex);
  // A folder in the way is moved aside first.
  drpGirlPortraitSaved(game(), g().levelSeria, g().levelIndex);
  const engine::TextureHandle surface = gfx.createSurface(kPortraitWidth, kPortraitHeight);
  engine::SpriteId sprite = engine::kNoSprite;
  if (surface != engine::kNoTexture) {
    constexpr float cx = kPortraitWidth / 2.0f, cy = kPortraitHeight / 2.0f;
    constexpr float kPortraitGirlScale = 0.46f;
    // The girl's scale is fixed at 0.46 whatever her scale on screen, but the shadow's size and
    // distance still follow image_xscale and image_yscale.
    drawFirstFrame(surface, cx, cy + 410 * image_yscale, 1.2f, cx, cy, kPortraitGirlScale,
                   kPortraitGirlScale);
    // This copies the pixels, unlike the prize snapshot, so the surface is freed right after.
    sprite = gfx.surfaceToSprite(surface, 0, 0, kPortraitWidth, kPortraitHeight, cx, cy);
    gfx.freeSurface(surface);
  }
  // Written atomically: a portrait that cannot be written leaves the old file as it was.
  if (!sprite.valid() || !game().sprites().savePng(game().files(), sprite, 0, path))
    dlog(game(), "girl: could not save the portrait " + path);
  // The sprite served only to write the PNG and goes whether or not the write succeeded.
  sprite_delete_safe(game(), sprite);
}
