#pragma once
// A slot button of the attachment checker. Its press (a standard press; it acts on the press
// itself) makes it the active slot (green), makes a new value row showing the value last applied
// on its slot, dropping any value not applied, and frames the model girl for the slot: the body
// for clothes, shoes and accessories, the face for face, make-up and hair.
#include <string>

#include "frame/widgets/oButtonParrent.hpp"

class oGirlChangeSlotBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oGirlChangeSlotBtn"; }

  // The action's name ("setAttachments" for every slot button).
  std::string runMethod = "setAttachments";
  int slot = 0;  // BodySlot
  std::string text;
  // The value last applied on its slot.
  int attachmentValue = 0;
  bool active = false;
  int color = 16777215;

  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onDraw() override;

private:
  void setAttachments();
};
