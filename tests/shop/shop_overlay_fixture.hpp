#pragma once
// The dress-up screen with the things bar's shop tile at the head of the bar, and a scroller that
// hands taps to the tile as the bar's scroller does: a release less than 10 units above or below
// its press goes to the first touchable shop tile under the release point.
#include <cmath>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/touch/spEmty1.hpp"
#include "shop/entry/obj_shopGameBtn.hpp"
#include "shop_fixture.hpp"

namespace shop_test {

class BarScroller : public mtObj {
public:
  const char* objectName() const override { return "BarScroller"; }
  void onCreate() override {
    mask_index = spEmty1(game());
    visible = false;
  }
  void onPress() override { pressY_ = mt_mouse_y; }
  void onReleaseAnywhere() override {
    if (std::abs(mt_mouse_y - pressY_) >= 10) return;
    obj_shopGameBtn* target = nullptr;
    game().forEach<obj_shopGameBtn>([&](obj_shopGameBtn& tile) {
      if (!target && tile.mt_enable && tile.pointOver(mt_mouse_x, mt_mouse_y)) target = &tile;
    });
    if (target) target->event_user(obj_shopGameBtn::kShopEvent);
  }

private:
  float pressY_ = 0;
};

// The bar's rows: (0, 660) to (575, 1000).
inline constexpr float kBarLeft = 0, kBarTop = 660, kBarRight = 575, kBarBottom = 1000;

struct OverlayWorld : ShopWorld {
  explicit OverlayWorld(ShopOptions o = {}) : ShopWorld(o) {
    room_goto_ext(t.game(), "rMgDressupMain", kEffectNone, false);
    t.step();
    girl = &t->create<oDrpGirl>(kRoomCx, 620, -20);
    bar = &t->create<oDrpMainThingBar>(0, 0, -30);
    bar->leftBorder = kBarLeft;
    bar->topBorder = kBarTop;
    bar->rightBorder = kBarRight;
    bar->bottomBorder = kBarBottom;
    tile = &t->create<obj_shopGameBtn>(80, 740, -31);
    tile->init("top");
    auto& s = t->create<BarScroller>(kBarLeft, kBarTop, -40);
    s.image_xscale = kBarRight - kBarLeft;
    s.image_yscale = kBarBottom - kBarTop;
    scroller = &s;
    t.step(15);  // the tile has popped in
  }

  // A touch on the tile through the scroller, released `drift` units lower.
  void touchTile(float drift = 0) {
    t.touchDown(tile->x, tile->y);
    t.step();
    t.touchMove(tile->x, tile->y + drift);
    t.step();
    t.touchUp();
    t.step();
  }
  // Closing the overlay shows the things bar again: it lays itself out at the view's bottom, where
  // a refill would put its new shop tile at the head of the first row. The fixture's tile and
  // scroller follow it there.
  void followBarLayout() {
    ASSERT_TRUE(t.stepUntil([&] { return bar->scroller != engine::noone; }, 60));
    tile->x = bar->firstElementX;
    tile->y = bar->firstElementY;
    scroller->x = bar->leftBorder;
    scroller->y = bar->topBorder;
    scroller->image_xscale = bar->rightBorder - bar->leftBorder;
    scroller->image_yscale = bar->bottomBorder - bar->topBorder;
    t.step();
  }
  void openOverlay() {
    touchTile();
    ASSERT_TRUE(t.stepUntil([&] { return shop() && shop()->built(); }, 10));
  }

  oDrpGirl* girl = nullptr;
  oDrpMainThingBar* bar = nullptr;
  obj_shopGameBtn* tile = nullptr;
  BarScroller* scroller = nullptr;
};

}  // namespace shop_test
