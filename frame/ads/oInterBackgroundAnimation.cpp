#include "frame/ads/oInterBackgroundAnimation.hpp"

#include <algorithm>
#include <string>

#include "frame/ads/mediationIronSource.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "shop/screen/obj_shopController.hpp"

void oInterBackgroundAnimation::onCreate() {
  Game& game = this->game();
  look = look_.load(game, kCurtainFile, kCurtainCacheName);
  // Drawn for the reference area, the curtain grows with a view that is taller or wider than it,
  // so that it covers the whole screen on every window shape.
  const Globals& gl = g();
  const float grow = std::max({1.0f, gl.display_w / gl.game_width, gl.display_h / gl.game_height});
  image_xscale = image_yscale = kScale * grow;
  const bool opening = look_.play("open");
  auto& locker = game.create<obj_screen_locker>(x, y, depth());
  locker.setDepth(depth() + 1);
  screenLocker = locker.id();
  if (auto* service = game.first<mediationIronSource>()) {
    service->event_user(mediation::kHideBannerEvent);
    service->fnHideBanner();
  }
  alarm[kAudioHoldAlarm] = 1;
  // A look without its animations (the loader's placeholder) has no opening to wait for.
  if (!opening) animationEnded("open");
}

void oInterBackgroundAnimation::onStep() {
  // Only the first end counts: it may switch to the next animation.
  const std::string ended = look_.update();
  if (!ended.empty()) animationEnded(ended);
}

void oInterBackgroundAnimation::animationEnded(std::string_view name) {
  if (name == "open") {
    look_.play("idle_open");
    game().adMediation().showInterstitial("");
    alarm[kFallbackAlarm] = kFallbackFrames;
  } else if (name == "close") {
    alarm[kAudioHoldAlarm] = 0;
    game().audio().resumeAll();
    destroy();
  }
}

void oInterBackgroundAnimation::onAlarm(int index) {
  if (index == kAudioHoldAlarm) {
    game().audio().pauseAll();
    alarm[kAudioHoldAlarm] = 2;
  } else if (index == kFallbackAlarm) {
    alarm[kCloseAlarm] = 1;
  } else if (index == kCloseAlarm) {
    if (!look_.play("close")) animationEnded("close");
  }
}

void oInterBackgroundAnimation::onDraw() { look_.draw(game(), *this); }

void oInterBackgroundAnimation::onDestroy() {
  // 7.
  Game& game = this->game();
  // Looked up by id because onRoomEnd may have destroyed the locker already.
  if (engine::Instance* locker = game.find(screenLocker)) locker->destroy();
  // Repeats the resume done at the end of "close" for an instance destroyed before that point,
  // whose sounds would otherwise stay paused.
  game.audio().resumeAll();
  auto* service = game.first<mediationIronSource>();
  if (service && !game.exists<obj_shopController>()) service->fnShowBanner();
  if (service) service->try_show_banner();
}

void oInterBackgroundAnimation::onRoomEnd() {
  if (engine::Instance* locker = game().find(screenLocker)) locker->destroy();
  // The curtain ends with its room, at whatever point of its opening or closing: the sounds it
  // held come back, as when it closes, rather than staying paused until some later advert.
  game().audio().resumeAll();
}
