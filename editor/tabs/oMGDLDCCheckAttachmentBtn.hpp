#pragma once
// The "checkAttachment" tab: a preview bench. The author picks a slot of a model girl, sets a
// number and puts the attachment of that number on the slot (of every girl model in the room).
// It reads and writes no level record and works with or without a selected level, so its button
// is always shown. What it holds (the chosen slot, the value row, the girl's look) stays through
// tab switches for the whole visit of the editor room.
#include "editor/tabs/EditorTabButton.hpp"

class oMGDLDCCheckAttachmentBtn : public EditorTabButton {
public:
  const char* objectName() const override { return "oMGDLDCCheckAttachmentBtn"; }

  // The model girl (none until made, one frame after the tab).
  engine::InstanceId oGirl = engine::noone;

  void onCreate() override;
  // Always shown, a level selected or not.
  bool needsLevel() const override { return false; }
  float labelScale() const override { return 1.8f; }

  // Frames the model girl: the body view (scale 0.7) or the face view (scale 1.4).
  void frameGirl(bool bodyView);

protected:
  void makeWidgets() override;
  void show() override;
  void hide() override;
};
