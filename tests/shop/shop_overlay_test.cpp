// The shop over the dress-up screen: opened from the things bar's shop tile, the screen and the
// girl stand still while the shop runs, and its back button (or the back key) gives the screen
// back in the same room, with what was bought listed and the coins in flight credited.
#include <string>

#include "dressup/screen/oDrpMainController.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"
#include "shop_overlay_fixture.hpp"

using namespace shop_test;

namespace {

// A timer of the dress-up screen: which frame it fired on.
class ScreenTimer : public GameObject {
public:
  const char* objectName() const override { return "ScreenTimer"; }
  void onAlarm(int index) override {
    if (index == 0) firedAt = static_cast<long>(game().frameCount());
  }
  long firedAt = -1;
};

}  // namespace

TEST(ShopOverlay, RoundTrip) {
  struct Case {
    const char* name;
    int ad;
    bool backKey;
  };
  const Case cases[] = {
      {"ads on, back button", 1, false},
      {"ads off, back key", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWorld w({.os = engine::OsType::Android, .ad = c.ad});
    if (c.ad) {
      ASSERT_TRUE(w.t.stepUntil([&] { return w.ext->bannerOnScreen(); }, 20 * engine::kRoomSpeed))
          << "the dress-up screen shows its banner";
    }
    auto& timer = w.t->create<ScreenTimer>(0, 0, 0);
    timer.alarm[0] = 10;
    w.t.step(3);
    w.setCoins(100);

    w.openOverlay();
    EXPECT_TRUE(w.g().isGamePaused);
    EXPECT_EQ(w.t->roomName(), "rMgDressupMain");
    // Frozen: the screen's instances and the girl; running: the services and the shop.
    EXPECT_FALSE(w.girl->active());
    EXPECT_FALSE(w.bar->active());
    EXPECT_FALSE(w.tile->active());
    EXPECT_FALSE(timer.active());
    EXPECT_FALSE(w.t->first<oDrpMainController>());
    EXPECT_TRUE(w.t->first<obj_mtPool>());
    EXPECT_TRUE(w.ads->active());
    EXPECT_FALSE(w.ext->bannerOnScreen()) << "the shop hides the banner";
    const int timerLeft = timer.alarm[0];
    EXPECT_GT(timerLeft, 0);

    // A purchase, and coins still in the air when the shop closes.
    obj_shopEntity& sale = w.saleTile(std::make_shared<SaleSlotRecord>(SaleSlotRecord{0, 3, false, 0}), 0);
    w.tapButton(*w.button(&sale));
    ASSERT_TRUE(sale.isEntityBlocked);
    add_fly_money(w.t.game(), 5, 1, kRoomCx, 600);
    // The buy button's release locks every touchable for a moment.
    ASSERT_TRUE(w.t.stepUntil([&] { return !w.t->first<obj_mtPool>()->lockRunning(); }, 12));
    EXPECT_EQ(timer.alarm[0], timerLeft) << "the screen's timers stand still";
    EXPECT_FALSE(w.bar->shown);
    w.t->audio().stopAll();

    if (c.backKey) {
      w.t.input().setBack(true);
      w.t.step();
      w.t.input().setBack(false);
    } else {
      const obj_shopBtnBack& back = *w.t->first<obj_shopBtnBack>();
      w.t.touchDown(back.x, back.y);
      w.t.step();
      w.t.touchUp();
      ASSERT_TRUE(w.t.stepUntil([&] { return !w.shop(); }, 10));
    }
    EXPECT_FALSE(w.g().isGamePaused);
    EXPECT_EQ(w.shop(), nullptr);
    EXPECT_EQ(w.t->count<obj_shopEntity>(), 0u);
    EXPECT_EQ(w.t->count<obj_shopSalePanel>(), 0u);
    EXPECT_EQ(w.t->count<obj_shopAdsManager>(), 0u);
    EXPECT_EQ(w.t->roomName(), "rMgDressupMain");
    EXPECT_TRUE(w.girl->active());
    EXPECT_TRUE(w.tile->active());
    EXPECT_TRUE(w.t->first<oDrpMainController>());
    EXPECT_TRUE(w.bar->shown) << "the bar is rebuilt from the purchases file";
    EXPECT_TRUE(engine::ProtectedMap::load(w.t->files(), kShopItemsFile)->contains("[0:3]"));
    // The coins in the air are never drawn again: they land on the next step, with their sound.
    w.t->forEach<obj_dprPrizeCoinsFly>([](obj_dprPrizeCoinsFly& coin) { EXPECT_FALSE(coin.visible); });
    const int timerAfterClose = timer.alarm[0];
    w.t.step();
    EXPECT_EQ(w.t->count<obj_dprPrizeCoinsFly>(), 0u);
    EXPECT_EQ(w.g().coins, 85);
    EXPECT_EQ(w.fileCoins(), 85);
    EXPECT_TRUE(w.playing("dh_money"));
    // The screen's timer goes on where it stood.
    EXPECT_LE(timerAfterClose, timerLeft);
    EXPECT_GE(timerAfterClose, timerLeft - 4);
    const long due = static_cast<long>(w.t->frameCount()) + timer.alarm[0];
    w.t.step(timerLeft);
    EXPECT_EQ(timer.firedAt, due);
    // The banner is back 5 frames after the close, only with ads on.
    EXPECT_EQ(w.ext->bannerOnScreen(), c.ad == 1);
  }
}

// The banner's return, frame by frame.
TEST(ShopOverlay, TheBannerComesBackFiveFramesAfterTheClose) {
  OverlayWorld w({.os = engine::OsType::Android});
  ASSERT_TRUE(w.t.stepUntil([&] { return w.ext->bannerOnScreen(); }, 20 * engine::kRoomSpeed));
  w.openOverlay();
  w.t.step(3);
  ASSERT_FALSE(w.ext->bannerOnScreen());
  w.t->first<obj_shopBtnBack>()->event_user(oButtonParrent::kActionEvent);
  for (int f = 1; f <= 5; ++f) {
    w.t.step();
    EXPECT_EQ(w.ext->bannerOnScreen(), f == 5) << "frame " << f;
  }
}

// A room change while the overlay is open (the desktop's restart key, the menu key) leaves no
// pause behind and wakes the girl.
TEST(ShopOverlay, ARoomChangeLeavesNoPause) {
  for (const char* room : {"rMgDressupMain", "rMgDressupTask"}) {
    SCOPED_TRACE(room);
    OverlayWorld w;
    w.openOverlay();
    ASSERT_FALSE(w.girl->active());
    const engine::InstanceId girl = w.girl->id();
    if (std::string(room) == "rMgDressupMain")
      w.t->room_restart();
    else
      w.t->room_goto(w.t->roomId(room));
    w.t.step();
    EXPECT_EQ(w.t->roomName(), room);
    EXPECT_FALSE(w.g().isGamePaused);
    EXPECT_TRUE(w.g().shopFrozen.empty());
    ASSERT_TRUE(w.t->exists(girl)) << "awake, and kept in the dress-up rooms";
    EXPECT_TRUE(w.t->get<oDrpGirl>(girl)->active());
    EXPECT_EQ(w.shop(), nullptr);
  }
}

// The back key closes the overlay only when no dialog lies in front.
TEST(ShopOverlay, ADialogInFrontTakesTheBackKey) {
  OverlayWorld w;
  w.openOverlay();
  w.t->create<oDlgNoRewardController>(kRoomCx, 512, 0);
  w.t.input().setBack(true);
  w.t.step();
  w.t.input().setBack(false);
  w.t.step();
  EXPECT_FALSE(w.t->exists<oDlgNoRewardController>());
  EXPECT_TRUE(w.g().isGamePaused);
  EXPECT_NE(w.shop(), nullptr);
  w.t.input().setBack(true);
  w.t.step();
  w.t.input().setBack(false);
  EXPECT_FALSE(w.g().isGamePaused);
}

// Which touches on the bar's shop tile open the shop.
TEST(ShopGameBtn, TapsThroughTheScroller) {
  struct Case {
    const char* name;
    float tileY;
    float drift;
    bool visible = true;
    bool opens;
  };
  const Case cases[] = {
      {.name = "a tap", .tileY = 740, .drift = 0, .opens = true},
      {.name = "released 9.5 units lower", .tileY = 740, .drift = 9.5f, .opens = true},
      {.name = "released 10 units lower: a scroll", .tileY = 740, .drift = 10, .opens = false},
      {.name = "released 10 units higher: a scroll", .tileY = 740, .drift = -10, .opens = false},
      {.name = "scrolled above the bar's rows", .tileY = kBarTop + 5 - 10, .drift = 0, .opens = false},
      {.name = "its centre on the bar's top edge", .tileY = kBarTop, .drift = 0, .opens = false},
      {.name = "scrolled below the bar's rows", .tileY = kBarBottom, .drift = 0, .opens = false},
      {.name = "an old tile the bar has hidden", .tileY = 740, .drift = 0, .visible = false,
       .opens = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWorld w;
    w.tile->y = c.tileY;
    w.tile->visible = c.visible;
    w.t.step();
    EXPECT_EQ(w.tile->outBar, !(c.tileY > kBarTop && c.tileY < kBarBottom));
    // The touch lands inside the bar, on the part of the tile that shows.
    const float y = std::clamp(c.tileY, kBarTop + 10, kBarBottom - 30);
    w.t->audio().stopAll();
    w.t.touchDown(w.tile->x, y);
    w.t.step();
    w.t.touchMove(w.tile->x, y + c.drift);
    w.t.step();
    w.t.touchUp();
    w.t.step();
    EXPECT_EQ(w.g().isGamePaused, c.opens);
    EXPECT_EQ(w.shop() != nullptr, c.opens);
    EXPECT_EQ(w.playing("fx_click"), c.opens);
  }
}

// The tile shows the icon of the category the bar lists, for every category.
TEST(ShopGameBtn, CategoryIcons) {
  const std::pair<const char*, const char*> cases[] = {
      {"top", "top"},           {"bottom", "bottom"},       {"full", "full"},
      {"dress", "dress"},       {"shoes", "shoes"},         {"brow", "brows"},
      {"lashes", "eyeliner"},   {"lashesShad", "shadows"},  {"eyes", "eyes"},
      {"lip", "lips"},          {"hair", "hairstyle"},      {"print", "print"},
      {"glasses", "glasses"},   {"bezel", "bezel"},         {"earring", "earrings"},
      {"necklace", "necklaces"}, {"bracelet", "bracelet"},
  };
  OverlayWorld w;
  for (const auto& [category, file] : cases) {
    SCOPED_TRACE(category);
    EXPECT_EQ(shopGameBtnIconName(category), file);
    w.tile->init(category);
    EXPECT_EQ(w.tile->spCategoryThing, w.g().spriteCache.at(std::string("ShopBtnIcon") + category));
  }
  EXPECT_FALSE(w.t.logged("sprite load error"));
}
