/*
 * Builds a row of hearts shortly after creation, then moves, scales and draws them from the draw
 * event, so their progress is counted in draws. Hearts share one timeline: later ones start at a
 * negative position and stay unseen until it passes 0. The scripts called on arrival may destroy
 * the controller, which is why it checks that it is alive after them.
 */
#include "frame/coins/obj_fly_items_controller.hpp"

#include <algorithm>
#include <cmath>

#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"

void obj_fly_items_controller::onCreate() {
  const engine::RoomDef& room = game().roomDef(game().room());
  const float w = static_cast<float>(room.width), h = static_cast<float>(room.height);
  // Two routes that bulge left and right, at 20% and 80% of the room width. Just the middle point
  // has a radius, so the start and the end stay fixed.
  path_rand_points[0] = {{w / 2, 220, 0}, {w * 0.2f, 550, 100}, {w / 2, h / 2 + 200, 0}};
  path_rand_points[1] = {{w / 2, 220, 0}, {w * 0.8f, 550, 100}, {w / 2, h / 2 + 200, 0}};
  alarm[0] = 10;
}

void obj_fly_items_controller::onAlarm(int index) {
  if (index == 0) init();
}

engine::Path obj_fly_items_controller::makePath(const std::vector<RandPoint>& list) {
  engine::Random& rnd = game().random();
  std::vector<engine::PathPoint> pts;
  for (const RandPoint& p : list) {
    engine::PathPoint q{p.x, p.y};
    if (p.radius > 0) {
      const int r = static_cast<int>(p.radius);
      // Each axis draws its own length and angle, so the offset falls in a square around the
      // point, up to the radius either way, and not in a circle.
      const double lenX = rnd.irandom(r), angX = rnd.irandom(359) * M_PI / 180.0;
      const double lenY = rnd.irandom(r), angY = rnd.irandom(359) * M_PI / 180.0;
      q.x += static_cast<float>(lenX * std::cos(angX));
      q.y += static_cast<float>(-lenY * std::sin(angY));
    }
    pts.push_back(q);
  }
  // An open smooth curve through the points in order.
  return engine::Path(std::move(pts), true, false);
}

void obj_fly_items_controller::init() {
  if (initialised_) return;
  // Ends without calling either script when there is nothing to fly or the picture is absent.
  if (item_count <= 0 || !game().files().exists(item_sprite)) {
    destroy();
    return;
  }
  initialised_ = true;
  const engine::SpriteId sprite = loadSprite(game(), item_sprite, item_sprite_cache);
  const int hearts = static_cast<int>(std::ceil(item_count));
  items.clear();
  for (int i = 0; i < hearts; ++i) {
    Item it;
    it.path = makePath(path_rand_points[static_cast<std::size_t>(game().random().irandom(1))]);
    // Spreads the starts over time_all_drop frames. With the defaults, hearts lie 1/25 * 45/50 =
    // 0.036 apart and gain 0.04 a frame, so they set off about 0.9 frames after one another.
    it.path_pos = -(1.0 / fly_time) * (time_all_drop / item_count) * i;
    it.waiting = it.path_pos < 0;
    it.sprite = sprite;
    it.scale = 0;
    items.push_back(std::move(it));
  }
}

void obj_fly_items_controller::onDraw() {
  if (!initialised_) return;
  const bool halfLast = item_count != std::floor(item_count);
  const engine::InputState& in = game().input();
  const bool showPaths = game().profile().os == engine::OsType::Desktop &&
                         (in.keyDown(engine::Key::LeftShift) || in.keyDown(engine::Key::RightShift));
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item& it = items[i];
    if (it.arrived) continue;
    if (showPaths) {
      for (int s = 0; s <= 64; ++s) {
        const engine::PathPosition p = it.path.at(s / 64.0f);
        game().graphics().drawRect(p.x - 1, p.y - 1, p.x + 1, p.y + 1, engine::makeColourRgb(255, 0, 0), 1);
      }
    }
    if (it.path_pos > 1) {
      it.arrived = true;
      it.path.clear();
      snd(game(), "gm_like");
      // For an item_count of 2.5 there are three hearts, paying 2, 2 and 1, which makes 5 likes.
      const double likes = (halfLast && i + 1 == items.size()) ? 1 : 2;
      if (end_script) end_script(likes);
      if (!alive()) return;
      continue;
    }
    if (it.path_pos > 0) {
      const double before = it.scale;
      // With the defaults a heart grows by 0.2 a frame up to full size, and shrinks again from
      // position 0.8, which leaves five frames to reach 0.
      if (it.path_pos < 1 - scale_speed / fly_time)
        it.scale = std::min(1.0, it.scale + 1 / scale_speed);
      else
        it.scale = std::max(0.0, it.scale - 1 / scale_speed);
      const engine::PathPosition p = it.path.at(static_cast<float>(it.path_pos));
      game().graphics().drawSprite(it.sprite, 0, p.x, p.y, static_cast<float>(before),
                                   static_cast<float>(before), 0, engine::c_white,
                                   static_cast<float>(std::min(1.0, before + 0.4)));
    }
    it.path_pos += 1 / fly_time;
    if (it.waiting && it.path_pos > 0) {
      it.waiting = false;
      snd(game(), start_snd);
    }
  }
  if (std::all_of(items.begin(), items.end(), [](const Item& it) { return it.arrived; })) {
    if (complate_end_script) complate_end_script();
    if (alive()) destroy();
  }
}

void obj_fly_items_controller::onRoomEnd() { destroy(); }
