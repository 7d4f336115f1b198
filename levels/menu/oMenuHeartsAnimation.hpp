#pragma once
// Hearts drifting behind the main menu (and behind the shop's gift): a skeleton playing its
// default animation over and over.
#include <memory>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kMenuHeartsFile = "sprites/menu/skeleton.json";
inline constexpr const char* kMenuHeartsCache = "spMenuHeartsAnm";

class oMenuHeartsAnimation : public GameObject {
public:
  const char* objectName() const override { return "oMenuHeartsAnimation"; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  // The playing skeleton; nullptr when the loader gave no skeleton.
  engine::SkeletonInstance* skeleton() const { return skeleton_.get(); }

private:
  std::unique_ptr<engine::SkeletonInstance> skeleton_;
};
