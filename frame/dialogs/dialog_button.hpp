#pragma once
// A dialog's button: a standard button with its picture, made 5 in front of its dialog.
#include <string_view>

#include "frame/widgets/oButtonParrent.hpp"

class DialogButton : public oButtonParrent {
public:
  const char* objectName() const override { return "DialogButton"; }
  // The dialog the button belongs to.
  engine::InstanceId dialog = engine::noone;

protected:
  void setPicture(std::string_view path, std::string_view cacheName, float scale);
};

// Makes a dialog button of type T at (x, y), 5 in front of the dialog.
template <class T>
T& makeDialogButton(GameObject& dialog, float x, float y) {
  T& b = dialog.game().template create<T>(x, y, dialog.depth() - 5);
  b.dialog = dialog.id();
  return b;
}
