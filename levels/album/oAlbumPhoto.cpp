/*
 * Builds and draws one framed album photo in two stages. onCreate sets the scale, loads the heart
 * and arms alarm 0; when that fires, setup() uses the fields filled in by then to make the replay
 * button, the likes number, the title and the tags. onDraw paints from back to front, so the order
 * of its calls decides what covers what, and it skips pictures that do not exist yet.
 */
#include "levels/album/oAlbumPhoto.hpp"

#include <cmath>

#include "frame/sprites/loadSprite.hpp"
#include "levels/album/oAlbumReplayBtn.hpp"
#include "levels/album/oAlbumTag.hpp"

namespace {

// A filled rectangle with corners rounded by radius r.
void drawRoundRect(engine::Graphics& gfx, float x1, float y1, float x2, float y2, float r,
                   engine::Colour c) {
  // The radius is held to half the shorter side, or the strips below would turn inside out: a 40
  // by 10 rectangle with r = 16 gets r = 5.
  r = std::min({r, (x2 - x1) / 2, (y2 - y1) / 2});
  gfx.drawRect(x1 + r, y1, x2 - r, y2, c, 1);
  gfx.drawRect(x1, y1 + r, x1 + r, y2 - r, c, 1);
  gfx.drawRect(x2 - r, y1 + r, x2, y2 - r, c, 1);
  constexpr int kSteps = 8;
  const float cx[4] = {x1 + r, x2 - r, x2 - r, x1 + r}, cy[4] = {y1 + r, y1 + r, y2 - r, y2 - r};
  for (int k = 0; k < 4; ++k) {
    // The quarter circles start at 180, 270, 360 and 450 degrees for k = 0 to 3. With y growing
    // downwards, 180 to 270 degrees is the top-left corner, so the order must match that of cx and
    // cy.
    const float a0 = static_cast<float>(M_PI) / 2 * static_cast<float>(k + 2);
    for (int i = 0; i < kSteps; ++i) {
      const float a = a0 + static_cast<float>(M_PI) / 2 * static_cast<float>(i) / kSteps;
      const float b = a0 + static_cast<float>(M_PI) / 2 * static_cast<float>(i + 1) / kSteps;
      gfx.drawTriangle(cx[k], cy[k], cx[k] + r * std::cos(a), cy[k] + r * std::sin(a),
                       cx[k] + r * std::cos(b), cy[k] + r * std::sin(b), c, 1);
    }
  }
}

// Where tag t of n stands, from the photo's centre.
std::pair<float, float> tagPlace(int t, std::size_t n) {
  switch (t) {
    case 0: return {-160, 275};
    // Three tags leave the second row with one, which goes near the middle (-80); with four it
    // starts at the left like the first row.
    case 1: return {10, 275};
    case 2: return {n == 3 ? -80.0f : -160.0f, 309};
    default: return {10, 309};
  }
}

}  // namespace

float oAlbumPhoto::width() const {
  // Without sprite info the size is 0, so what is placed by it gathers around the photo's centre.
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  return info ? static_cast<float>(info->width) * image_xscale : 0;
}

float oAlbumPhoto::height() const {
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  return info ? static_cast<float>(info->height) * image_yscale : 0;
}

void oAlbumPhoto::onCreate() {
  image_xscale = image_yscale = kScale;
  spHeart = loadSprite(game(), "sprites/miniGames/dressup/prize/heart.png", "spAlbumHeart");
  // The delay gives the creator time to set the level, tags and likes, which setup() reads once.
  alarm[0] = 1;
}

void oAlbumPhoto::onAlarm(int index) {
  if (index == 0) setup();
}

void oAlbumPhoto::setup() {
  Game& gm = game();
  Globals& gl = g();
  const float w = width(), h = height();
  auto& replay = gm.create<oAlbumReplayBtn>(x + w / 2 - 60, y + h / 2 - 120, depth() - 1);
  replay.levelSeria = levelSeria;
  replay.levelIndex = levelIndex;
  replayBtn = replay.id();
  likesText_.set(gm, std::to_string(likes), 30, 6, 70);
  // A switched-off series is not played again.
  const std::string series = std::to_string(levelSeria);
  const auto name = gl.menuSerias_names.find(series);
  // Only a series that has a name but is missing from menuSerias loses the button; one without a
  // name keeps it but gets no title.
  if (name != gl.menuSerias_names.end() && !gl.menuSerias.contains(series)) {
    replay.destroy();
    replayBtn = engine::noone;
  }
  if (name != gl.menuSerias_names.end())
    spTitle = loadSprite(gm, "sprites/menu/serias/text/" + name->second + "/" + gl.current_mod + ".png",
                         "spMenuSeriaText" + name->second + gl.current_mod);
  // Four places for the tags: a level has one to four.
  for (std::size_t t = 0; t < tags.size() && t < 4; ++t) {
    const auto [dx, dy] = tagPlace(static_cast<int>(t), tags.size());
    auto& tag = gm.create<oAlbumTag>(x + dx, y + dy, depth() - 5);
    tag.tagName = tags[t].first;
    tag.tagNumber = tags[t].second;
  }
}

void oAlbumPhoto::onDraw() {
  Game& gm = game();
  engine::Graphics& gfx = gm.graphics();
  engine::SpriteStore& store = gm.sprites();
  const float w = width(), h = height();
  const float left = x - w / 2 - 10, top = y - h / 2 - 10, right = x + w / 2 + 10,
              bottom = y + h / 2 + 10;
  drawRoundRect(gfx, left, top, right, bottom, 16, engine::c_white);
  if (store.exists(sprite_index)) gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale);
  // These bands go over the backdrop's top and bottom edges, so they must follow it and precede
  // the title and the girl.
  gfx.drawRect(left + 5, top + 10, right - 5, top + 50, engine::c_white, 1);
  gfx.drawRect(left + 5, bottom - 70, right - 5, bottom - 10, engine::c_white, 1);
  if (const engine::SpriteInfo* title = store.info(spTitle))
    gfx.drawSprite(spTitle, 0, x - 200 + title->width / 2.0f, y - 300, 1.5f * image_xscale,
                   1.5f * image_yscale);
  if (store.exists(spGirl)) gfx.drawSprite(spGirl, 0, x, y, 1.4f * image_xscale, 1.4f * image_yscale);
  const float hx = x - w / 2 + 60, hy = y + h / 2 - 120;
  if (store.exists(spHeart)) gfx.drawSprite(spHeart, 0, hx, hy, 0.9f, 0.9f);
  if (store.exists(likesText_.id())) gfx.drawSprite(likesText_.id(), 0, hx, hy);
}

void oAlbumPhoto::onDestroy() {
  // The button is looked up by id because setup() may have removed it already.
  if (engine::Instance* replay = game().find(replayBtn)) replay->destroy();
  likesText_.reset();
}
