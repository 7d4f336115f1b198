#pragma once
// The album screen: one photo per finished level, the newest at the centre and each older one
// below it, in a list dragged up and down; a back button, and a next-game button while some
// playable level is not completed. Built once when the room starts, gone when it ends.
#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"
#include "frame/core/game.hpp"

class oAlbumController : public GameObject {
public:
  const char* objectName() const override { return "oAlbumController"; }
  static constexpr float kPhotoStep = 680;
  static constexpr int kPhotoDepth = -50;
  static constexpr int kPulseAlarm = 0;
  static constexpr int kHintAlarm = 1;
  static constexpr int kPulseDelay = 10 * engine::kRoomSpeed;
  static constexpr int kHintDelay = 20 * engine::kRoomSpeed;

  // The level records and the loaded album map.
  const LevelsData* levels = nullptr;
  nlohmann::json albumPhotoData = nlohmann::json::object();

  void onCreate() override;
  void onAlarm(int index) override;
  void onRoomEnd() override { destroy(); }
  void onDestroy() override;
  void onDraw() override {}

private:
  void makePhotos();
  // The first playable level not completed becomes the current level; false when none.
  bool chooseNextGame();
};
