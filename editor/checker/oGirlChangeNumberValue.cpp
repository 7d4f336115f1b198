/*
 * Shows a number and, when pressed, sets it as the attachment on all girls in the room. It then
 * looks at the girl held by the checker's tab to see whether the set took effect, logs a line if
 * not, and hands the number back to the slot button that made the row.
 */
#include "editor/checker/oGirlChangeNumberValue.hpp"

#include <string>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/girl/oGirlParrent.hpp"
#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/common/editor_look.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "frame/utils/dlog.hpp"

namespace {

constexpr float kValueScale = 2;
// Lip decorations are given as ids 100 above the image they wear.
constexpr int kLipDecorationId = 100;

// Whether the girl now wears something the set operation of the slot named for the number.
bool wears(oGirlParrent& girl, int slot, const std::string& number) {
  // One match is enough; a number with no named attachments at all gives false.
  for (const auto& [skeletonSlot, attachment] : assets::girlNamedAttachments(slot, number))
    if (girl.skeleton().attachmentName(skeletonSlot) == attachment) return true;
  return false;
}

}  // namespace

void oGirlChangeNumberValue::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = editorSprite(game(), "spr_editor_value");
}

void oGirlChangeNumberValue::onPress() {
  const bool wasDown = down;
  oButtonParrent::onPress();
  if (wasDown) return;
  apply();
}

void oGirlChangeNumberValue::apply() {
  Game& gm = game();
  const bool lipDecoration = slot == static_cast<int>(BodySlot::unpaintedLips);
  // For lip decorations a value of 3 is sent as id 103, while the check and the log below keep the
  // plain 3.
  const int id = lipDecoration ? value + kLipDecorationId : value;
  gm.forEach<oGirlParrent>([&](oGirlParrent& girl) { girl.fnSetAttachments(slot, id); });
  if (auto* tab = gm.first<oMGDLDCCheckAttachmentBtn>())
    if (auto* girl = gm.get<oGirlParrent>(tab->oGirl); girl && !wears(*girl, slot, std::to_string(value))) {
      const auto names = assets::girlNamedAttachments(slot, std::to_string(value));
      dlog(gm, "checkAttachment: the girl has no attachment " +
                   (names.empty() ? std::to_string(value) : names.front().second) + " for slot " +
                   std::to_string(slot) + "; it is left empty");
    }
  // The value is kept even when the girl lacks the attachment; the slot button shows it again when
  // its row is rebuilt.
  if (auto* button = gm.get<oGirlChangeSlotBtn>(owner)) button->attachmentValue = value;
}

void oGirlChangeNumberValue::onDraw() {
  Game& gm = game();
  drawSelf();
  drawEditorText(gm, x, y, std::to_string(value), kValueScale * image_xscale,
                 engine::HAlign::Centre, engine::VAlign::Middle);
}
