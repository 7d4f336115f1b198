#pragma once
// Hearts drifting behind the main menu (and behind the shop's gift): a skeleton playing its
// default animation over and over.
#include "frame/core/game.hpp"
#include "frame/sprites/skeletal_look.hpp"

inline constexpr const char* kMenuHeartsFile = "sprites/menu/skeleton.json";
inline constexpr const char* kMenuHeartsCache = "spMenuHeartsAnm";

class oMenuHeartsAnimation : public GameObject {
public:
  const char* objectName() const override { return "oMenuHeartsAnimation"; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  // The playing skeleton; nullptr when the loader gave no skeleton.
  engine::SkeletonInstance* skeleton() { return look_.skeleton(); }

private:
  SkeletalLook look_;
};
