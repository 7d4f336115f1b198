#include "engine/gfx/graphics.hpp"

#include <cmath>

namespace engine {

namespace {

Vertex vert(float x, float y, Colour c, float alpha, float u = 0, float v = 0) {
  Vertex vx;
  vx.x = x;
  vx.y = y;
  vx.r = colourRed(c) / 255.0f;
  vx.g = colourGreen(c) / 255.0f;
  vx.b = colourBlue(c) / 255.0f;
  vx.a = alpha;
  vx.u = u;
  vx.v = v;
  return vx;
}

}  // namespace

Graphics::Graphics(std::unique_ptr<Renderer> renderer)
    : renderer_(std::move(renderer)), sprites_(*renderer_) {}

Graphics::~Graphics() = default;

void Graphics::drawSprite(SpriteId id, float frame, float x, float y, float xscale, float yscale,
                          float rotation, Colour colour, float alpha) {
  const SpriteInfo* info = sprites_.info(id);
  if (!info || info->frames <= 0) return;
  int f = static_cast<int>(std::floor(frame));
  f %= info->frames;
  if (f < 0) f += info->frames;
  const TextureHandle tex = sprites_.frameTexture(id, f);
  if (tex == kNoTexture) return;

  const float l = -info->xorigin * xscale, r = (info->width - info->xorigin) * xscale;
  const float t = -info->yorigin * yscale, b = (info->height - info->yorigin) * yscale;
  // Counter-clockwise on screen with y pointing down.
  const float rad = rotation * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  auto at = [&](float px, float py, float u, float v) {
    return vert(x + px * c + py * s, y - px * s + py * c, colour, alpha, u, v);
  };
  const Vertex tl = at(l, t, 0, 0), tr = at(r, t, 1, 0), br = at(r, b, 1, 1), bl = at(l, b, 0, 1);
  const Vertex quad[6] = {tl, tr, br, tl, br, bl};
  renderer_->drawTriangles(tex, quad, 6);
}

void Graphics::drawRect(float x1, float y1, float x2, float y2, Colour colour, float alpha) {
  const Vertex a = vert(x1, y1, colour, alpha), b = vert(x2, y1, colour, alpha),
               c = vert(x2, y2, colour, alpha), d = vert(x1, y2, colour, alpha);
  const Vertex quad[6] = {a, b, c, a, c, d};
  renderer_->drawTriangles(kNoTexture, quad, 6);
}

void Graphics::drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                            Colour colour, float alpha) {
  const Vertex tri[3] = {vert(x1, y1, colour, alpha), vert(x2, y2, colour, alpha),
                         vert(x3, y3, colour, alpha)};
  renderer_->drawTriangles(kNoTexture, tri, 3);
}

}  // namespace engine
