/*
 * Works in two stages: onDraw composes the uncut picture in surface_, stamping one pre-drawn edge
 * at the four edgePlaces, then cutOutTexture turns it into cut_. Later frames only draw cut_ while
 * cutKey_ still matches. The edge box measured in onCreate sizes the edge surface and anchors each
 * turned copy.
 */
#include "levels/task/oDrpTaskCloudBorder.hpp"

#include <cmath>

#include "dressup/level/oDrpData.hpp"
#include "levels/task/oDrpTaskCloudTexture.hpp"
#include "levels/task/shCutOutTexture.hpp"
#include "levels/task/task_drawing.hpp"

void oDrpTaskCloudBorder::onCreate() {
  edge_ = loadSkeletonLook(game(), kTaskCloudEdgeFile, "spLeftCloud");
  // Measured at the scale onDraw uses for the edge. If the skeleton did not load, the box stays
  // empty and the edge pass is skipped.
  if (edge_) edgeBox_ = edge_->bounds(kEdgeScale, kEdgeScale);
}

std::array<oDrpTaskCloudBorder::EdgePlace, 4> oDrpTaskCloudBorder::edgePlaces() const {
  const Globals& gl = g();
  const engine::RoomDef& room = game().roomDef(game().room());
  const float midX = room.width / 2.0f, midY = room.height / 2.0f;
  return {{{-30, midY, 0},
           {midX, gl.view_y - 30, 90},
           {gl.display_w + 30, midY, 180},
           {midX, gl.view_y + gl.display_h - 30, 270}}};
}

void oDrpTaskCloudBorder::onDraw() {
  const oDrpTaskCloudTexture* mask = game().first<oDrpTaskCloudTexture>();
  engine::Graphics& gfx = game().graphics();
  engine::Renderer& renderer = gfx.renderer();
  if (!mask || mask->cutTexture == engine::kNoTexture || !gfx.surfaceExists(mask->cutTexture))
    return;
  const Globals& gl = g();
  const int w = static_cast<int>(std::lround(gl.display_w));
  const int h = static_cast<int>(std::lround(gl.display_h));
  const oDrpData* data = game().first<oDrpData>();
  // Without a data object the key holds kNoSprite, so a real background turning up later changes
  // the key and forces a rebuild.
  const CutKey key{mask->contentVersion(), mask->cutTexture,
                   data ? data->spLevelBackground : engine::kNoSprite, w, h};
  if (cutKey_ == key && cut_ != engine::kNoTexture &&
      renderer.textureSize(cut_, nullptr, nullptr)) {
    gfx.drawSurface(cut_, gl.view_x, gl.view_y);
    return;
  }

  surface_ = keptSurface(gfx, surface_, w, h);
  if (edge_ && edgeBox_.w > 0 && edgeBox_.h > 0) {
    // The edge drawn upright once into a surface of its own, which is then turned.
    const int ew = static_cast<int>(std::ceil(edgeBox_.w));
    const int eh = static_cast<int>(std::ceil(edgeBox_.h));
    edgeSurface_ = keptSurface(gfx, edgeSurface_, ew, eh);
    if (gfx.setTarget(edgeSurface_)) {
      gfx.clear(engine::c_black, 0);
      engine::SkeletonDrawParams p;
      // Puts the box's corner on pixel (0, 0): a box starting at x = -20 places the skeleton's
      // origin at 20.
      p.x = -edgeBox_.x;
      p.y = -edgeBox_.y;
      p.xscale = p.yscale = kEdgeScale;
      edge_->draw(gfx, p);
      gfx.resetTarget();
    }
  }
  if (!gfx.setTarget(surface_)) return;
  gfx.clear(engine::c_black, 0);
  if (data) gfx.drawSprite(data->spLevelBackground, 0, w / 2.0f, h / 2.0f);
  if (gfx.surfaceExists(edgeSurface_))
    for (const EdgePlace& place : edgePlaces()) drawEdge(place);
  gfx.resetTarget();

  const engine::TextureHandle old = cut_;
  cut_ = cutOutTexture(game(), surface_, mask->cutTexture, old);
  // cutOutTexture may have drawn into the old texture and returned it; destroying it then would
  // lose the new picture.
  if (old != engine::kNoTexture && old != cut_) renderer.destroyTexture(old);
  cutKey_ = key;
  // The key is stored even without a cut-out, but the reuse test also wants cut_, so the next
  // frame rebuilds.
  if (cut_ != engine::kNoTexture)
    gfx.drawSurface(cut_, gl.view_x, gl.view_y);
  else
    shCutOutTexture(game(), surface_, mask->cutTexture, gl.view_x, gl.view_y);
}

void oDrpTaskCloudBorder::drawEdge(const EdgePlace& place) {
  // The edge surface's top-left lies at (-box.x, -box.y) from the skeleton's origin; turned
  // about its top-left it goes where the origin lands on the place.
  const float rad = place.angle * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float ox = -edgeBox_.x, oy = -edgeBox_.y;
  // For a box at (-20, -50) and angle 90, c is about 0 and s is 1, so the corner goes to (place.x
  // - 50, place.y + 20).
  const float x0 = place.x - (ox * c + oy * s);
  const float y0 = place.y - (-ox * s + oy * c);
  game().graphics().drawSurface(edgeSurface_, x0, y0, 1, 1, place.angle);
}

// Reached from the destructor, onDestroy and onRoomEnd; resetting the handles makes a repeated
// call do nothing.
void oDrpTaskCloudBorder::freeSurfaces() {
  engine::Graphics& gfx = game().graphics();
  if (cut_ != engine::kNoTexture) gfx.renderer().destroyTexture(cut_);
  cut_ = engine::kNoTexture;
  cutKey_.reset();
  for (engine::TextureHandle* s : {&surface_, &edgeSurface_}) {
    if (*s != engine::kNoTexture && gfx.surfaceExists(*s)) gfx.freeSurface(*s);
    *s = engine::kNoTexture;
  }
}
