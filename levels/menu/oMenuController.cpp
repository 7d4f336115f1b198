/*
 * Runs the menu on a chain of alarms: creation arms the build and the pulse, and the build arms
 * the scroll. The rows made by the build create their tiles and play buttons a frame later, and
 * the scroll comes after them. Bars and tiles find this object in the room and read the level
 * records through its pointer.
 */
#include "levels/menu/oMenuController.hpp"

#include "editor/entry/oDrpLevelRedactor.hpp"
#include "frame/ads/mediation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/sound/snd.hpp"
#include "frame/view/setup_view.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "levels/album/oMenuAlbumBtn.hpp"
#include "levels/collection/oMenuCollectionBar.hpp"
#include "levels/collection/oMenuDrpCollectionBtn.hpp"
#include "levels/menu/oMenuBottomBar.hpp"
#include "levels/menu/oMenuHeartsAnimation.hpp"
#include "levels/menu/oMenuSeriaBar.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"
#include "levels/menu/oMenuSeriaScroll.hpp"
#include "levels/menu/oMenuTopBar.hpp"
#include "levels/menu/sale_period.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/entry/obj_btnShop.hpp"

namespace {

constexpr const char* kAlbumFile = "album/photoData.json";

// Centre of the room, not of the view; the widgets at the screen's edges are placed from view_x
// and view_y instead.
float roomCentreX(Game& game) { return game.roomDef(game.room()).width / 2.0f; }
float roomCentreY(Game& game) { return game.roomDef(game.room()).height / 2.0f; }

}  // namespace

void menuRoomCreation(Game& game) {
  setup_view(game);
  game.create<obj_btnParental>(0, 0, -70);
}

void oMenuController::onCreate() {
  // Points into the globals and copies nothing, so a change to levelsData shows through it.
  levels = &g().levelsData;
  track_back_key = true;
  // Has to run before the build, which reads the mark_btn_shop flag this step may set.
  menuSalePeriod(game());
  alarm[kBuildAlarm] = kBuildFrames;
  alarm[kPulseAlarm] = kPulseFrames;
}

void oMenuController::onRoomStart() {
  Game& gm = game();
  Globals& gl = g();
  // No level is chosen while the menu is open; a tile or play button sets both values again before
  // going to the task screen.
  gl.levelSeria = kNone;
  gl.levelIndex = kNone;
  send_event(gm, "main_menu", "enter", gl.run_count);
  // Music already playing goes on.
  if (gl.music) {
    // Looked up only to see whether it is playing; an invalid id counts as not playing and starts
    // it.
    const engine::SoundId music = soundAsset(gm, menu_snd);
    if (!music.valid() || !gm.audio().isSoundPlaying(music)) snd(gm, menu_snd, true, 1);
  }
  // Back from a level.
  const engine::RoomId pre = gl.room_pre;
  // With no previous room the name tests are skipped, and no interstitial is asked for.
  if (pre != engine::kNoRoom &&
      (pre == gm.roomId("rMgDressupMain") || pre == gm.roomId("rMgDressupPrize") ||
       pre == gm.roomId("rMgDressupTask")))
    if (mediation* ads = gm.first<mediation>()) ads->fnShowInter();
}

void oMenuController::onAlarm(int index) {
  if (index == kBuildAlarm) {
    build();
    // Two frames, because the series bars create their tiles and play buttons one frame after the
    // build.
    alarm[kScrollAlarm] = kScrollFrames;
  } else if (index == kScrollAlarm) {
    createScroll();
  } else if (index == kPulseAlarm) {
    scInstancePulseAlternatively(game(), engine::objectType<oMenuSeriaNextLevelBtn>(), 1.15f, 0.02f,
                                 1, {1}, 999);
  }
}

void oMenuController::build() {
  Game& gm = game();
  Globals& gl = g();
  const float cx = roomCentreX(gm), cy = roomCentreY(gm);
  const float vx = gl.view_x, vy = gl.view_y, vw = gl.display_w, vh = gl.display_h;
  if (gm.profile().os == engine::OsType::Desktop)
    gm.create<oDrpLevelRedactor>(vx + 250, vy + 50, -60);
  gm.create<oMenuHeartsAnimation>(cx, cy, 0);
  gm.create<oMenuTopBar>(cx, vy + 50, -57);
  gm.create<obj_CoinInfoPanel>(vx + vw, vy + 50, -77);
  gm.create<oMenuBottomBar>(cx, vy + vh - 50, -57);
  if (!gl.isBonusGiven) offerDailyBonus(gm);
  if (gm.files().exists(kAlbumFile)) gm.create<oMenuAlbumBtn>(vx + 70, vy + vh - 45, -60);
  gm.create<oMenuDrpCollectionBtn>(vx + vw - 70, vy + vh - 45, -60);
  auto& shop = gm.create<obj_btnShop>(vx + vw / 2, vy + vh - 45, -60);
  // Only a stored boolean true means that nothing is left; a missing entry, another type or
  // settings that are not an object leave the mark allowed.
  const auto noMore = gl.setting.is_object() ? gl.setting.find("no_more_items") : gl.setting.end();
  const bool nothingLeft = gl.setting.is_object() && noMore != gl.setting.end() &&
                           noMore->is_boolean() && noMore->get<bool>();
  if (gl.mark_btn_shop && !nothingLeft) shop.isHavingNewThings = true;
  createSeriaBars(gm);
}

void oMenuController::createScroll() {
  Game& gm = game();
  Globals& gl = g();
  auto& scroll = gm.create<oMenuSeriaScroll>(gl.view_x, gl.view_y + 150, -55);
  // The tiles are the scroll's main items; the bars and play buttons are named as its children so
  // that they move along with them.
  scroll.scroll_objects = engine::objectType<oMenuSeriaBtn>();
  scroll.childs = {engine::objectType<oMenuSeriaBar>(),
                   engine::objectType<oMenuSeriaNextLevelBtn>()};
  scroll.setArea(gl.display_w, gl.display_h);
  // Both limits lie 350 inside the view: with view_y 0 and a height of 1280 they are 350 and 930.
  scroll.upperScrollLimit = gl.view_y + 350;
  scroll.lowerScrollLimit = gl.view_y + gl.display_h - 350;
}

// One press does one thing, in this order: an open collection window is closed, an open captcha or
// a parental button still in its press animation swallows the key, and only then does the quit
// question appear.
void oMenuController::onBackKey() {
  Game& gm = game();
  if (oMenuCollectionBar* window = gm.first<oMenuCollectionBar>()) {
    window->destroy();
    return;
  }
  if (gm.exists<obj_captcha>()) return;
  if (const obj_btnParental* parental = gm.first<obj_btnParental>();
      parental && parental->pressAnimation)
    return;
  gm.create<oDlgExitController>(roomCentreX(gm), roomCentreY(gm), 0);
}

void oMenuController::onRoomEnd() { g().firstMenuEnter = false; }
