#pragma once
// The checker's value field: the number to try on its slot (no bounds). Its press (a standard
// press, acting on the press itself) puts that number on the slot of every girl model in the
// room — the checker's model girl and the start-girl tab's presets too — and makes it the slot
// button's applied value. A number the girl has no attachment for leaves the slot empty and says
// so in one line of the debug console.
#include "frame/widgets/oButtonParrent.hpp"

class oGirlChangeNumberValue : public oButtonParrent {
public:
  const char* objectName() const override { return "oGirlChangeNumberValue"; }

  int value = 0;
  int slot = 0;  // BodySlot
  // The slot button it belongs to.
  engine::InstanceId owner = engine::noone;

  void onCreate() override;
  void onPress() override;
  void onDraw() override;

private:
  void apply();
};
