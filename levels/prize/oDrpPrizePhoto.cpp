/*
 * Draws the level picture in its frame and runs the opening bounce, moving the followers with it.
 * Without a judged level and its data onCreate leaves shows_ false, which also keeps the bounce
 * and the drawing off. computeFrame derives the edges from the position, the scale and the
 * background's size, and placeFollowers reads those edges, so it has to run second. The tag strip
 * is not moved there; it reads the edges itself when it draws its band.
 */
#include "levels/prize/oDrpPrizePhoto.hpp"

#include <cmath>

#include "dressup/level/oDrpData.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/prize/obj_drpPrizeCoins.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"
#include "levels/prize/oDrpPrizeTagsBar.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"

namespace {

// The bounce in hundredths of the scale: down by 4 a frame below 90, then up by 4 past 100.
constexpr int kBounceStep = 4;
// From 115 the scale goes 111, 107, 103, 99, 95, 91, 87, turns, then 91, 95, 99, 103 and settles
// on 100. The way down must not hit 100 exactly, because bouncing() would take that for the end;
// check this when changing the step or the starting scale.
constexpr int kBounceLow = 90;
constexpr float kBackgroundScale = 0.35f;
constexpr float kGirlScale = 0.4f;
constexpr float kTitleScale = 0.5f;
constexpr float kCoinPanelScale = 0.8f;

// A filled rectangle with rounded corners.
void drawRoundRect(engine::Graphics& gfx, float x1, float y1, float x2, float y2, float r,
                   engine::Colour colour) {
  // The radius is held to half the shorter side, so that opposite corners cannot overlap, and
  // never goes below 0.
  r = std::fmax(0.0f, std::fmin(r, std::fmin((x2 - x1) / 2, (y2 - y1) / 2)));
  // One full-height middle piece and two side strips leave just the four corner squares open for
  // the fans below.
  gfx.drawRect(x1 + r, y1, x2 - r, y2, colour, 1);
  gfx.drawRect(x1, y1 + r, x1 + r, y2 - r, colour, 1);
  gfx.drawRect(x2 - r, y1 + r, x2, y2 - r, colour, 1);
  constexpr int kSegments = 8;
  const float cx[4] = {x1 + r, x2 - r, x2 - r, x1 + r};
  const float cy[4] = {y1 + r, y1 + r, y2 - r, y2 - r};
  for (int c = 0; c < 4; ++c) {
    // The corners run clockwise from the top left; as y grows downwards, the quarter turn from pi
    // to 1.5 pi covers the top left one.
    const float from = static_cast<float>(M_PI) * (1.0f + 0.5f * c);
    for (int s = 0; s < kSegments; ++s) {
      const float a0 = from + static_cast<float>(M_PI) / 2 * s / kSegments;
      const float a1 = from + static_cast<float>(M_PI) / 2 * (s + 1) / kSegments;
      gfx.drawTriangle(cx[c], cy[c], cx[c] + r * std::cos(a0), cy[c] + r * std::sin(a0),
                       cx[c] + r * std::cos(a1), cy[c] + r * std::sin(a1), colour, 1);
    }
  }
}

}  // namespace

void oDrpPrizePhoto::onCreate() {
  Game& game = this->game();
  // Remembered so that onStep skips the frame of creation and the photo is first seen at its full
  // starting scale.
  createdFrame_ = game.frameCount();
  const oDrpPrizeController* controller = game.first<oDrpPrizeController>();
  if (!controller || !controller->judged() || !game.exists<oDrpData>()) return;
  shows_ = true;
  // The followers below are created at the frame's edges, so these must be known first.
  computeFrame();

  const Globals& g = this->g();
  auto series = g.menuSerias.find(std::to_string(g.levelSeria));
  const std::string seriesName = series == g.menuSerias.end() ? std::string() : series->second;
  spSeriaText = loadSprite(game,
                           "sprites/menu/serias/text/" + seriesName + "/" + g.current_mod + ".png",
                           "spMenuSeriaText" + seriesName + g.current_mod);

  auto& strip = game.create<oDrpPrizeTagsBar>(x, frameBottom - 90, -50);
  strip.photo = id();
  tagsBar = strip.id();
  heart = game.create<oDrpPrizeLikesHeart>(frameLeft + 50, frameBottom - 140, -51).id();
  auto& counter = game.create<obj_drpPrizeCoins>(frameRight - 50, frameBottom - 140, -51);
  counter.init(controller->prizeSuperLikes);
  coinsCounter = counter.id();
  coinsPanel = game.create<obj_CoinInfoPanel>(frameLeft, frameTop - 50, -50).id();
  // The offsets used above are unscaled; this puts the followers where the starting scale wants
  // them.
  placeFollowers();
}

void oDrpPrizePhoto::computeFrame() {
  const float s = startScale;
  float halfW = 0, halfH = 0;
  if (const oDrpData* data = game().first<oDrpData>())
    if (const engine::SpriteInfo* bg = game().sprites().info(data->spLevelBackground)) {
      halfW = bg->width / 2.0f * kBackgroundScale * s;
      halfH = bg->height / 2.0f * kBackgroundScale * s;
    }
  // With a 1000 by 1400 background at scale 1 the half sizes are 175 and 245, so the frame runs
  // from y - 255 to y + 345; the larger margin below holds the tag strip. Without a background
  // only the margins remain.
  frameLeft = x - halfW - 10 * s;
  frameTop = y - halfH - 10 * s;
  frameRight = x + halfW + 10 * s;
  frameBottom = y + halfH + 100 * s;
}

void oDrpPrizePhoto::placeFollowers() {
  Game& game = this->game();
  const float s = startScale;
  if (auto* h = game.get<oDrpPrizeLikesHeart>(heart)) {
    h->x = frameLeft + 50 * s;
    h->y = frameBottom - 140 * s;
    h->baseScale = s;
  }
  if (auto* c = game.get<obj_drpPrizeCoins>(coinsCounter)) {
    c->x = frameRight - 50 * s;
    c->y = frameBottom - 140 * s;
    c->image_xscale = c->image_yscale = c->startScale * s;
  }
  if (auto* p = game.get<obj_CoinInfoPanel>(coinsPanel)) {
    p->x = frameLeft;
    // The start and resting heights move together with y, so that no stale height from an earlier
    // scale is left in the panel.
    p->y = p->ystart = p->restingY = frameTop - 50 * s;
    p->startScale = p->start_image_xscale = p->start_image_yscale = kCoinPanelScale * s;
    // During a pulse the panel's drawn scale is left alone and only its base scales follow the
    // photo.
    if (!p->pulse) p->image_xscale = p->image_yscale = p->startScale;
  }
}

void oDrpPrizePhoto::onStep() {
  Game& game = this->game();
  if (shows_ && bouncing() && game.frameCount() != createdFrame_) {
    // Counting in whole hundredths lets the scale end on exactly 1.0f, which bouncing() compares
    // with; repeated float steps could miss it.
    int hundredths = static_cast<int>(std::lround(startScale * 100));
    if (side < 0) {
      hundredths -= kBounceStep;
      if (hundredths < kBounceLow) side = 1;
    } else if (hundredths < 100) {
      hundredths += kBounceStep;
    } else {
      hundredths = 100;
    }
    startScale = hundredths / 100.0f;
    computeFrame();
    placeFollowers();
  }
  // Outside the bounce condition, so the panel still follows when the photo is hidden or shown
  // later.
  if (auto* panel = game.get<obj_CoinInfoPanel>(coinsPanel)) panel->visible = visible;
}

void oDrpPrizePhoto::onDraw() {
  if (!shows_) return;
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  const float s = startScale;
  drawRoundRect(gfx, frameLeft, frameTop, frameRight, frameBottom, 14 * s, engine::c_white);
  if (const engine::SpriteInfo* title = game.sprites().info(spSeriaText))
    gfx.drawSprite(spSeriaText, 0, frameLeft + 20 + title->width * kTitleScale * s / 2,
                   frameTop + 20, kTitleScale * s, kTitleScale * s);
  const oDrpData* data = game.first<oDrpData>();
  // Without the level's data the frame and the title are still drawn, but no picture.
  if (!data) return;
  if (game.sprites().exists(data->spLevelBackground))
    gfx.drawSprite(data->spLevelBackground, 0, x, y + 25, kBackgroundScale * s,
                   kBackgroundScale * s);
  if (game.sprites().exists(data->spLevelFinishedGirl))
    gfx.drawSprite(data->spLevelFinishedGirl, 0, x, y + 25, kGirlScale * s, kGirlScale * s);
}
