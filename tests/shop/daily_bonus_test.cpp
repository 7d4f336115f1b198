// The daily bonus as the player meets it: the main menu of a launch opens its window on a new day
// (the new-day test over the saved date), the window and its parts, the take by each way (paid
// once a run, from where the menu put the bonus), the saved date across launches; and on the very
// first launch the prize screen after the first level, which offers it instead and waits for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/data/protected_map.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/settings/get_setting.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/menu/oMenuController.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "levels/prize_fixture.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusBG.hpp"
#include "shop/bonus/obj_dailyBonusGetBtn.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "bonus_fixture.hpp"
#include "support/harness.hpp"

namespace {

using namespace bonus_test;

int fileAmount(TestGame& t) {
  auto m = engine::ProtectedMap::load(t->files(), kCoinFile);
  return m ? m->value("amount", -1) : -1;
}

// An open window counts 4: itself, the backdrop and two buttons. Anything from 1 to 3 means that
// the parts did not come or go together.
std::size_t windowParts(TestGame& t) {
  return t->count<obj_dailyBonusWindow>() + t->count<obj_dailyBonusBG>() +
         t->count<obj_dailyBonusGetBtn>();
}

// Counts whole lines equal to the text, so a longer line that merely contains it adds nothing.
int consoleCount(TestGame& t, const std::string& line) {
  int n = 0;
  for (const std::string& l : t->console().lines()) n += l == line;
  return n;
}

// The flying coins just after a take: ten of 1 and ten of 5, each starting within 40 units of
// the point given.
void expectCoinsFrom(TestGame& t, float x, float y) {
  int ones = 0, fives = 0;
  t->forEach<obj_dprPrizeCoinsFly>([&](obj_dprPrizeCoinsFly& coin) {
    ones += coin.value == 1;
    fives += coin.value == 5;
    EXPECT_LE(std::abs(coin.xstart - x), 40.0f);
    EXPECT_LE(std::abs(coin.ystart - y), 40.0f);
  });
  EXPECT_EQ(ones, 10);
  EXPECT_EQ(fives, 10);
}

TEST(DailyBonus, TheMenuOffersItOnANewDay) {
  struct Case {
    const char* name;
    int run;
    std::optional<nlohmann::json> saved;  // the date file's map
    const char* rawFile;                  // or a file that is not a date map at all
    Date today;
    bool opens;
  };
  const Case cases[] = {
      {"first launch, no file", 1, std::nullopt, nullptr, kJune15, false},
      {"first launch, an old date", 1, dateMap({2025, 1, 1}), nullptr, kJune15, false},
      {"31 December -> 1 January", 2, dateMap({2025, 12, 31}), nullptr, {2026, 1, 1}, true},
      {"15 March -> 2 April", 3, dateMap({2026, 3, 15}), nullptr, {2026, 4, 2}, true},
      {"same day", 2, dateMap(kJune15), nullptr, kJune15, false},
      {"clock back 10 May -> 11 April: the day rule", 2, dateMap({2026, 5, 10}), nullptr,
       {2026, 4, 11}, true},
      {"clock back 10 May -> 9 April", 2, dateMap({2026, 5, 10}), nullptr, {2026, 4, 9}, false},
      {"no file", 2, std::nullopt, nullptr, kJune15, true},
      {"a damaged file", 2, std::nullopt, "EKVM1 12 0000\nnot a date", kJune15, true},
      {"a file without \"month\"", 2, nlohmann::json{{"day", 15}, {"year", 2026}}, nullptr,
       kJune15, true},
      {"a \"year\" that is not a number", 2,
       nlohmann::json{{"day", 15}, {"month", 6}, {"year", "2026"}}, nullptr, kJune15, true},
      {"no \"day\": the day rule is skipped", 2, nlohmann::json{{"month", 6}, {"year", 2026}},
       nullptr, kJune15, false},
      {"no \"day\", an earlier month", 2, nlohmann::json{{"month", 5}, {"year", 2026}}, nullptr,
       kJune15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t(onDay(c.today));
    if (c.saved) {
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kBonusDateFile, *c.saved));
    }
    if (c.rawFile) {
      ASSERT_TRUE(t->files().writeText(kBonusDateFile, c.rawFile));
    }
    launchToMenu(t, c.run);
    // The menu made one bonus object, idle or not, at the room's horizontal centre and half the
    // room's width down.
    ASSERT_EQ(t->count<obj_dailyBonus>(), 1u);
    const obj_dailyBonus& bonus = *t->first<obj_dailyBonus>();
    EXPECT_FLOAT_EQ(bonus.x, 287.5f);
    EXPECT_FLOAT_EQ(bonus.y, 287.5f);
    EXPECT_EQ(bonus.depth(), 0);
    EXPECT_FALSE(bonus.visible);
    EXPECT_TRUE(t.logged("Here"));
    EXPECT_EQ(t.logged("is New Day"), c.opens);
    EXPECT_EQ(t->count<obj_dailyBonusWindow>(), c.opens ? 1u : 0u);
    EXPECT_EQ(t->count<obj_dailyBonusBG>(), c.opens ? 1u : 0u);
    EXPECT_EQ(t->count<obj_dailyBonusGetBtn>(), c.opens ? 2u : 0u);
    t.step(60);
    EXPECT_EQ(t->count<obj_dailyBonus>(), 1u) << "it stays until its room ends";
  }
}

TEST(DailyBonus, WindowLayoutOverTheMenu) {
  TestGame t;
  launchToMenu(t, 2);
  auto* window = t->first<obj_dailyBonusWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->x, 287.5f);
  EXPECT_FLOAT_EQ(window->y, 512);
  EXPECT_EQ(window->depth(), -75);
  const engine::SpriteInfo* dice = t->sprites().info(window->sprite_index);
  ASSERT_NE(dice, nullptr);
  const float dx = dice->width * 0.7f / 4 - 10, dy = dice->height * 0.7f / 2;
  auto* bg = t->first<obj_dailyBonusBG>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->depth(), -74);
  auto* left = t->nth<obj_dailyBonusGetBtn>(0);
  auto* right = t->nth<obj_dailyBonusGetBtn>(1);
  ASSERT_TRUE(left && right);
  const engine::SpriteInfo* get = t->sprites().info(left->sprite_index);
  ASSERT_NE(get, nullptr);
  EXPECT_FLOAT_EQ(left->x, 287.5f - dx + 25);
  EXPECT_FLOAT_EQ(right->x, 287.5f + dx - 15);
  EXPECT_FLOAT_EQ(left->y, 512 + dy - 1.5f * get->height);
  EXPECT_FLOAT_EQ(right->y, left->y);
  EXPECT_EQ(left->depth(), -76);
  EXPECT_FLOAT_EQ(left->image_xscale, 0.7f);
  // The menu's own counter, made before the bonus, comes in front of the window and stays seen.
  ASSERT_EQ(t->count<obj_CoinInfoPanel>(), 1u);
  const obj_CoinInfoPanel& panel = *t->first<obj_CoinInfoPanel>();
  EXPECT_EQ(panel.depth(), -152);
  EXPECT_TRUE(panel.visible);
  EXPECT_FALSE(t.logged("sprite load error"));
}

// Each way of taking the bonus over the menu, and all four of them within the window's last 35
// frames; and no second bonus in the run, past midnight and on a new visit of the menu.
TEST(DailyBonus, TakingOnTheMenu) {
  enum class Input { Left, Right, Backdrop, Back };
  struct Case {
    const char* name;
    std::vector<std::pair<int, Input>> presses;  // frame -> what is pressed then (up next frame)
    int buttonEvents, backdropPresses;
    // Frames from the take until the window is gone: 35 timer phases, the take's own frame
    // counting when the take came in that frame's input phase (backdrop, back key).
    int closes;
  };
  const Case cases[] = {
      {"left button", {{0, Input::Left}}, 1, 0, 35},
      {"right button", {{0, Input::Right}}, 1, 0, 35},
      {"backdrop", {{0, Input::Backdrop}}, 0, 1, 34},
      {"back key", {{0, Input::Back}}, 0, 0, 34},
      {"both buttons, the backdrop and the back key",
       {{0, Input::Left}, {14, Input::Right}, {28, Input::Backdrop}, {31, Input::Back}},
       2,
       1,
       35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    launchToMenu(t, 2);
    const obj_dailyBonus& bonus = *t->first<obj_dailyBonus>();
    auto* left = t->nth<obj_dailyBonusGetBtn>(0);
    auto* right = t->nth<obj_dailyBonusGetBtn>(1);
    ASSERT_TRUE(left && right);
    const float lx = left->x, ly = left->y, rx = right->x, ry = right->y;

    int takeFrame = -1;
    for (int frame = 0; frame < 80; ++frame) {
      t.input().setBack(false);
      t.touchUp();
      for (const auto& [at, what] : c.presses) {
        if (at != frame) continue;
        if (what == Input::Left) t.touchDown(lx, ly);
        if (what == Input::Right) t.touchDown(rx, ry);
        // Beside the window, over the menu's level tiles.
        if (what == Input::Backdrop) t.touchDown(40, 900);
        if (what == Input::Back) t.input().setBack(true);
      }
      t.step();
      if (takeFrame < 0 && t.g().isBonusGiven) {
        takeFrame = frame;
        // Both payments at once, all from around where the menu put the bonus.
        EXPECT_EQ(fileAmount(t), 160);
        expectCoinsFrom(t, 287.5f, 287.5f);
        EXPECT_FLOAT_EQ(bonus.y, 287.5f);
        EXPECT_EQ(t.g().coins, 100) << "shown as they land";
      }
      if (takeFrame >= 0 && frame == takeFrame + c.closes - 1) {
        EXPECT_EQ(windowParts(t), 4u) << "open until its last frame";
      }
      if (takeFrame >= 0 && frame == takeFrame + c.closes) {
        EXPECT_EQ(windowParts(t), 0u) << "window, backdrop and buttons go together";
      }
    }
    ASSERT_GE(takeFrame, 0);
    EXPECT_LE(takeFrame, 5);
    EXPECT_EQ(fileAmount(t), 160) << "paid once";
    EXPECT_EQ(t.g().coins, 160);
    EXPECT_EQ(t->count<obj_dprPrizeCoinsFly>(), 0u);
    EXPECT_FALSE(t->exists<oDlgExitController>()) << "the back key was the backdrop's";
    EXPECT_FALSE(t->exists<obj_free_res>() || t->exists<obj_swap_room>());
    EXPECT_EQ(t->roomName(), "rm_menu");
    const nlohmann::json today = dateMap(kJune15);
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile), today);
    EXPECT_EQ(consoleCount(t, today.dump()), 1) << "one saved date";
    EXPECT_EQ(consoleCount(t, "Bonus Money Event"), c.buttonEvents);
    EXPECT_EQ(consoleCount(t, "Clicked on me left press"), c.backdropPresses);

    // Past midnight in the same run, the menu entered again: no bonus, nothing paid or saved.
    t.clock().advanceSeconds(86400);
    t->room_goto(t->roomId("rm_menu"));
    t.step(5);
    EXPECT_TRUE(t->exists<oMenuController>());
    EXPECT_FALSE(t->exists<obj_dailyBonus>());
    EXPECT_EQ(windowParts(t), 0u);
    EXPECT_EQ(fileAmount(t), 160);
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile), today);
  }
}

TEST(DailyBonus, SavedDateAcrossLaunches) {
  testing_support::TempDir saved;
  {
    TestGame t;
    launchToMenu(t, 2);
    const auto* button = t->first<obj_dailyBonusGetBtn>();
    ASSERT_NE(button, nullptr);
    t.tap(button->x, button->y);
    ASSERT_TRUE(t.stepUntil([&] { return t.g().isBonusGiven; }, 10));
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile), dateMap(kJune15));
    std::filesystem::copy(t.saveDir().path(), saved.path(), std::filesystem::copy_options::recursive);
  }
  struct Case {
    const char* name;
    Date day;
    bool opens;
  };
  const Case cases[] = {{"a restart the same day", kJune15, false},
                        {"the next day", {2026, 6, 16}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t(onDay(c.day));
    std::filesystem::copy(saved.path(), t.saveDir().path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    t.start();
    ASSERT_TRUE(t.stepUntil([&] { return settled(t) && t->exists<oMenuController>(); }, 2000));
    t.step(3);
    EXPECT_EQ(mapNumber(t.g().setting, "run", 0), 3);
    EXPECT_EQ(t->exists<obj_dailyBonusWindow>(), c.opens);
  }
}

// A date file that is damaged is reported once and kept aside as "<file>.bad"; the day counts as
// new and the take writes a sound date. One that cannot be kept aside ("<file>.bad" taken by a
// folder) is left as it is, and no bonus is offered: its take could not be saved.
TEST(DailyBonus, DamagedDateFiles) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> saved;  // the date file's map
    const char* rawFile;                  // or these bytes
    bool blocked;
    bool opens;
  };
  const Case cases[] = {
      {"a file that fails its check", std::nullopt, "EKVM1 12 0000\nnot a date", false, true},
      {"a month of 13", nlohmann::json{{"day", 15}, {"month", 13}, {"year", 2026}}, nullptr, false,
       true},
      {"a year as text", nlohmann::json{{"day", 15}, {"month", 6}, {"year", "2026"}}, nullptr, false,
       true},
      {"a day of 0", nlohmann::json{{"day", 0}, {"month", 6}, {"year", 2026}}, nullptr, false, true},
      {"no month", nlohmann::json{{"day", 15}, {"year", 2026}}, nullptr, false, true},
      {"a file that fails its check and cannot be kept aside", std::nullopt, "EKVM1 12 0000\nnot",
       true, false},
      {"a month of 13 that cannot be kept aside",
       nlohmann::json{{"day", 15}, {"month", 13}, {"year", 2026}}, nullptr, true, false},
  };
  const std::string file(kBonusDateFile), bad = file + ".bad";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t(onDay({2026, 6, 15}));
    if (c.saved) {
      ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kBonusDateFile, *c.saved));
    } else {
      ASSERT_TRUE(t->files().writeText(kBonusDateFile, c.rawFile));
    }
    if (c.blocked) {
      ASSERT_TRUE(t->files().writeText(bad + "/keep", "x"));
    }
    const std::string before = *t.readSaved(file);
    launchToMenu(t, 2);
    std::size_t windows = t->count<obj_dailyBonusWindow>();
    t->room_goto(t->roomId("rm_menu"));  // the menu again in the same run, the bonus not taken
    t.step(5);
    windows += t->count<obj_dailyBonusWindow>();
    EXPECT_EQ(windows, c.opens ? 2u : 0u) << "both menu visits";
    int lines = 0;
    for (const std::string& l : t->console().lines()) lines += l.find(file) != std::string::npos;
    EXPECT_EQ(lines, 1) << "one console line for the damaged file";
    if (c.blocked) {
      EXPECT_EQ(t.readSaved(file), before) << "left as it was";
      continue;
    }
    EXPECT_EQ(t.readSaved(bad), before) << "kept aside";
    takeDailyBonus(t.game());
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile),
              (nlohmann::json{{"day", 15}, {"month", 6}, {"year", 2026}}));
  }
}

TEST(DailyBonus, BackdropCoversTheView) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"9 : 21 portrait", 900, 2100}, {"16 : 9 landscape", 1600, 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t->setWindowSize(c.w, c.h);
    launchToMenu(t, 2);
    auto* bg = t->first<obj_dailyBonusBG>();
    ASSERT_NE(bg, nullptr);
    float l, top, r, b;
    ASSERT_TRUE(bg->bbox(&l, &top, &r, &b));
    const Globals& g = t.g();
    EXPECT_LE(l, g.view_x);
    EXPECT_LE(top, g.view_y);
    EXPECT_GE(r, g.view_x + g.display_w);
    EXPECT_GE(b, g.view_y + g.display_h);
    // A tap in the view's far corner, outside the reference area, takes the bonus.
    t.tap(g.view_x + 2, g.view_y + g.display_h - 2);
    EXPECT_TRUE(t.g().isBonusGiven);
    EXPECT_EQ(consoleCount(t, "Clicked on me left press"), 1);
  }
}

TEST(DailyBonus, PicturesFollowTheLanguage) {
  TestGame t;
  launchToMenu(t, 2);
  ASSERT_EQ(t.g().current_mod, "en");
  const auto* en = t->first<obj_dailyBonusWindow>();
  ASSERT_NE(en, nullptr);
  const engine::SpriteId enTitle = en->spWindowTitle;
  const engine::SpriteId enButton = t->first<obj_dailyBonusGetBtn>()->sprite_index;
  // The language changes in the same run (no purge) and the menu is entered again, the bonus
  // still not taken: the window opens again in the new language.
  t.g().current_mod = "ru";
  t->room_goto(t->roomId("rm_menu"));
  t.step(5);
  const auto* ru = t->first<obj_dailyBonusWindow>();
  ASSERT_NE(ru, nullptr);
  EXPECT_NE(ru->spWindowTitle, enTitle);
  EXPECT_NE(t->first<obj_dailyBonusGetBtn>()->sprite_index, enButton);
  EXPECT_FALSE(t.logged("sprite load error"));
}

// --- the prize screen of the first launch -------------------------------------------------------

using prize_test::fourFree;
using prize_test::PrizeWorld;
using prize_test::Worn;
using W = WearCategory;

// The first level finished on the first launch, with ads off, until the bonus window is open:
// with the gift (the likes reached the target: three taps open the box, which goes on by itself)
// or with the next button alone (the target missed), which the child taps.
void toTheBonus(PrizeWorld& w, bool gift) {
  w.g().ad = 0;
  if (!gift)
    for (W cat : {W::top, W::bottom, W::dress}) w.receiveAll(cat);
  w.completeLevels({});
  w.play(fourFree());
  w.g().setting["run"] = 1;
  if (gift) {
    oDrpPrizePrizeBtn* box = nullptr;
    ASSERT_TRUE(w.t.stepUntil(
        [&] { return (box = w.t->first<oDrpPrizePrizeBtn>()) && box->mt_enable; }, 900));
    for (int i = 0; i < 3; ++i) {
      w.t.tap(box->x, box->y);
      w.t.step(10);
    }
  } else {
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<oDrpPrizeNextBtn>(); }, 900));
    w.t.step(2);
    const oDrpPrizeNextBtn* next = w.t->first<oDrpPrizeNextBtn>();
    w.t.tap(next->x, next->y);
  }
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<obj_dailyBonusWindow>(); }, 900));
  w.t.step(2);
}

TEST(DailyBonus, FirstLaunchPrizeScreenWaitsForItAndGoesOn) {
  enum class Take { Button, Backdrop, Back };
  struct Case {
    const char* name;
    bool gift;
    Take take;
    bool takenToday;  // a date file of today (the first launch does not look at it)
  };
  const Case cases[] = {
      {"gift, a get button", true, Take::Button, false},
      {"gift, the backdrop", true, Take::Backdrop, false},
      {"gift, the back key with the home button hidden", true, Take::Back, false},
      {"next button, a get button, a date file of today", false, Take::Button, true},
      {"next button, the back key with the home button shown", false, Take::Back, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    if (c.takenToday) {
      ASSERT_TRUE(engine::ProtectedMap::save(w.game().files(), kBonusDateFile, dateMap(kJune15)));
    }
    toTheBonus(w, c.gift);
    Game& game = w.game();
    ASSERT_EQ(game.roomName(), "rMgDressupPrize");
    ASSERT_EQ(game.count<obj_dailyBonus>(), 1u);
    const obj_dailyBonus& bonus = *game.first<obj_dailyBonus>();
    EXPECT_FLOAT_EQ(bonus.x, 287.5f);
    EXPECT_FLOAT_EQ(bonus.y, 287.5f);
    const obj_btnBackParental* home = game.first<obj_btnBackParental>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->visible, !c.gift);

    // The counter: the photo's, hidden with it once the gift flies; the window shows it, in
    // front of itself.
    ASSERT_EQ(game.count<obj_CoinInfoPanel>(), 1u);
    const obj_CoinInfoPanel& panel = *game.first<obj_CoinInfoPanel>();
    EXPECT_EQ(panel.depth(), -152);
    EXPECT_TRUE(panel.visible);

    w.t.step(100);
    EXPECT_EQ(game.roomName(), "rMgDressupPrize") << "the screen waits for the bonus";
    EXPECT_FALSE(w.g().isBonusGiven);
    const int before = w.fileCoins();

    if (c.take == Take::Button) {
      const auto* button = game.first<obj_dailyBonusGetBtn>();
      w.t.tap(button->x, button->y);
    } else if (c.take == Take::Backdrop) {
      w.t.tap(w.g().view_x + 30, w.g().view_y + w.g().display_h - 30);
    } else {
      w.t.pressBack();
    }
    ASSERT_TRUE(w.t.stepUntil([&] { return w.g().isBonusGiven; }, 10));
    EXPECT_EQ(w.fileCoins(), before + 60);
    expectCoinsFrom(w.t, 287.5f, 287.5f);
    EXPECT_EQ(engine::ProtectedMap::load(game.files(), kBonusDateFile), dateMap(kJune15));
    EXPECT_TRUE(panel.visible) << "the coins are seen landing";
    const oDrpPrizeController* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    const int wait = screen->alarm[oDrpPrizeController::kLeaveAlarm];
    EXPECT_GE(wait, 53);
    EXPECT_LE(wait, 55);
    // On to the next level's task screen, not to the menu.
    ASSERT_TRUE(w.t.stepUntil([&] { return game.roomName() != "rMgDressupPrize"; }, 80));
    ASSERT_TRUE(w.t.stepUntil([&] { return game.roomName() == "rMgDressupTask"; }, 120));
    EXPECT_EQ(w.g().coins, w.fileCoins()) << "every coin landed or was counted at the room end";
  }
}

}  // namespace
