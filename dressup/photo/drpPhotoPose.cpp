#include "dressup/photo/drpPhotoPose.hpp"

#include <numeric>
#include <utility>
#include <vector>

#include "frame/core/game.hpp"

int drawPhotoPose(Game& game) {
  std::vector<int>& bag = game.globals.drpPhotoPose;
  if (bag.empty()) {
    bag.resize(kPhotoPoses);
    std::iota(bag.begin(), bag.end(), 1);
  }
  // Fisher-Yates over the game's own stream, so a seed repeats the same poses.
  engine::Random& random = game.random();
  for (int i = static_cast<int>(bag.size()) - 1; i > 0; --i)
    std::swap(bag[static_cast<std::size_t>(i)], bag[static_cast<std::size_t>(random.irandom(i))]);
  const int pose = bag.front();
  bag.erase(bag.begin());
  return pose;
}
