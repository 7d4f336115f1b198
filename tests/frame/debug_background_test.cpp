// The desktop debug keys (nothing on phones) and the shared background's picture per room.
#include <gtest/gtest.h>

#include "dressup/screen/oDrpMainController.hpp"
#include "engine/data/protected_map.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/debug/obj_persistent_debuger.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusBG.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

// Records the photo-mode fade asked of the dress-up controller.
class ControllerProbe : public oDrpMainController {
public:
  // The base handler is not called, so event 1 is only counted here and the controller's own
  // response to it does not run.
  void onUserEvent(int n) override {
    if (n == 1) ++fades;
  }
  int fades = 0;
};

// Only whole console lines that match exactly are counted. Entering the same room again adds
// another line, which is how a restart shows up although the room's name stays the same.
int roomEntries(TestGame& t, const std::string& room) {
  int n = 0;
  for (const std::string& l : t->console().lines()) n += l == "room: " + room;
  return n;
}

// Six keys on two systems give twelve fresh games, so nothing carries over from one key to the
// next. Every effect is checked for every key: a key that also did another key's work would fail,
// and on Android all the values must stay as they were set up.
TEST(DebugKeys, DesktopOnly) {
  struct Case {
    const char* name;
    engine::Key key;
  };
  using engine::Key;
  const Case cases[] = {{"F1", Key::F1}, {"R", Key::R},   {"U", Key::U},
                        {"Q", Key::Q},   {"F2", Key::F2}, {"F3", Key::F3}};
  for (engine::OsType os : {engine::OsType::Desktop, engine::OsType::Android}) {
    for (const Case& c : cases) {
      const bool desktop = os == engine::OsType::Desktop;
      SCOPED_TRACE(std::string(c.name) + (desktop ? " on the desktop" : " on android"));
      HarnessOptions o;
      o.os = os;
      TestGame t(o);
      // The file has to exist before loadCoins reads it, and both the saved and the loaded amount
      // then start from 20.
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", 20}}));
      t.startAt("rm_langSel");
      t.g().firstMenuEnter = false;  // the language screen stays and shows its rows
      loadCoins(t.game());
      t->create<obj_persistent_debuger>(0, 0, 0);
      auto& probe = t->create<ControllerProbe>(0, 0, 0);
      // The id is kept because R and F3 remove the probe, after which the reference would dangle;
      // looking the id up gives null instead.
      const engine::InstanceId probeId = probe.id();
      // Starts as true so that F2 clearing it can be seen.
      t.g().isBonusGiven = true;
      t.touchDown(40, 300);  // beside the rows
      t.step();

      t.input().tapKey(c.key);
      t.step();
      // The file, the coins, the window and the room entries are read one frame after the key, the
      // room's name only two frames later.
      const int file = engine::ProtectedMap::load(t->files(), kCoinFile)->value("amount", -1);
      const std::size_t coins = t->count<obj_dprPrizeCoinsFly>();
      auto* window = t->first<obj_dailyBonusWindow>();
      const int langEntries = roomEntries(t, "rm_langSel");
      t.step(2);
      const std::string room = t->roomName();

      const std::string key = c.name;
      // F1 and Q are opposites here: F1 takes the amount in memory from 20 to 120 and leaves the
      // file, while Q takes the file from 20 to 30 and memory still reads 20 three frames after
      // the key.
      EXPECT_EQ(t.g().coins, desktop && key == "F1" ? 120 : 20);
      EXPECT_EQ(file, desktop && key == "Q" ? 30 : 20) << "F1 leaves the file alone";
      EXPECT_EQ(langEntries, desktop && key == "R" ? 2 : 1);
      EXPECT_EQ(room, desktop && key == "F3" ? "rm_menu" : "rm_langSel");
      const auto* p = t->get<ControllerProbe>(probeId);
      if (p) {
        EXPECT_EQ(p->fades, desktop && key == "U" ? 1 : 0);
      } else {
        // A probe that vanished under U, or under a key that should do nothing, fails here rather
        // than skipping the fade check unnoticed.
        EXPECT_TRUE(desktop && (key == "R" || key == "F3")) << "only a room change removes it";
      }
      EXPECT_EQ(coins, desktop && key == "Q" ? 10u : 0u);
      if (desktop && key == "F2") {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(t->exists<obj_dailyBonusBG>()) << "the window was built";
        EXPECT_EQ(window->depth(), -75);
        EXPECT_FLOAT_EQ(window->x, 287.5f);
        EXPECT_FLOAT_EQ(window->y, 512);
        const auto* bonus = t->first<obj_dailyBonus>();
        ASSERT_NE(bonus, nullptr);
        EXPECT_FLOAT_EQ(bonus->x, 287.5f) << "the coins start at half the room's width";
        EXPECT_FLOAT_EQ(bonus->y, 287.5f);
        EXPECT_FALSE(t.g().isBonusGiven);
        // No counter in this room: the window makes one at the view's top right.
        ASSERT_EQ(t->count<obj_CoinInfoPanel>(), 1u);
        // Two below the window's -75, and a lower depth draws in front, so the counter stays
        // visible over the window.
        EXPECT_EQ(t->first<obj_CoinInfoPanel>()->depth(), -77);
      } else {
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(t.g().isBonusGiven);
      }
    }
  }
}

// The ten coins are worth 1 each, which matches the 10 that Q adds to the file. They may scatter
// up to 40 pixels from the pointer on each axis; the extra 0.01 allows for float rounding.
TEST(DebugKeys, QSendsTheCoinsFromTheMouse) {
  TestGame t;
  t.startAt("rm_menu");
  t->create<obj_persistent_debuger>(0, 0, 0);
  t.touchDown(100, 700);
  t.step();
  t.input().tapKey(engine::Key::Q);
  t.step();
  ASSERT_EQ(t->count<obj_dprPrizeCoinsFly>(), 10u);
  t->forEach<obj_dprPrizeCoinsFly>([](obj_dprPrizeCoinsFly& c) {
    EXPECT_NEAR(c.xstart, 100, 40.01);
    EXPECT_NEAR(c.ystart, 700, 40.01);
    EXPECT_EQ(c.value, 1);
  });
}

// rm_menu comes first and last, so its picture is also checked on the way back from other rooms.
TEST(SharedBackground, PicturePerRoom) {
  struct Case {
    const char* room;
    const char* picture;
  };
  const Case cases[] = {{"rm_menu", "spBgPurpleWithoutHearts"},
                        {"rMgDressupMain", "spBgDrpMain"},
                        {"rLevelCreateData", ""},
                        {"rm_parental", "spBgPurpleHearts"},
                        {"rm_langSel", "spBgPurpleHearts"},
                        {"rMgDressupPrize", "spBgPurpleHearts"},
                        {"rm_shop", "spBgPurpleHearts"},
                        {"rm_menu", "spBgPurpleWithoutHearts"}};
  TestGame t;
  t.startAt("rm_start");
  t.step(3);
  t.g().firstMenuEnter = false;  // the language screen stays and shows its rows
  // This pointer is used through all the room changes below, so the background must be one
  // instance that outlives its room.
  auto* bg = t->first<obj_bg>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->depth(), 2);
  EXPECT_FLOAT_EQ(bg->x, 287.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Whatever the screen before did to it (the dress-up camera zoom moves and scales it).
    bg->image_xscale = bg->image_yscale = 2.5f;
    // Scale and y are spoiled before each change, so the checks pass only if entering the room
    // sets them again. x is left alone because nothing would restore it.
    bg->y = 40;
    t->room_goto(t->roomId(c.room));
    t.step(2);
    ASSERT_EQ(t->roomName(), c.room);
    EXPECT_EQ(bg->pictureName(), c.picture);
    EXPECT_FLOAT_EQ(bg->image_xscale, 1.37f);
    EXPECT_FLOAT_EQ(bg->image_yscale, 1.37f);
    // The centre follows the height of the room just entered: 1024 would give 512.
    EXPECT_FLOAT_EQ(bg->y, t->roomDef(t->room()).height / 2.0f);
    EXPECT_FLOAT_EQ(bg->x, 287.5f) << "x is set once";
  }
}

}  // namespace
