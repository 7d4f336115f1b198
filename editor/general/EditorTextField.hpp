#pragma once
// A text field of the general tab (the name and phrase fields). While shown it hears every press
// on the screen: one on the field starts typing into it (it takes the keyboard, whose typing
// buffer starts with the field's text), one anywhere else ends it. Each key press while typing
// takes the typing buffer as the field's text, or with Ctrl and V held the clipboard's text (the
// typing buffer then goes on from it). While typing, the text goes into the selected level's
// record every step.
#include <string>

#include "dressup/level/LevelRecord.hpp"
#include "frame/touch/mtObj.hpp"

class EditorTextField : public mtObj {
public:
  const char* objectName() const override { return "EditorTextField"; }

  std::string text;
  bool active = false;

  // The record's field this one edits.
  virtual std::string& recordText(LevelRecord& record) const = 0;
  virtual const char* label() const = 0;
  // How far left of the position the label stands.
  virtual float labelOffset() const = 0;

  // Typing into the field starts or ends.
  void startTyping();
  void stopTyping();
  // Shows a text (a newly selected level's); while typing, the typing goes on from it.
  void setText(std::string value);

  void onCreate() override;
  void onPressAnywhere() override;
  void onStep() override;
  void onDraw() override;
};
