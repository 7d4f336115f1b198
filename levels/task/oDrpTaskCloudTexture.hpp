#pragma once
// The dream cloud's mask: the cloud shape, opening once like the outline, drawn every frame
// centred into a transparent surface of the application surface's size. It draws nothing on
// screen; the framed background shows through `cutTexture`.
#include <optional>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kTaskCloudMaskFile =
    "sprites/miniGames/dressup/task/cloud/dream_cloud2.json";

class oDrpTaskCloudTexture : public GameObject {
 public:
  const char* objectName() const override { return "oDrpTaskCloudTexture"; }
  ~oDrpTaskCloudTexture() override { freeSurface(); }

  // The mask: this object's surface once drawn (kNoTexture before).
  engine::TextureHandle cutTexture = engine::kNoTexture;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onDestroy() override { freeSurface(); }
  void onRoomEnd() override { freeSurface(); }
  engine::SkeletonInstance* skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }
  // Changes whenever the mask's picture changes (the cloud opening, a new surface).
  int contentVersion() const { return contentVersion_; }

 private:
  void freeSurface();
  std::optional<engine::SkeletonInstance> skeleton_;
  engine::TextureHandle surface_ = engine::kNoTexture;
  int contentVersion_ = 0;
  float drawnTime_ = -1;
  engine::TextureHandle drawnSurface_ = engine::kNoTexture;
};
