/*
 * Cycles the picture on the menu's shop button and keeps its badge in step with a flag. Two alarms
 * share the work: one begins a round after kCycleFrames, the other fades the icon out, swaps it
 * and fades it back in. The draw event uses the resulting opacity and also makes or destroys the
 * badge, so a change of the flag shows at the next draw.
 */
#include "shop/entry/obj_btnShop.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "shop/entry/obj_btnShopNewIcon.hpp"

namespace {
// Opacities within this of 0 or 1 count as there: ten steps of 0.1 never add an eleventh.
constexpr float kAlphaEpsilon = 1e-4f;
}  // namespace

void obj_btnShop::onCreate() {
  oButtonParrent::onCreate();
  Game& game = this->game();
  sprite_index = loadSprite(game, "sprites/menu/shopBtn/shopBtnBackground.png", "shopBtnBackground");
  image_xscale = image_yscale = 0.8f;
  // Sprites are stored in the order of their names, so that one index fits both arrays; swap_icons
  // counts on it.
  for (std::size_t i = 0; i < spBtnDynamicIconsName.size(); ++i) {
    const std::string& name = spBtnDynamicIconsName[i];
    spBtnDynamicIcons[i] =
        loadSprite(game, "sprites/menu/shopBtnIcons/" + name + ".png", "spBtnDynamicIcon" + name);
  }
  spBtnDynamicIcon = spBtnDynamicIcons[0];
  spBtnIconCoin = loadSprite(game, "sprites/menu/shopBtn/small_coin.png", "shopBtnIconCoin");
  alarm[kCycleAlarm] = 1;
}

void obj_btnShop::swap_icons() {
  // The remainder wraps the index: with three names, 2 is followed by 0.
  curCategoryNameId = (curCategoryNameId + 1) % static_cast<int>(spBtnDynamicIconsName.size());
  spBtnDynamicIcon = spBtnDynamicIcons[static_cast<std::size_t>(curCategoryNameId)];
  isShowingUp = true;
}

// The fade alarm rearms itself until the icon is opaque again, then rests with isShowingUp false,
// so the next round begins by fading out.
void obj_btnShop::onAlarm(int index) {
  if (index == kCycleAlarm) {
    alarm[kCycleAlarm] = kCycleFrames;
    alarm[kChangeAlarm] = 1;
  } else if (index == kChangeAlarm) {
    if (!isShowingUp) {
      curCategoryAlphaVal -= kFadeStep;
      if (curCategoryAlphaVal <= kAlphaEpsilon) {
        curCategoryAlphaVal = 0;
        swap_icons();
      }
      alarm[kChangeAlarm] = 1;
    } else {
      curCategoryAlphaVal += kFadeStep;
      if (curCategoryAlphaVal >= 1 - kAlphaEpsilon) {
        curCategoryAlphaVal = 1;
        isShowingUp = false;
      } else {
        alarm[kChangeAlarm] = 1;
      }
    }
  } else {
    oButtonParrent::onAlarm(index);
  }
}

void obj_btnShop::onStep() {
  oButtonParrent::onStep();
  Game& game = this->game();
  if (game.profile().os == engine::OsType::Desktop && game.input().keyPressed(engine::Key::Insert))
    isHavingNewThings = !isHavingNewThings;
}

void obj_btnShop::onUserEvent(int n) {
  if (n == kActionEvent) game().room_goto(game().roomId("rm_shop"));
}

void obj_btnShop::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale);
  gfx.drawSprite(spBtnDynamicIcon, 0, x, y, 0.6f, 0.6f, 0, engine::c_white, curCategoryAlphaVal);
  // The coin's offset scales with the button: a picture 200 wide at scale 0.8 puts it 24 to the
  // right. Without sprite data no coin is drawn.
  if (const engine::SpriteInfo* info = game.sprites().info(sprite_index)) {
    gfx.drawSprite(spBtnIconCoin, 0, x + 0.15f * info->width * image_xscale,
                   y + 0.15f * info->height * image_yscale, 0.7f, 0.7f);
  }
  // The badge follows isHavingNewThings.
  const bool shown = game.exists(badge);
  if (isHavingNewThings && !shown) {
    const engine::SpriteInfo* info = game.sprites().info(sprite_index);
    const float w = info ? static_cast<float>(info->width) : 0;
    badge = game.create<obj_btnShopNewIcon>(x + w / 3 + 15, y, depth() + 1).id();
  } else if (!isHavingNewThings && shown) {
    if (engine::Instance* b = game.find(badge)) b->destroy();
    badge = engine::noone;
  }
}

void obj_btnShop::onRoomEnd() {
  alarm[kCycleAlarm] = 0;
  alarm[kChangeAlarm] = 0;
}
