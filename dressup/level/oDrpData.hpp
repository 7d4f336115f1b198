#pragma once
// Stand-in until the real one lands: the current level object, with the fields the girl and the
// dress-up background read and write; it frees the pictures it owns.
#include <string>

#include <nlohmann/json.hpp>

#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"

class oDrpData : public GameObject {
 public:
  const char* objectName() const override { return "oDrpData"; }
  ~oDrpData() override { freePictures(); }
  void onDestroy() override { freePictures(); }

  std::string eventArg1;
  // The level record being played.
  nlohmann::json level = nlohmann::json::object();
  // The level's background picture (origin at its centre).
  engine::SpriteId spLevelBackground{};
  // The dressed girl's screen-size snapshot for the prize screen; none until the photo.
  engine::SpriteId spLevelFinishedGirl{};

 private:
  void freePictures() {
    sprite_delete_safe(game(), spLevelBackground);
    sprite_delete_safe(game(), spLevelFinishedGirl);
    spLevelBackground = spLevelFinishedGirl = engine::kNoSprite;
  }
};
