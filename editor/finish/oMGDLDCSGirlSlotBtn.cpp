/*
 * Switches single fields of a level's finish look on and off, keeping clothes that exclude each
 * other from being on together. Each button holds only a field name, a slot and the id of a level
 * button; the look itself stays in that level button's data and is looked up again for every step
 * and action. The tint therefore follows changes made by other buttons too.
 */
#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"

#include "editor/common/editor_look.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCLevelBtn.hpp"

namespace {

constexpr float kLabelScale = 2.5f;

const LookValue* field(const DressupLook& look, const std::string& name) {
  auto it = look.things.find(name);
  return it == look.things.end() ? nullptr : &it->second;
}

}  // namespace

bool finishFieldSet(const DressupLook& look, const std::string& name) {
  const LookValue* v = field(look, name);
  // The separate face value counts only while the fields hold no face entry; an entry, even one
  // switched off, outranks it.
  if (!v && name == kFinishFaceField && look.face) return *look.face > 0.5;
  if (!v) return false;
  if (const bool* b = std::get_if<bool>(v)) return *b;
  // A whole number counts as set from 1 up; 0 and negatives are unset.
  if (const int* n = std::get_if<int>(v)) return *n > 0.5;
  return false;
}

void setFinishField(DressupLook& look, const std::string& name, bool on) {
  // Switching off stores kNone instead of erasing the entry, so the field stays present in the
  // look.
  look.things[name] = on ? LookValue(true) : LookValue(kNone);
  // The task look's face lives among its fields in the editor (it may be true).
  if (name == kFinishFaceField) look.face.reset();
}

void toggleFinishField(DressupLook& look, const std::string& name, int slot) {
  if (finishFieldSet(look, name)) {
    setFinishField(look, name, false);
    return;
  }
  // Only switching on clears rivals. With top and bottom on, switching on full leaves full alone;
  // switching on top keeps bottom but clears full and dress.
  setFinishField(look, name, true);
  auto clear = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) setFinishField(look, n, false);
  };
  switch (static_cast<BodySlot>(slot)) {
    case BodySlot::top:
    case BodySlot::bottom: clear({"full", "dress"}); break;
    case BodySlot::full: clear({"top", "bottom", "dress"}); break;
    case BodySlot::dress: clear({"top", "bottom", "full"}); break;
    default: break;
  }
}

void oMGDLDCSGirlSlotBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_toggle");
  image_xscale = image_yscale = kScale;
}

DressupLook* oMGDLDCSGirlSlotBtn::look() const {
  auto* button = game().get<oMGDLDCLevelBtn>(dataStruct);
  // Null when the id no longer finds a level button; callers then leave look and tint as they are.
  return button ? &button->data.finishDressup : nullptr;
}

void oMGDLDCSGirlSlotBtn::onStep() {
  oButtonParrent::onStep();
  if (const DressupLook* l = look()) color = finishFieldSet(*l, slotName) ? kEditorGreen : kEditorWhite;
}

void oMGDLDCSGirlSlotBtn::onUserEvent(int n) {
  if (n != kActionEvent || !editorSelectedRecord(game())) return;
  if (DressupLook* l = look()) toggleFinishField(*l, slotName, slot);
}

void oMGDLDCSGirlSlotBtn::onDraw() {
  Game& gm = game();
  gm.graphics().drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0,
                           static_cast<engine::Colour>(color), image_alpha);
  drawEditorText(gm, x, y, slotName, kLabelScale * image_xscale, engine::HAlign::Centre,
                 engine::VAlign::Middle, editorLabelInk(color));
}
