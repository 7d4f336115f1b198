/*
 * Surrounds the inherited gift box with a veil and hearts, and settles the shop's gift tile when
 * the box goes. Both companions are centred on the room and lie deeper than the box, the veil
 * deepest. Their ids are kept so that destroying the box takes them along.
 */
#include "shop/gift/obj_shopPrizeBtn.hpp"

#include "levels/menu/oMenuHeartsAnimation.hpp"
#include "shop/gift/obj_shopPrizeBg.hpp"
#include "shop/gift/obj_shopTimer.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

void obj_shopPrizeBtn::onCreate() {
  Game& gm = game();
  const engine::RoomDef& room = gm.roomDef(gm.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  auto& bg = gm.create<obj_shopPrizeBg>(cx, cy, depth() + 3);
  bg.image_xscale = static_cast<float>(g().display_w);
  bg.image_yscale = static_cast<float>(g().display_h);
  oBg = bg.id();
  oHearts = gm.create<oMenuHeartsAnimation>(cx, cy, depth() + 2).id();
  // The picture, the shift to the right, the ribbon and the glow.
  GiftBox::onCreate();
}

void obj_shopPrizeBtn::onDestroy() {
  Game& gm = game();
  GiftBox::onDestroy();
  for (engine::InstanceId part : {oBg, oHearts})
    if (engine::Instance* i = gm.find(part)) i->destroy();
  // Nothing left to give: "soon" in place of the cooldown, whose file stays.
  auto* manager = gm.first<obj_shopAdsManager>();
  if (!manager) return;
  gm.forEach<obj_shopEntity>([&](obj_shopEntity& tile) {
    if (tile.currentBtnType != static_cast<int>(ShopTileType::gift)) return;
    // A true answer is taken as nothing left to give. The timers are then destroyed directly,
    // because their own endings would unblock the tile again.
    if (!manager->check_have_items()) return;
    tile.isEntityBlocked = true;
    gm.forEach<obj_shopTimer>([](obj_shopTimer& t) { t.destroy(); });
    tile.shopTimer = engine::noone;
    tile.need_soon = true;
  });
}
