// The main menu: what its entry builds, in which order, where and when; the room start (current
// level, analytics, music, interstitial); the back key; the room end; the shop's "new" badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/entry/oDrpLevelRedactor.hpp"
#include "engine/data/protected_map.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/sound/snd.hpp"
#include "gates/parental/captcha.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "levels/album/oMenuAlbumBtn.hpp"
#include "levels/collection/oMenuCollectionBar.hpp"
#include "levels/collection/oMenuDrpCollectionBtn.hpp"
#include "levels/menu/oMenuBottomBar.hpp"
#include "levels/menu/oMenuHeartsAnimation.hpp"
#include "levels/menu/oMenuTopBar.hpp"
#include "menu_fixture.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/entry/obj_btnShopNewIcon.hpp"

using namespace menu_test;

namespace {

using testing_support::Placed;
// The room's instances in creation order (the persistent services and the shop button's own
// badge left out); series widgets only as far as the first bar, tile and play button of the
// first series.
std::vector<Placed> placed(TestGame& t) {
  std::vector<Placed> out;
  int bars = 0, tiles = 0, plays = 0;
  t->forEach<engine::Instance>([&](engine::Instance& i) {
    if (i.persistent || dynamic_cast<obj_btnShopNewIcon*>(&i)) return;
    if (dynamic_cast<oMenuSeriaBar*>(&i) && bars++) return;
    if (dynamic_cast<oMenuSeriaBtn*>(&i) && tiles++) return;
    if (dynamic_cast<oMenuSeriaNextLevelBtn*>(&i) && plays++) return;
    out.push_back({i.objectName(), i.x, i.y, i.depth()});
  });
  return out;
}

std::vector<std::string> names(const std::vector<Placed>& list) {
  std::vector<std::string> out;
  for (const Placed& p : list) out.push_back(p.name);
  return out;
}

}  // namespace

// The entry frame by frame on a tall phone-shaped window (the view reaches above and below the
// room): the controller and the parental button on the frame of the change, the build a frame
// later, the first tiles and play buttons one frame after that, the series scroll on the third.
TEST(MenuEntry, CreationOrderPositionsAndDepthsFrameByFrame) {
  MenuWorld w(options(), 1080, 2400);
  Globals& g = w.g();
  ASSERT_LT(g.view_y, -100) << "a view taller than the room";
  const float vx = g.view_x, vy = g.view_y, vw = g.display_w, vh = g.display_h;
  const float cx = 287.5f, cy = 512;
  w.g().isBonusGiven = false;

  w.enter(0);
  std::vector<Placed> frame0 = {{"oMenuController", 0, 0, 0}, {"obj_btnParental", vx + 70, vy + 45, -70}};
  EXPECT_EQ(placed(w.t), frame0);

  w.t.step(1);
  std::vector<Placed> built = frame0;
  for (Placed p : std::vector<Placed>{
           {"oDrpLevelRedactor", vx + 250, vy + 50, -60},
           {"oMenuHeartsAnimation", cx, cy, 0},
           {"oMenuTopBar", cx, vy + 50, -57},
           // The counter stands in from the right edge by half its picture.
           {"obj_CoinInfoPanel", vx + vw - 130, vy + 50, -77},
           {"oMenuBottomBar", cx, vy + vh - 50, -57},
           // The bonus coins fly from the horizontal centre, half the room's width down.
           {"obj_dailyBonus", cx, 575.0f / 2, 0},
           {"oMenuDrpCollectionBtn", vx + vw - 70, vy + vh - 45, -60},
           {"obj_btnShop", vx + vw / 2, vy + vh - 45, -60},
           {"oMenuSeriaBar", cx, vy + 300, -50}})
    built.push_back(p);
  EXPECT_EQ(placed(w.t), built);
  EXPECT_EQ(w.t->count<oMenuSeriaBar>(), 6u);
  EXPECT_EQ(w.t->count<oMenuSeriaBtn>(), 0u);

  w.t.step(1);
  built.push_back({"oMenuSeriaBtn", cx - 270 + 46.5f + 32, vy + 300, -45});
  // The play button of series 0 comes after the five tiles of its bar.
  std::vector<Placed> now = placed(w.t);
  ASSERT_GE(now.size(), built.size() + 1);
  EXPECT_EQ(std::vector<Placed>(now.begin(), now.begin() + built.size()), built);
  EXPECT_EQ(now[built.size()], (Placed{"oMenuSeriaNextLevelBtn", cx + 270 - 30, vy + 300 + 140 - 30, -51}));
  EXPECT_EQ(w.t->count<oMenuSeriaBtn>(), 30u);
  EXPECT_FALSE(w.t->exists<oMenuSeriaScroll>());

  w.t.step(1);
  const auto* scroll = w.t.find<oMenuSeriaScroll>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(names(placed(w.t)).back(), "oMenuSeriaScroll");
  EXPECT_EQ(scroll->depth(), -55);
  EXPECT_FLOAT_EQ(scroll->x, vx);
  EXPECT_FLOAT_EQ(scroll->y, vy + 150);
  EXPECT_FLOAT_EQ(scroll->image_xscale, vw);
  EXPECT_FLOAT_EQ(scroll->image_yscale, vh);
  EXPECT_FLOAT_EQ(scroll->upperScrollLimit, vy + 350);
  EXPECT_FLOAT_EQ(scroll->lowerScrollLimit, vy + vh - 350);

  // Nothing is built again while the menu stays open.
  const std::size_t count = w.t->instanceCount();
  w.t.step(120);
  EXPECT_EQ(w.t->instanceCount(), count);
}

// Which optional elements the build makes: the editor button only on the desktop, the album button
// once the album file exists, the daily bonus while it was not taken in this launch.
TEST(MenuEntry, OptionalElements) {
  struct Case {
    engine::OsType os;
    bool albumFile, bonusGiven;
    bool editor, album, bonus;
  };
  const Case cases[] = {
      {engine::OsType::Desktop, false, false, true, false, true},
      {engine::OsType::Desktop, true, true, true, true, false},
      {engine::OsType::Android, true, false, false, true, true},
      {engine::OsType::Ios, false, true, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.os == engine::OsType::Desktop ? "desktop" : "phone") +
                 (k.albumFile ? ", album file" : "") + (k.bonusGiven ? ", bonus taken" : ""));
    MenuWorld w(options(k.os));
    if (k.albumFile) {
      ASSERT_TRUE(engine::ProtectedMap::save(w.game().files(), "album/photoData.json",
                                             nlohmann::json::object()));
    }
    w.g().isBonusGiven = k.bonusGiven;
    w.enter();
    EXPECT_EQ(w.t->exists<oDrpLevelRedactor>(), k.editor);
    EXPECT_EQ(w.t->exists<oMenuAlbumBtn>(), k.album);
    EXPECT_EQ(w.t->exists<obj_dailyBonus>(), k.bonus);
    for (bool always : {w.t->exists<oMenuHeartsAnimation>(), w.t->exists<oMenuTopBar>(),
                        w.t->exists<oMenuBottomBar>(), w.t->exists<obj_CoinInfoPanel>(),
                        w.t->exists<oMenuDrpCollectionBtn>(), w.t->exists<obj_btnShop>(),
                        w.t->exists<obj_btnParental>()})
      EXPECT_TRUE(always);
  }
}

// The shop button's "new" badge: due while the mark is set, unless the shop has nothing left.
TEST(MenuEntry, ShopBadge) {
  struct Case {
    bool mark;
    nlohmann::json noMoreItems;
    bool badge;
  };
  const Case cases[] = {{true, false, true},  {true, true, false},     {false, false, false},
                        {false, true, false}, {true, nullptr, true},   {true, "true", true}};
  MenuWorld w;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("mark ") + (k.mark ? "on" : "off") + ", no_more_items " + k.noMoreItems.dump());
    w.g().mark_btn_shop = k.mark;
    if (k.noMoreItems.is_null()) w.g().setting.erase("no_more_items");
    else w.g().setting["no_more_items"] = k.noMoreItems;
    w.enter();
    ASSERT_TRUE(w.t->exists<obj_btnShop>());
    EXPECT_EQ(w.t.find<obj_btnShop>()->isHavingNewThings, k.badge);
  }
}

// Each entry resets the current level and reports itself; coming back from a level asks for an
// interstitial, coming back from anywhere else does not.
TEST(MenuRoomStart, CurrentLevelAnalyticsAndInterstitial) {
  struct Case {
    const char* from;
    bool interstitial;
  };
  const Case cases[] = {{"rMgDressupPrize", true}, {"rMgDressupMain", true}, {"rMgDressupTask", true},
                        {"rAlbum", false},         {"rm_shop", false},       {"rm_parental", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.from);
    MenuWorld w(options(engine::OsType::Android));
    auto* ads = w.t.find<mediationIronSource>();
    ASSERT_NE(ads, nullptr);
    w.t->room_goto(w.t->roomId(k.from));
    w.t.step(2);
    ads->int_load = true;
    w.g().levelSeria = 3;
    w.g().levelIndex = 2;
    w.clearEvents();
    w.t->room_goto(w.t->roomId("rm_menu"));
    w.t.step(1);
    EXPECT_EQ(w.g().levelSeria, kNone);
    EXPECT_EQ(w.g().levelIndex, kNone);
    EXPECT_EQ(w.events("main_menu"), std::vector<std::string>{w.menuEvent("enter")});
    EXPECT_EQ(w.t->exists<oInterBackgroundAnimation>(), k.interstitial);
  }
}

// The menu music starts at the entry when music is on and it is not playing; music already playing
// goes on (no second one starts); with music off nothing plays.
TEST(MenuRoomStart, Music) {
  struct Case {
    bool music, playing;
  };
  for (const Case k : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string("music ") + (k.music ? "on" : "off") + (k.playing ? ", playing" : ""));
    MenuWorld w;
    Game& game = w.game();
    const engine::SoundId music = soundAsset(game, menu_snd);
    ASSERT_TRUE(music.valid());
    game.audio().stopSound(music);
    w.g().music = k.music;
    engine::PlayId before = engine::kNoPlay;
    if (k.playing) before = game.audio().play(music, 1, true);
    w.t.step(30);
    w.enter();
    if (k.playing) {
      EXPECT_TRUE(game.audio().isPlaying(before));
      game.audio().stop(before);
      EXPECT_FALSE(game.audio().isSoundPlaying(music)) << "no second one";
    } else {
      EXPECT_EQ(game.audio().isSoundPlaying(music), k.music);
    }
  }
}

// The back key: the collection window closes first and alone; then the exit dialog opens, unless
// the parental gate is up or the parental button is still shrinking from a press.
TEST(MenuBackKey, CollectionWindowThenExitDialog) {
  MenuWorld w;
  w.t->create<oMenuCollectionBar>(287.5f, 512, -90);
  w.t.pressBack();
  EXPECT_FALSE(w.t->exists<oMenuCollectionBar>());
  EXPECT_FALSE(w.t->exists<oDlgExitController>());
  w.t.pressBack();
  ASSERT_TRUE(w.t->exists<oDlgExitController>());
  const auto* dlg = w.t.find<oDlgExitController>();
  EXPECT_FLOAT_EQ(dlg->x, 287.5f);
  EXPECT_FLOAT_EQ(dlg->y, 512);
  // The dialog takes the next back key itself and closes.
  w.t.pressBack();
  EXPECT_FALSE(w.t->exists<oDlgExitController>());

  struct Case {
    const char* what;
    std::function<void(MenuWorld&)> arrange;
  };
  const Case blocked[] = {
      // (the gate would take the key itself: here it leaves it to the menu)
      {"parental gate up",
       [](MenuWorld& m) {
         captcha(m.game(), m.t.find<obj_btnParental>()->id(), 0);
         m.t.step(1);
         ASSERT_TRUE(m.t->exists<obj_captcha>());
         m.t.find<obj_captcha>()->track_back_key = false;
       }},
      {"parental button pressing", [](MenuWorld& m) { m.t.find<obj_btnParental>()->pressAnimation = true; }},
  };
  for (const Case& k : blocked) {
    SCOPED_TRACE(k.what);
    w.enter();
    k.arrange(w);
    w.t.input().setBack(true);
    w.t.step(1);
    w.t.input().setBack(false);
    EXPECT_FALSE(w.t->exists<oDlgExitController>());
  }
}

// Leaving the menu ends its first visit: the language chooser no longer passes straight through.
TEST(MenuRoomEnd, FirstMenuEnterCleared) {
  MenuWorld w;
  w.enter();
  w.g().firstMenuEnter = true;
  w.t.step(5);
  EXPECT_TRUE(w.g().firstMenuEnter);
  w.t->room_goto(w.t->roomId("rAlbum"));
  w.t.step(1);
  EXPECT_FALSE(w.g().firstMenuEnter);
}
