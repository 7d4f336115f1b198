#pragma once
// A style tag under an album photo: the tag's word picture with its count beside it.
#include <string>

#include "frame/core/game.hpp"

class oAlbumTag : public GameObject {
public:
  const char* objectName() const override { return "oAlbumTag"; }
  static constexpr float kScale = 0.6f;
  static constexpr float kCountScale = 0.54f;
  // Count pictures exist for 0 to 10.
  static constexpr int kMaxCountPicture = 10;

  std::string tagName;
  int tagNumber = 0;
  engine::SpriteId spTag{};
  engine::SpriteId spCount{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
};
