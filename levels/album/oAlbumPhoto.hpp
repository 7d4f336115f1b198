#pragma once
// One photo of the album: the level's backdrop in a white frame with the finished girl on it, the
// series title, the likes she earned on a heart, the level's style tags with their counts and a
// replay button (none for a series that is switched off).
#include <string>
#include <utility>
#include <vector>

#include "frame/core/game.hpp"
#include "frame/startup/startup_globals.hpp"
#include "frame/texts/_text_to_sprite.hpp"

class oAlbumPhoto : public GameObject {
public:
  const char* objectName() const override { return "oAlbumPhoto"; }
  static constexpr float kScale = 0.45f;

  // The key number of its album entry.
  int index = 0;
  int levelSeria = kNone;
  int levelIndex = kNone;
  // Tag name -> count, in the entry's order.
  std::vector<std::pair<std::string, int>> tags;
  // The likes of the latest play (the entry's third item).
  int likes = 0;

  // The backdrop is the photo's own sprite.
  engine::SpriteId spGirl{};
  engine::SpriteId spTitle{};
  engine::SpriteId spHeart{};
  engine::InstanceId replayBtn = engine::noone;
  engine::SpriteId likesSprite() const { return likesText_.id(); }

  // The photo picture's size at its scale.
  float width() const;
  float height() const;

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onDestroy() override;

private:
  void setup();
  TextSprite likesText_;
};
