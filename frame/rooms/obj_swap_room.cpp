#include "frame/rooms/obj_swap_room.hpp"

#include <algorithm>

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/screen_to_sprite.hpp"

void obj_swap_room::onUserEvent(int n) {
  if (n == 0) {
    if (type != kEffectCrossFade) {
      destroy();
      return;
    }
    snapshot = screen_to_sprite(game());
    pos = 0;
    game().graphics().setAutoDrawSurface(false);
  } else if (n == 1) {
    sprite_delete_safe(game(), snapshot);
    destroy();
    game().graphics().setAutoDrawSurface(true);
  }
}

void obj_swap_room::onPostDraw() {
  if (type != kEffectCrossFade) return;
  Game& gm = game();
  engine::Renderer& r = gm.renderer();
  engine::Graphics& gfx = gm.graphics();
  // The view port in the window; the top-left corner of the window in every game room.
  const engine::RectF port = gm.surfaceRectInWindow();
  const engine::View& view = gm.view();
  const engine::RoomDef& room = gm.roomDef(gm.room());
  const float unit = view.w > 0 ? port.w / view.w : 1;
  const float wx = port.x + ((room.width - view.w) / 2 - view.x) * unit;
  const float wy = port.y + ((room.height - view.h) / 2 - view.y) * unit;
  const engine::TextureHandle previous = r.currentTarget();
  r.setTarget(engine::kWindowTarget);
  // The snapshot opaque with blending off, stretched over the view port.
  gfx.setBlendEnabled(false);
  if (const engine::SpriteInfo* info = gm.sprites().info(snapshot); info && info->width > 0)
    gfx.drawSprite(snapshot, 0, wx + port.w / 2, wy + port.h / 2, port.w / info->width,
                   port.h / info->height);
  gfx.setBlendEnabled(true);
  // The new screen over it.
  const float sw = static_cast<float>(r.surfaceWidth()), sh = static_cast<float>(r.surfaceHeight());
  if (sw > 0 && sh > 0)
    gfx.drawSurface(r.surfaceTexture(), wx, wy, port.w / sw, port.h / sh, 0, engine::c_white, pos);
  r.setTarget(previous);
  pos = std::min(pos + anim_sped, 1.0f);
  // Ten steps of a tenth reach the end (allowing for rounding of the tenths).
  if (pos >= 1.0f - 1e-4f) {
    pos = 1;
    event_user(1);
  }
}
