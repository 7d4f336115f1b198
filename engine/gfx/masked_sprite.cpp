// Drawing a sprite through a mask: a composite image of the sprite frame with each texel's
// alpha multiplied by the mask's alpha at the same room position, cached while the inputs and
// their relative placement repeat (a list of tiles drawn every frame hits the cache).
#include <algorithm>
#include <cmath>

#include "engine/gfx/graphics.hpp"

namespace engine {

namespace {

constexpr std::size_t kMaskedCacheEntries = 32;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

int frameIndex(float frame, int frames) {
  int f = static_cast<int>(std::floor(frame));
  f %= frames;
  return f < 0 ? f + frames : f;
}

}  // namespace

void Graphics::drawSpriteMasked(const MaskPlacement& mask, SpriteId id, float frame, float x,
                                float y, float xscale, float yscale, float rotation, Colour colour,
                                float alpha) {
  const SpriteInfo* info = sprites_.info(id);
  const SpriteInfo* minfo = sprites_.info(mask.sprite);
  if (!info || !minfo || info->frames <= 0 || minfo->frames <= 0) return;
  const int f = frameIndex(frame, info->frames);
  const int mf = frameIndex(mask.frame, minfo->frames);

  // Entries whose inputs are gone can never be hit again.
  std::erase_if(masked_, [this](const MaskedEntry& e) {
    if (sprites_.exists(e.mask) && sprites_.exists(e.sprite) && sprites_.exists(e.composite))
      return false;
    sprites_.remove(e.composite);
    return true;
  });

  const float dx = mask.x - x, dy = mask.y - y;
  MaskedEntry* hit = nullptr;
  for (MaskedEntry& e : masked_)
    if (e.mask == mask.sprite && e.sprite == id && e.maskFrame == mf && e.frame == f &&
        e.dx == dx && e.dy == dy && e.mxs == mask.xscale && e.mys == mask.yscale &&
        e.mangle == mask.angle && e.xs == xscale && e.ys == yscale && e.angle == rotation) {
      hit = &e;
      break;
    }

  if (!hit) {
    const Image* src = sprites_.frameImage(id, f);
    const Image* msk = sprites_.frameImage(mask.sprite, mf);
    if (!src || !msk) return;
    Image out = *src;
    const float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
    const float mc = std::cos(mask.angle * kDegToRad), ms = std::sin(mask.angle * kDegToRad);
    for (int j = 0; j < out.height; ++j)
      for (int i = 0; i < out.width; ++i) {
        std::uint8_t* p = out.at(i, j);
        if (p[3] == 0) continue;
        // Texel centre -> room offset from the sprite's position (as drawSprite places it).
        const float px = (i + 0.5f - info->xorigin) * xscale;
        const float py = (j + 0.5f - info->yorigin) * yscale;
        const float rx = px * c + py * s - dx;
        const float ry = -px * s + py * c - dy;
        // Room offset from the mask's position -> mask texel (turned back by the mask angle).
        const float lx = rx * mc - ry * ms, ly = rx * ms + ry * mc;
        float a = 0;
        if (mask.xscale != 0 && mask.yscale != 0) {
          const float mu = lx / mask.xscale + minfo->xorigin;
          const float mv = ly / mask.yscale + minfo->yorigin;
          if (mu >= 0 && mv >= 0 && mu < msk->width && mv < msk->height)
            a = msk->at(static_cast<int>(mu), static_cast<int>(mv))[3] / 255.0f;
        }
        p[3] = static_cast<std::uint8_t>(std::lround(p[3] * a));
      }
    if (masked_.size() >= kMaskedCacheEntries) {
      auto oldest = std::min_element(masked_.begin(), masked_.end(),
                                     [](const MaskedEntry& a, const MaskedEntry& b) {
                                       return a.lastUse < b.lastUse;
                                     });
      sprites_.remove(oldest->composite);
      masked_.erase(oldest);
    }
    MaskedEntry e;
    e.mask = mask.sprite;
    e.sprite = id;
    e.maskFrame = mf;
    e.frame = f;
    e.dx = dx, e.dy = dy, e.mxs = mask.xscale, e.mys = mask.yscale, e.mangle = mask.angle;
    e.xs = xscale, e.ys = yscale, e.angle = rotation;
    e.composite = sprites_.fromImages({std::move(out)}, info->xorigin, info->yorigin);
    masked_.push_back(e);
    hit = &masked_.back();
  }
  hit->lastUse = ++maskedUse_;
  drawSprite(hit->composite, 0, x, y, xscale, yscale, rotation, colour, alpha);
}

}  // namespace engine
