#pragma once
// The shared background drawn behind every screen; picks its picture at every room start.
#include <string>

#include "frame/core/game.hpp"

class obj_bg : public GameObject {
public:
  static constexpr float kScale = 1.37f;
  const char* objectName() const override { return "obj_bg"; }

  void onCreate() override;
  void onRoomStart() override;
  void onDraw() override;

  // The background picture's name for a room ("" = none).
  static std::string pictureFor(std::string_view roomName);
  // The picture chosen for the current room ("" = none).
  const std::string& pictureName() const { return picture_; }

private:
  engine::SpriteId spriteFor(const std::string& name);
  std::string picture_;
  std::vector<std::pair<std::string, engine::SpriteId>> loaded_;
};
