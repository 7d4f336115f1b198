/*
 * Sets up a flying-items controller whose paths run from the given point to the likes bar.
 */
#include "levels/prize/fly_likes.hpp"

#include "frame/coins/obj_fly_items_controller.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"

namespace {
constexpr int kHeartsDepth = -100;
}  // namespace

void flyLikesToBar(Game& game, float x, float y, int likes, std::function<void(int)> onLand) {
  const oDrpPrizeLikesBar* bar = game.first<oDrpPrizeLikesBar>();
  if (!bar || likes <= 0) return;
  auto& hearts = game.create<obj_fly_items_controller>(x, y, kHeartsDepth);
  // The half is kept: 5 likes make 2.5 hearts and a total drop time of 5 frames.
  hearts.item_count = likes / 2.0;
  hearts.time_all_drop = 2 * hearts.item_count;
  for (auto& list : hearts.path_rand_points) {
    // Fixes only the two ends of each path.
    list.front() = {x, y, 0};
    list.back() = {bar->x, bar->y, 0};
  }
  hearts.end_script = [onLand = std::move(onLand)](double value) {
    if (onLand) onLand(static_cast<int>(value));
  };
}
