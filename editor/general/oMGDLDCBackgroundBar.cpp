/*
 * Builds the picker from the lists of the background field and takes it down again on the close
 * event. The event reaches it from a thumbnail or from the screen locker, which is handed this
 * instance and the event number.
 */
#include "editor/general/oMGDLDCBackgroundBar.hpp"

#include <algorithm>

#include "editor/general/oMGDLDCBackground.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"

namespace {
constexpr int kThumbnailDepth = -65, kPerRow = 10;
constexpr float kThumbnailScale = 0.1f;
constexpr float kFirstX = 200, kFirstY = 150, kStepX = 100, kStepY = 200;
}  // namespace

void oMGDLDCBackgroundBar::onCreate() {
  Game& gm = game();
  // Made before the field is looked for, so even a picker without thumbnails has a locker to close
  // it.
  auto& locker = gm.create<obj_screen_locker>(g().view_x, g().view_y, depth());
  locker.setDepth(depth() + 1);  // right behind the picker, whatever else is in front
  locker.obj = id();
  locker.ev = kCloseEvent;
  const oMGDLDCBackground* field = gm.first<oMGDLDCBackground>();
  if (!field) return;
  const std::size_t n = std::min<std::size_t>(field->backgroundsNames.size(), kMaxThumbnails);
  for (std::size_t k = 0; k < n; ++k) {
    // Thumbnail 23 goes to row 2, column 3: x = 200 + 100 * 3 = 500, y = 150 + 200 * 2 = 550.
    const auto row = static_cast<float>(k / kPerRow), column = static_cast<float>(k % kPerRow);
    auto& thumb = gm.create<oMGDLDCBackgroundBtn>(kFirstX + kStepX * column,
                                                  kFirstY + kStepY * row, kThumbnailDepth);
    thumb.name = field->backgroundsNames[k];
    thumb.picker = id();
    if (k < field->backgroundsSprites.size()) thumb.sprite_index = field->backgroundsSprites[k];
    thumb.image_xscale = thumb.image_yscale = kThumbnailScale;
  }
}

void oMGDLDCBackgroundBar::onUserEvent(int n) {
  if (n != kCloseEvent) return;
  Game& gm = game();
  gm.forEach<oMGDLDCBackgroundBtn>([](oMGDLDCBackgroundBtn& b) { b.destroy(); });
  // Every screen locker in the game goes, not just the one created above.
  gm.forEach<obj_screen_locker>([](obj_screen_locker& l) { l.destroy(); });
  destroy();
}
