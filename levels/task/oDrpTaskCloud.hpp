#pragma once
// The dream cloud's outline, in front of the framed background: it opens once (with its sound)
// and stays open, drawn at the view's centre.
#include <optional>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kTaskCloudFile =
    "sprites/miniGames/dressup/task/cloud/dream_cloud.json";

class oDrpTaskCloud : public GameObject {
 public:
  const char* objectName() const override { return "oDrpTaskCloud"; }
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  engine::SkeletonInstance* skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }

 private:
  std::optional<engine::SkeletonInstance> skeleton_;
};
