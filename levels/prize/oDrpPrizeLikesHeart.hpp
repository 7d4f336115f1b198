#pragma once
// The likes heart on the prize photo: counts up the likes it is given, pulsing at every count
// step, and sends the part below the target flying into the likes bar (and, later, the part
// beyond it).
#include <cstdint>

#include "frame/core/game.hpp"

class oDrpPrizeLikesHeart : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeLikesHeart"; }

  static constexpr float kStartScale = 0.8f;
  static constexpr float kAnimScale = 0.85f;

  // The number shown, and the number the count runs to.
  int likesNumberDraw = 0;
  int generalLikes = 0;
  // The two parts of the last amount given: up to the target, and beyond it.
  int likesToPrize = 0;
  int likesToSuperprize = 0;
  // The photo's scale, given by the photo; the pulse factor.
  float baseScale = 1;
  float currentScale = kStartScale;

  // Adds `amount` likes: counted on the heart, flown to the likes bar.
  void fnRunHeartsAnimation(int amount);

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

private:
  // Frames at which the next count step and the two flights are due (0: none). Kept as frame
  // numbers rather than timers, so that "from the next frame" holds whoever asks, and when.
  std::uint64_t countAt_ = 0, prizeHeartsAt_ = 0, superHeartsAt_ = 0;
};
