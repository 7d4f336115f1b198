/*
 * Gives dialogs a shared life cycle: creation arms a timer, the timer puts the locker behind the
 * window, and destruction removes the locker and cross through their stored ids.
 */
#include "frame/dialogs/oDlgParrent.hpp"

#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"

#include <algorithm>

namespace {
// The OK button every text dialog has.
constexpr std::string_view kOkButtonFile = "sprites/dlg/noInet/okBtn.png";
constexpr std::string_view kOkButtonCache = "spDlgNoInetOkBtn";
}  // namespace

void oDlgParrent::onCreate() {
  setDepth(kDepth);
  track_back_key = true;
  alarm[0] = 1;
}

void oDlgParrent::onAlarm(int index) {
  if (index != 0) return;
  // Depth is read here, not at creation, so a depth set in between counts: -1000 puts the locker
  // at -999.
  auto& locker = game().create<obj_screen_locker>(x, y, depth() + 1);
  locker.obj = id();
  locker.ev = 0;
  locker.setDepth(depth() + 1);
  oScreenLocker = locker.id();
}

void oDlgParrent::onUserEvent(int n) {
  if (n == 0) destroy();
}

void oDlgParrent::onDestroy() {
  // The id is still noone if the dialog closes before its alarm, hence the null check.
  if (engine::Instance* i = game().find(oScreenLocker)) i->destroy();
  if (engine::Instance* i = game().find(oCloseBtn)) i->destroy();
}

void oDlgParrent::setFrame(std::string_view cacheName) {
  frameSprite = loadSprite(game(), "sprites/dlg/frame.png", cacheName);
  mask_index = frameSprite;
}

void oDlgParrent::drawFrame() {
  if (frameSprite.valid())
    game().graphics().drawSprite(frameSprite, 0, x, y, kFrameScale, kFrameScale);
}

void oDlgParrent::onDraw() { drawFrame(); }

void oDlgParrent::drawText(engine::SpriteId text, float ty, float above) {
  engine::SpriteStore& store = game().sprites();
  const engine::SpriteInfo* info = store.info(text);
  if (!info) return;
  float below = y + kOkButtonDy;
  if (const engine::SpriteInfo* ok = store.info(loadSprite(game(), kOkButtonFile, kOkButtonCache)))
    below += ok->bboxTop - ok->yorigin;
  const float half = (info->bboxBottom + 1 - info->bboxTop) / 2.0f;
  // The tighter side decides: with half 50, 46 free above and 60 below, room is 46 - 6 = 40 and
  // fit 0.8. Without positive room the scale stays 1.
  const float room = std::min(ty - above, below - ty) - kTextGap;
  const float fit = half > room && room > 0 ? room / half : 1;
  game().graphics().drawSprite(text, 0, x, ty, fit, fit, 0, kTextColour);
}
