// The draw log of the renderer backends.
#include <algorithm>

#include "engine/gfx/renderer.hpp"

namespace engine {

void Renderer::logTriangles(TextureHandle target, TextureHandle tex, BlendMode blend,
                            const Vertex* v, int count) {
  if (!drawLog_) return;
  DrawRecord r;
  r.kind = DrawRecord::Kind::Triangles;
  r.target = target;
  r.texture = tex;
  r.blend = blend;
  r.vertices = count;
  // With no vertices, alpha and bounds stay as the record was created. Otherwise alpha comes from
  // the first vertex alone, while the bounds span them all: (2,3), (10,3), (2,9) give x 2, y 3,
  // width 8, height 6.
  if (count > 0 && v) {
    r.alpha = v[0].a;
    float x1 = v[0].x, y1 = v[0].y, x2 = v[0].x, y2 = v[0].y;
    for (int i = 1; i < count; ++i) {
      x1 = std::min(x1, v[i].x), y1 = std::min(y1, v[i].y);
      x2 = std::max(x2, v[i].x), y2 = std::max(y2, v[i].y);
    }
    r.bounds = {x1, y1, x2 - x1, y2 - y1};
  }
  drawLog_->push_back(r);
}

}  // namespace engine
