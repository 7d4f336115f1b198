/*
 * Keeps a preset's look as data and dresses the skeleton to preview it. dressAs stores the whole
 * look first and then sets skin, attachments and colours slot by slot, so a new field in the look
 * does not reach the preview until it is also applied there.
 */
#include "editor/start/oMGDLDCGirlStart.hpp"

#include <string>

#include "editor/start/start_presets.hpp"

void oMGDLDCGirlStart::onCreate() {
  oGirlParrent::onCreate();
  image_xscale = image_yscale = kScale;
  visible = false;
  startDressup = blankStartLook();
}

void oMGDLDCGirlStart::dressAs(const StartPreset& p, int position) {
  startDressup = startPresetLook(p);
  // Skins are chosen by the face number as text: the first preset, with face 6, asks for skin "6".
  skeleton().setSkin(std::to_string(p.face));
  fnSetAttachments(static_cast<int>(BodySlot::hair), p.hair);
  fnSetAttachments(static_cast<int>(BodySlot::lips), p.lip);
  // The first preset's lashes are stored only: her lashes are the skin's own.
  if (position != 0) fnSetAttachments(static_cast<int>(BodySlot::eyeliner), p.lashes);
  fnSetAttachments(static_cast<int>(BodySlot::eyes), p.eyes);
  // Hair and brows take the hair colour together.
  fnSetAttachmentsColor(static_cast<int>(BodySlot::hair), static_cast<engine::Colour>(p.hairColor));
  fnSetAttachmentsColor(static_cast<int>(BodySlot::lips), static_cast<engine::Colour>(p.lipColor));
  fnSetAttachmentsColor(static_cast<int>(BodySlot::eyeliner),
                        static_cast<engine::Colour>(p.lashesColor));
  fnSetAttachmentsColor(static_cast<int>(BodySlot::eyes), static_cast<engine::Colour>(p.eyesColor));
  // Outfits go in by name, not by number, and one name such as "ss_6" fills both slots.
  fnSetAttachments(static_cast<int>(BodySlot::top), std::string(p.outfit));
  fnSetAttachments(static_cast<int>(BodySlot::bottom), std::string(p.outfit));
}

void oMGDLDCGirlStart::onDraw() { drawSkeletonAt(x, y); }
