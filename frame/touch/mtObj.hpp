#pragma once
// The touchable base: every instance that takes touches derives from it. The touch dispatcher
// obj_mtPool performs the four pointer events on it; nothing else does.
#include "frame/core/game.hpp"

class mtObj : public GameObject {
public:
  const char* objectName() const override { return "mtObj"; }

  // false: the dispatcher skips the instance entirely.
  bool mt_enable = true;
  // The device (0..4) whose touch this instance holds; -1 none.
  int mt_devId_p = -1;
  // Room position of the held touch point (and, for global takers, of the last global event).
  float mt_mouse_x = 0, mt_mouse_y = 0;
  float mt_mouse_xprev = 0, mt_mouse_yprev = 0;
  // While a touch is held: its point is over the instance.
  bool mt_over = false;
  // Also receive the press anywhere and release anywhere of every device.
  bool mt_global = false;
  int mt_globalDevId = -1;

  // A touch began over the instance and it was the frontmost enabled touchable there.
  virtual void onPress() {}
  // The touch it holds ended over it.
  virtual void onReleaseOver() {}
  // The touch it holds ended, wherever it was (after onReleaseOver when both apply); for global
  // takers also every release of any device.
  virtual void onReleaseAnywhere() {}
  // Any touch began (global takers only).
  virtual void onPressAnywhere() {}

  // Whether a room point lies inside the bounding box of the collision mask.
  // Subclasses may narrow or widen where they take touches.
  virtual bool pointOver(float px, float py) const;
  // Moves the pointer fields to a new position, keeping the old one as the previous.
  void setPointer(float px, float py) {
    mt_mouse_xprev = mt_mouse_x;
    mt_mouse_yprev = mt_mouse_y;
    mt_mouse_x = px;
    mt_mouse_y = py;
  }
};
