#pragma once
// The relay of a purged room change: goes to the purge room, purges there and, one frame
// later, asks for the target room with the effect.
#include "frame/core/game.hpp"

class obj_free_res : public GameObject {
public:
  obj_free_res(engine::RoomId target, int effect) : rmm(target), type(effect) { persistent = true; }
  const char* objectName() const override { return "obj_free_res"; }

  // Changes to the purge room.
  void go();
  void onRoomStart() override;
  void onAlarm(int index) override;

  engine::RoomId rmm;  // target room
  int type;            // effect
};
