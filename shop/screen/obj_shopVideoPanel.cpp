/*
 * Lays out the two offers and draws the title for the current language above them. Creation loads
 * the ribbon; init must follow it to make the tiles, since their places come from the panel's own
 * position. Destruction clears the tiles by type, not by the two ids kept here.
 */
#include "shop/screen/obj_shopVideoPanel.hpp"

#include <string>

#include "frame/sprites/loadSprite.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

void obj_shopVideoPanel::onCreate() {
  spVideoText = loadSprite(game(), std::string(kShopPicturesFolder) + "Ribbon_Shop_" + g().current_mod + ".png",
                           "VideoText");
}

void obj_shopVideoPanel::init() {
  Game& game = this->game();
  // In a room 720 wide this is 180 - 10 = 170, so the tiles stand 170 either side of the panel's
  // centre.
  const float quarter = game.roomDef(game.room()).width / 4.0f - 10;
  // With the panel 200 high, the row lies 100 - 30 = 70 below its centre.
  const float row = y + panelHeight / 2 - 30;
  auto& coins = game.create<obj_shopEntity>(x - quarter, row, depth() - 1);
  entityFirst = coins.id();
  coins.init_video_btn(loadSprite(game, std::string(kShopPicturesFolder) + "Coins_.png", "moneyBg"),
                       static_cast<int>(ShopTileType::coins), static_cast<int>(ShopTileType::coins));
  auto& gift = game.create<obj_shopEntity>(x + quarter, row, depth() - 1);
  entitySecond = gift.id();
  gift.init_video_btn(loadSprite(game, std::string(kShopPicturesFolder) + "Gift_.png", "presentBg"),
                      static_cast<int>(ShopTileType::gift), static_cast<int>(ShopTileType::gift));
}

void obj_shopVideoPanel::onDraw() {
  game().graphics().drawSprite(spVideoText, 0, x, y - panelHeight / 2.4f, 0.8f, 0.8f);
}

void obj_shopVideoPanel::onDestroy() {
  // Every tile of the shop, the sale tiles too; each takes its button along.
  game().forEach<obj_shopEntity>([](obj_shopEntity& tile) { tile.destroy(); });
}
