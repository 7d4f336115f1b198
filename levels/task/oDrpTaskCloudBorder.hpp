#pragma once
// The level's background inside the dream cloud: once the cloud's mask exists it shows, every
// frame, the level background centred in a view-sized surface and framed with the cloud edge on
// all four sides, through the mask, at the view's top-left corner. The surface and its cut-out
// are made again only when the mask, the background or the view changed (once the cloud is
// open, every frame shows the same picture).
#include <array>
#include <optional>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kTaskCloudEdgeFile = "sprites/miniGames/dressup/task/cloud/left.json";

class oDrpTaskCloudBorder : public GameObject {
 public:
  static constexpr float kEdgeScale = 0.8f;

  const char* objectName() const override { return "oDrpTaskCloudBorder"; }
  ~oDrpTaskCloudBorder() override { freeSurfaces(); }

  void onCreate() override;
  void onDraw() override;
  void onDestroy() override { freeSurfaces(); }
  void onRoomEnd() override { freeSurfaces(); }

  // The framed background as last drawn (kNoTexture before the mask exists).
  engine::TextureHandle surface() const { return surface_; }
  // Where the cloud edge is drawn in the surface: its origin and its rotation (degrees).
  struct EdgePlace {
    float x, y, angle;
  };
  std::array<EdgePlace, 4> edgePlaces() const;

 private:
  void drawEdge(const EdgePlace& place);
  void freeSurfaces();
  std::optional<engine::SkeletonInstance> edge_;
  engine::TextureHandle surface_ = engine::kNoTexture;
  engine::TextureHandle edgeSurface_ = engine::kNoTexture;  // the edge once, for turning it
  engine::RectF edgeBox_{};
  // The cut-out picture and what it was made from.
  struct CutKey {
    int maskVersion;
    engine::TextureHandle mask;
    engine::SpriteId background;
    int w, h;
    bool operator==(const CutKey&) const = default;
  };
  engine::TextureHandle cut_ = engine::kNoTexture;
  std::optional<CutKey> cutKey_;
};
