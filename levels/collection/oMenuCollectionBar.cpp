/*
 * Creation loads the window's picture, works out the scaled size and clip borders, and reports the
 * visit. One frame later a timer builds the locker, the close cross, one bar per row and the
 * scroll. Closing goes through destruction, which takes the parts along and reports the exit.
 */
#include "levels/collection/oMenuCollectionBar.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/collection/oMenuCollectionCloseBtn.hpp"
#include "levels/collection/oMenuCollectionScroll.hpp"

void oMenuCollectionBar::onCreate() {
  Game& gm = game();
  // The back key closes the window before it reaches anything behind it.
  track_back_key = true;
  sprite_index = loadSprite(gm, "sprites/menu/receivedCollectiblesBar.png", "spMenuReceivedCollectiblesBar");
  image_xscale = image_yscale = kScale;
  // Without picture info w and h keep their earlier values, and the borders below follow from
  // those.
  if (const engine::SpriteInfo* info = gm.sprites().info(sprite_index)) {
    w = static_cast<float>(info->width) * kScale;
    h = static_cast<float>(info->height) * kScale;
  }
  leftBorder = x - w / 2;
  // Rows are clipped 10 pixels inside the picture: with y = 400 and h = 600 the borders lie at 110
  // and 690.
  topBorder = y - h / 2 + 10;
  rightBorder = x + w / 2;
  bottomBorder = y + h / 2 - 10;
  send_event(gm, "collection", "enter", g().run_count);
  alarm[kBuildAlarm] = 1;
}

void oMenuCollectionBar::onAlarm(int index) {
  if (index != kBuildAlarm) return;
  Game& gm = game();
  auto& locker = gm.create<obj_screen_locker>(x, y, depth() + 1);
  locker.setDepth(depth() + 1);
  locker.obj = id();
  // Event 0 is the number that onUserEvent answers by destroying the window.
  locker.ev = 0;
  oScreenLocker = locker.id();

  auto& cross = gm.create<oMenuCollectionCloseBtn>(rightBorder - 50, topBorder + 50, depth() - 15);
  cross.window = id();
  oCloseBtn = cross.id();

  for (std::size_t k = 0; k < kRows.size(); ++k) {
    // Rows stand 100 apart, the first 100 below the picture's top edge. Category, scale and window
    // are set here, before the bar's set-up one frame later.
    auto& bar = gm.create<oCollectiblesBar>(x - 20, y - h / 2 + 100 * static_cast<float>(k + 1),
                                            depth() - 5);
    bar.category = static_cast<int>(kRows[k]);
    bar.image_xscale = bar.image_yscale = kScale;
    bar.oBar = id();
  }

  auto& scroll = gm.create<oMenuCollectionScroll>(x - w / 2, y - h / 2, depth() - 5);
  scroll.scroll_objects = engine::objectType<oCollectiblesBar>();
  scroll.setArea(w, h);
  scroll.upperScrollLimit = y - h / 2 + 50;
  scroll.lowerScrollLimit = y + h / 2 - 50;
  scroll.bandX = x + w / 2 - 22;
  scroll.bandY = y - h / 2;
  oScroll = scroll.id();
}

void oMenuCollectionBar::onUserEvent(int n) {
  if (n == 0) destroy();
}

void oMenuCollectionBar::onDestroy() {
  Game& gm = game();
  // The bars' ids are not kept, so they are found by type.
  gm.forEach<oCollectiblesBar>([](oCollectiblesBar& bar) { bar.destroy(); });
  for (engine::InstanceId part : {oScroll, oCloseBtn, oScreenLocker})
    if (engine::Instance* i = gm.find(part)) i->destroy();
  send_event(gm, "collection", "exit", g().run_count);
}
