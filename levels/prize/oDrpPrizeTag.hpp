#pragma once
// One style tag of the level on the prize photo's tag strip: its word picture and the number of
// worn things carrying it ("x2"), hidden until it pops in. Its likes (one per matching thing) go
// to the likes bar as flying hearts up to the target, and straight onto the heart's number
// beyond it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

class oDrpPrizeTag : public GameObject {
public:
  const char* objectName() const override { return "oDrpPrizeTag"; }

  std::string tagName;
  // Worn things carrying the tag (read one frame after creation).
  int tagNumber = 0;
  engine::SpriteId spTag{}, spCount{}, spSparks{};
  float tagWidth = 0;
  int likesToPrize = 0;
  int likesToSuperprize = 0;

  // Counts the tag's likes; it pops in after `delay` frames.
  void fnRunHeartsAnimation(int delay = 1);
  bool poppedIn() const { return popPhase_ == PopPhase::Done; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

private:
  enum class PopPhase { Hidden, Growing, Shrinking, Done };
  void load();
  std::optional<engine::SkeletonInstance> sparks_;
  bool sparksEnded_ = false;
  bool loaded_ = false;
  // Frames at which the pop-in, the flight and the likes beyond the target are due (0: none).
  std::uint64_t popAt_ = 0, heartsAt_ = 0, superAt_ = 0;
  PopPhase popPhase_ = PopPhase::Hidden;
};
