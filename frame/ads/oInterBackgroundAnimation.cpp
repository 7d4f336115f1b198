#include "frame/ads/oInterBackgroundAnimation.hpp"

#include "frame/ads/mediationIronSource.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "shop/screen/obj_shopController.hpp"

std::string_view oInterBackgroundAnimation::animation() const {
  return skeleton_ ? skeleton_->animation() : std::string_view();
}

bool oInterBackgroundAnimation::play(std::string_view name) {
  return skeleton_ && skeleton_->play(name);
}

void oInterBackgroundAnimation::onCreate() {
  Game& game = this->game();
  look = loadSprite(game, kCurtainFile, kCurtainCacheName);
  if (auto data = skeletonOfSprite(game, look)) {
    skeleton_ = std::make_unique<engine::SkeletonInstance>(std::move(data));
    skeleton_->setEndHandler([this](std::string_view name) { ended_.emplace_back(name); });
  }
  image_xscale = image_yscale = kScale;
  const bool opening = play("open");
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
  if (!skeleton_) return;
  ended_.clear();
  skeleton_->update(1);
  // Only the first end counts: it may switch to the next animation.
  if (!ended_.empty()) animationEnded(ended_.front());
}

void oInterBackgroundAnimation::animationEnded(std::string_view name) {
  if (name == "open") {
    play("idle_open");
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
    if (!play("close")) animationEnded("close");
  }
}

void oInterBackgroundAnimation::onDraw() {
  if (!skeleton_) return;
  engine::SkeletonDrawParams p;
  p.x = x;
  p.y = y;
  p.xscale = image_xscale;
  p.yscale = image_yscale;
  p.alpha = image_alpha;
  skeleton_->draw(game().graphics(), p);
}

void oInterBackgroundAnimation::onDestroy() {
  Game& game = this->game();
  if (engine::Instance* locker = game.find(screenLocker)) locker->destroy();
  game.audio().resumeAll();
  auto* service = game.first<mediationIronSource>();
  if (service && !game.exists<obj_shopController>()) service->fnShowBanner();
  if (service) service->try_show_banner();
}

void oInterBackgroundAnimation::onRoomEnd() {
  if (engine::Instance* locker = game().find(screenLocker)) locker->destroy();
}
