#pragma once
// The next arrow of the dress-up screen: moves the walk one category on, or into photo mode from
// the last category. The first tap after a category was completed for the first time plays a
// star burst and a sound, and the arrow is usable again when the stars end.
#include <optional>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/widgets/oButtonParrent.hpp"

class oDrpMainNextTask : public oButtonParrent {
 public:
  const char* objectName() const override { return "oDrpMainNextTask"; }

  static constexpr float kAboveThingsBar = 225;

  bool clickable = true;
  // The next step is photo mode (set by the walk's arrow state).
  bool goToPhoto = false;
  // The next tap is the first since a category was completed for the first time.
  bool nextCategoryFirstTime = true;
  // 1 when the last tap led to photo mode (it counts in the analytics number).
  int toPhotoEvent = 0;
  bool drawStars = false;

  engine::SpriteId spArrow{}, spStars{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onUserEvent(int n) override;
  void onDraw() override;

  // The stars' animation ("" when the stars could not be loaded).
  std::string_view starsAnimation() const;
  bool starsHeld() const { return stars_ && stars_->held(); }

 private:
  void action();
  void starsEnded();
  std::optional<engine::SkeletonInstance> stars_;
  bool starsEnded_ = false;
};
