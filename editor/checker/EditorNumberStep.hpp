#pragma once
// The checker's minus and plus: a press of the first mouse button or a touch (a standard press,
// acting on the press itself) moves the value field's number by one; a press of the second
// mouse button moves it by ten at once, without press animation, click or press lock. Neither
// changes the girl. Hidden, they take no presses of either button.
#include "frame/widgets/oButtonParrent.hpp"

class EditorNumberStep : public oButtonParrent {
public:
  const char* objectName() const override { return "EditorNumberStep"; }

  static constexpr int kStep = 1, kSecondButtonStep = 10;

  void onCreate() override;
  void onPress() override;
  bool takesSecondButton() const override { return true; }
  void onSecondPress() override;

protected:
  // -1 for the minus, +1 for the plus.
  virtual int sign() const = 0;
  virtual const char* spriteName() const = 0;

private:
  void change(int by);
};
