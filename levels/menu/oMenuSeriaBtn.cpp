/*
 * Decides how a level tile looks and what a tap on it starts. The bar fills in the tile's fields
 * after creating it, and timer 0 then derives the state and loads the pictures for that state. A
 * tap reads the state, stores the chosen level in the globals and leaves for the task screen.
 */
#include "levels/menu/oMenuSeriaBtn.hpp"

#include <string>

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/draw_with_mask.hpp"
#include "levels/menu/menu_support.hpp"
#include "levels/menu/oMenuController.hpp"

void oMenuSeriaBtn::onCreate() {
  oButtonParrent::onCreate();
  mask_index = menuMaskSprite(game(), "Sprite25");
}

void oMenuSeriaBtn::onAlarm(int n) {
  oButtonParrent::onAlarm(n);
  if (n == 0) setUp();
}

void oMenuSeriaBtn::setUp() {
  Game& gm = game();
  const std::string s = std::to_string(seria), i = std::to_string(index);
  // The cache name holds only the background, so levels with the same backdrop share one sprite.
  spBackground = loadSprite(gm, "sprites/menu/backgrounds/" + levelData.background,
                            "spMenuBackground_" + levelData.background);
  const int menuIndex = levelData.startDressup.menuIndex.value_or(kNone);
  const std::string girl = std::to_string(menuIndex);
  const std::string activeGirl = "sprites/menu/serias/startGirl/active/" + girl + ".png";
  // Shifts the mask as well as the active frame, and does so in every state, not only the active
  // one.
  activeFrameOffset = seriaLevelsNumber == 5 ? -8.0f : 0.0f;
  const oMenuController* menu = gm.first<oMenuController>();
  const LevelsData& levels = menu && menu->levels ? *menu->levels : g().levelsData;
  // For index 0 this asks for level -1; the result does not matter, since the test of index 0
  // below comes first.
  const auto before = levels.find(levelKey(seria, index - 1));
  // With levels 0 and 1 of five complete, tiles 0 and 1 are complete, 2 is active, and 3 and 4 are
  // locked.
  if (levelData.complete) {
    state = kComplete;
    const std::string cache = "spStartGirl_" + s + "_" + i;
    spGirl = loadPortraitSprite(gm, seria, index, cache);
    // A finished level whose portrait is missing or unreadable shows the preset girl, under the
    // portrait's cache name.
    if (!spGirl.valid()) spGirl = loadSprite(gm, activeGirl, cache);
  } else if (index == 0 || (before != levels.end() && before->second.complete)) {
    state = kActive;
    spGirl = loadSprite(gm, activeGirl, "spStartGirlActive" + girl);
    // The third tile of a row of five takes "5_2", so each position has its own frame picture.
    const std::string frame = std::to_string(seriaLevelsNumber) + "_" + i;
    spActiveFrame = loadSprite(gm, "sprites/menu/serias/" + frame + ".png", "spStartGirlFrame" + frame);
  } else {
    state = kLocked;
    spGirl = loadSprite(gm, "sprites/menu/serias/startGirl/" + girl + ".png",
                        "spStartGirlLocked" + girl);
  }
}

// Reads the states of the tiles in the room, so it is meaningful only after their set-up. kNone
// also when every level is complete.
int oMenuSeriaBtn::activeIndexOfSeria() const {
  int found = kNone;
  game().forEach<oMenuSeriaBtn>([&](const oMenuSeriaBtn& t) {
    if (found == kNone && t.seria == seria && t.state == kActive) found = t.index;
  });
  return found;
}

void oMenuSeriaBtn::onUserEvent(int n) {
  if (n == kTapEvent) tap();
}

void oMenuSeriaBtn::tap() {
  Game& gm = game();
  Globals& gl = g();
  // A locked tile starts the series' open level (every locked tile has one before it).
  gl.levelSeria = seria;
  // Complete and active tiles start their own level, so a finished one can be played again. With
  // no active tile found, a locked one falls back to level 0.
  if (state == kLocked) {
    const int active = activeIndexOfSeria();
    gl.levelIndex = active == kNone ? 0 : active;
  } else {
    gl.levelIndex = index;
  }
  snd(gm, "fx_click");
  sendMenuTap(gm, "serias_" + menuSeriaName(gm, seria));
  room_goto_ext(gm, "rMgDressupTask", kEffectNone, true);
}

void oMenuSeriaBtn::onDraw() {
  Game& gm = game();
  const engine::SpriteStore& store = gm.sprites();
  // Also covers the frames before the set-up, when no picture is loaded yet.
  if (!store.exists(spBackground)) return;
  engine::Graphics& gfx = gm.graphics();
  // The one scale serves both axes and every layer, so mask, girl and frame grow and shrink
  // together.
  const float s = image_xscale;
  draw_with_mask(gm, maskSprite, static_cast<float>(maskFrame), x + activeFrameOffset - 3, y,
                 kMaskScale * s, kMaskScale * s, 0, spBackground, 0, x, y, s, s, 0, engine::c_white,
                 image_alpha);
  if (store.exists(spGirl)) gfx.drawSprite(spGirl, 0, x, y, kGirlScale * s, kGirlScale * s);
  if (state == kActive && store.exists(spActiveFrame))
    gfx.drawSprite(spActiveFrame, 0, x + activeFrameOffset, y - 1, s, s);
}
