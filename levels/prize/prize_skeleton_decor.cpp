#include "levels/prize/prize_skeleton_decor.hpp"

#include <string>

void PrizeSkeletonDecor::loadLook(std::string_view file, std::string_view cacheName,
                                  std::string_view animation) {
  look = look_.load(game(), std::string(kPrizeFolder) + std::string(file), cacheName);
  look_.play(animation);
}

void PrizeSkeletonDecor::onStep() {
  // One end per update; the handler may change the animation or remove the decoration.
  const std::string ended = look_.update();
  if (!ended.empty()) animationEnded(ended);
}
