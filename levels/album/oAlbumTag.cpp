/*
 * Waits one step after creation so that the photo can fill in the tag's name and number, then
 * loads both pictures and draws them side by side.
 */
#include "levels/album/oAlbumTag.hpp"

#include <algorithm>

#include "frame/sprites/loadSprite.hpp"

void oAlbumTag::onCreate() {
  image_xscale = image_yscale = kScale;
  alarm[0] = 1;
}

void oAlbumTag::onAlarm(int index) {
  if (index != 0) return;
  Game& gm = game();
  spTag = loadSprite(gm, "sprites/tags/" + tagName + "/" + g().current_mod + ".png", "spTag" + tagName);
  // A count beyond the pictures shows the largest one.
  const std::string n = std::to_string(std::clamp(tagNumber, 0, kMaxCountPicture));
  spCount = loadSprite(gm, "sprites/tags/x_" + n + ".png", "spTag" + n);
}

void oAlbumTag::onDraw() {
  engine::SpriteStore& store = game().sprites();
  engine::Graphics& gfx = game().graphics();
  const engine::SpriteInfo* tag = store.info(spTag);
  // The count is placed from the word's width, so without the word picture neither is drawn.
  if (!tag) return;
  // A word 200 wide becomes 120 at scale 0.6, so it is drawn at x + 60 and its count at x + 135.
  const float w = static_cast<float>(tag->width) * kScale;
  gfx.drawSprite(spTag, 0, x + w / 2, y, kScale, kScale);
  if (store.exists(spCount)) gfx.drawSprite(spCount, 0, x + w + 15, y, kCountScale, kCountScale);
}
