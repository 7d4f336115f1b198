#include "shop/screen/obj_shopTopPanel.hpp"

#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"

void obj_shopTopPanel::init() {
  Game& game = this->game();
  const Globals& g = this->g();
  backBtn = game.create<obj_shopBtnBack>(g.view_x + 60, g.view_y + 50, -6).id();
  // At the top right, there before any coin flies to it.
  coin_info = game.create<obj_CoinInfoPanel>(g.view_x + g.display_w, g.view_y + 50, -77).id();
}

void obj_shopTopPanel::onDestroy() {
  for (engine::InstanceId part : {backBtn, coin_info})
    if (engine::Instance* i = game().find(part)) i->destroy();
}
