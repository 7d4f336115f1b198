#include "gates/parental/oPcSocialNetworkBtn.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "gates/parental/outward_links.hpp"

namespace {
constexpr int kPictureAlarm = 1;
}  // namespace

void oPcSocialNetworkBtn::onCreate() {
  oButtonParrent::onCreate();
  // The panel names the network after creating the button: the picture comes a frame later.
  alarm[kPictureAlarm] = 1;
}

void oPcSocialNetworkBtn::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index == kPictureAlarm)
    sprite_index =
        loadSprite(game(), "sprites/parental/" + spriteName + ".png", "spPk" + spriteName);
}

void oPcSocialNetworkBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  // The network's own page opens without a network check.
  send_event(game(), "settings", "social_media", g().run_count);
  openOutwardLink(game(), link);
}
