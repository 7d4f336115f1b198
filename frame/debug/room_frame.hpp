#pragma once
// The plain frame of a room whose screen is not built yet: a clear colour and the room's name.
#include "frame/core/game.hpp"

class RoomFrame : public GameObject {
public:
  explicit RoomFrame(engine::Colour clear = engine::makeColourRgb(250, 232, 245)) : clear_(clear) {}
  ~RoomFrame() override;
  const char* objectName() const override { return "RoomFrame"; }
  void onCreate() override;
  void onDrawBegin() override;
  void onDraw() override;

private:
  engine::Colour clear_;
  engine::FontId font_ = engine::kNoFont;
};

// Places a RoomFrame far behind everything else of the room.
void placeRoomFrame(Game& game);
