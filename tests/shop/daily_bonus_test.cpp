// The daily bonus: the new-day test, the window and its parts, the take (paid once a run, from
// where the bonus object stands) and the saved date across launches.
#include <gtest/gtest.h>

#include <optional>

#include "engine/data/protected_map.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "levels/menu/oMenuController.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "shop/bonus/obj_dailyBonus.hpp"
#include "shop/bonus/obj_dailyBonusBG.hpp"
#include "shop/bonus/obj_dailyBonusGetBtn.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

struct Date {
  int year, month, day;
};

HarnessOptions onDay(Date d) {
  HarnessOptions o;
  o.clockStart = engine::dateCreate(d.year, d.month, d.day, 12, 0, 0);
  return o;
}

nlohmann::json dateMap(Date d) { return {{"day", d.day}, {"month", d.month}, {"year", d.year}}; }

// A launch: the launch count, the room, the touch dispatcher and a saved balance of 100.
void launch(TestGame& t, int run, const char* room) {
  ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kCoinFile, {{"amount", 100}}));
  t.startAt(room);
  // The menu's own widgets (its counter and bonus among them) stay unbuilt: the tests make them.
  if (auto* menu = t.find<oMenuController>()) menu->alarm[oMenuController::kBuildAlarm] = 0;
  t.g().setting["run"] = run;
  loadCoins(t.game());
  t->create<obj_mtPool>(0, 0, 0);
}

// What the menu and the prize screen do: the bonus object at half the room's width, activated.
obj_dailyBonus& makeBonus(TestGame& t) {
  const float half = t->roomDef(t->room()).width / 2.0f;
  obj_dailyBonus& bonus = t->create<obj_dailyBonus>(half, half, 0);
  bonus.onActivated();
  return bonus;
}

int fileAmount(TestGame& t) {
  auto m = engine::ProtectedMap::load(t->files(), kCoinFile);
  return m ? m->value("amount", -1) : -1;
}

std::size_t windowParts(TestGame& t) {
  return t->count<obj_dailyBonusWindow>() + t->count<obj_dailyBonusBG>() +
         t->count<obj_dailyBonusGetBtn>();
}

int consoleCount(TestGame& t, const std::string& line) {
  int n = 0;
  for (const std::string& l : t->console().lines()) n += l == line;
  return n;
}

TEST(DailyBonus, NewDayTable) {
  struct Case {
    const char* name;
    int run;
    const char* room;
    std::optional<nlohmann::json> saved;  // the date file's map
    const char* rawFile;                  // or a file that is not a date map at all
    Date today;
    bool opens;
  };
  const Date june15{2026, 6, 15};
  const Case cases[] = {
      {"first launch, menu, no file", 1, "rm_menu", std::nullopt, nullptr, june15, false},
      {"first launch, menu, an old date", 1, "rm_menu", dateMap({2025, 1, 1}), nullptr, june15, false},
      {"first launch, prize screen", 1, "rMgDressupPrize", std::nullopt, nullptr, june15, true},
      {"first launch, prize screen, taken today", 1, "rMgDressupPrize", dateMap(june15), nullptr,
       june15, true},
      {"31 December -> 1 January", 2, "rm_menu", dateMap({2025, 12, 31}), nullptr, {2026, 1, 1}, true},
      {"15 March -> 2 April", 2, "rm_menu", dateMap({2026, 3, 15}), nullptr, {2026, 4, 2}, true},
      {"same day", 2, "rm_menu", dateMap(june15), nullptr, june15, false},
      {"same day, prize screen", 2, "rMgDressupPrize", dateMap(june15), nullptr, june15, false},
      {"clock back 10 May -> 11 April: the day rule", 2, "rm_menu", dateMap({2026, 5, 10}), nullptr,
       {2026, 4, 11}, true},
      {"clock back 10 May -> 9 April", 2, "rm_menu", dateMap({2026, 5, 10}), nullptr, {2026, 4, 9},
       false},
      {"no file", 2, "rm_menu", std::nullopt, nullptr, june15, true},
      {"a damaged file", 2, "rm_menu", std::nullopt, "EKVM1 12 0000\nnot a date", june15, true},
      {"a file without \"month\"", 2, "rm_menu", nlohmann::json{{"day", 15}, {"year", 2026}},
       nullptr, june15, true},
      {"a \"year\" that is not a number", 2, "rm_menu",
       nlohmann::json{{"day", 15}, {"month", 6}, {"year", "2026"}}, nullptr, june15, true},
      {"no \"day\": the day rule is skipped", 2, "rm_menu",
       nlohmann::json{{"month", 6}, {"year", 2026}}, nullptr, june15, false},
      {"no \"day\", an earlier month", 2, "rm_menu", nlohmann::json{{"month", 5}, {"year", 2026}},
       nullptr, june15, true},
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
    launch(t, c.run, c.room);
    obj_dailyBonus& bonus = makeBonus(t);
    EXPECT_TRUE(t.logged("Here"));
    EXPECT_EQ(t.logged("is New Day"), c.opens);
    EXPECT_EQ(t->count<obj_dailyBonusWindow>(), c.opens ? 1u : 0u);
    EXPECT_EQ(t->count<obj_dailyBonusBG>(), c.opens ? 1u : 0u);
    EXPECT_EQ(t->count<obj_dailyBonusGetBtn>(), c.opens ? 2u : 0u);
    t.step(3);
    EXPECT_TRUE(t->exists(bonus.id())) << "it stays, idle or not, until its room ends";
    EXPECT_FALSE(bonus.visible);
  }
}

TEST(DailyBonus, WindowLayout) {
  TestGame t;
  launch(t, 2, "rm_menu");
  makeBonus(t);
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
  EXPECT_TRUE(bg->track_back_key);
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
  EXPECT_FALSE(t.logged("sprite load error"));
}

// Each way of taking the bonus, and all four of them within the window's last 35 frames.
TEST(DailyBonus, TakingTimeline) {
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
    launch(t, 2, "rm_menu");
    obj_dailyBonus& bonus = makeBonus(t);
    auto* left = t->nth<obj_dailyBonusGetBtn>(0);
    auto* right = t->nth<obj_dailyBonusGetBtn>(1);
    ASSERT_TRUE(left && right);
    const float lx = left->x, ly = left->y, rx = right->x, ry = right->y;
    t.step();  // the buttons take their rest size

    int takeFrame = -1;
    for (int frame = 0; frame < 80; ++frame) {
      t.input().setBack(false);
      t.touchUp();
      for (const auto& [at, what] : c.presses) {
        if (at != frame) continue;
        if (what == Input::Left) t.touchDown(lx, ly);
        if (what == Input::Right) t.touchDown(rx, ry);
        if (what == Input::Backdrop) t.touchDown(40, 980);
        if (what == Input::Back) t.input().setBack(true);
      }
      t.step();
      if (takeFrame < 0 && t.g().isBonusGiven) {
        takeFrame = frame;
        // Both payments at once: ten coins of 1 and ten of 5, all from around the bonus object.
        EXPECT_EQ(fileAmount(t), 160);
        int ones = 0, fives = 0;
        t->forEach<obj_dprPrizeCoinsFly>([&](obj_dprPrizeCoinsFly& coin) {
          ones += coin.value == 1;
          fives += coin.value == 5;
          EXPECT_LE(std::abs(coin.xstart - bonus.x), 40.0f);
          EXPECT_LE(std::abs(coin.ystart - bonus.y), 40.0f);
        });
        EXPECT_EQ(ones, 10);
        EXPECT_EQ(fives, 10);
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
    const nlohmann::json today = {{"day", 15}, {"month", 6}, {"year", 2026}};
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile), today);
    EXPECT_EQ(consoleCount(t, today.dump()), 1) << "one saved date";
    EXPECT_EQ(consoleCount(t, "Bonus Money Event"), c.buttonEvents);
    EXPECT_EQ(consoleCount(t, "Clicked on me left press"), c.backdropPresses);

    // Past midnight in the same run: taking again pays nothing and saves nothing.
    t.clock().advanceSeconds(86400);
    takeDailyBonus(t.game());
    EXPECT_EQ(fileAmount(t), 160);
    EXPECT_EQ(t->count<obj_dprPrizeCoinsFly>(), 0u);
    EXPECT_EQ(engine::ProtectedMap::load(t->files(), kBonusDateFile), today);
  }
}

TEST(DailyBonus, CounterInFrontOfTheWindowAndSeen) {
  struct Case {
    const char* name;
    const char* room;
    bool menuPanel;   // the menu made its counter before the bonus
    bool prizePhoto;  // the prize screen's photo owns the counter and hides it
  };
  const Case cases[] = {
      {"menu without a counter", "rm_menu", false, false},
      {"menu with its counter", "rm_menu", true, false},
      {"prize screen, the photo hidden", "rMgDressupPrize", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    launch(t, c.prizePhoto ? 1 : 2, c.room);
    oDrpPrizeController* controller = nullptr;
    oDrpPrizePhoto* photo = nullptr;
    if (c.menuPanel)
      t->create<obj_CoinInfoPanel>(t.g().view_x + t.g().display_w, t.g().view_y + 50, -77);
    if (c.prizePhoto) {
      controller = &t->create<oDrpPrizeController>(0, 0, 0);
      photo = &t->create<oDrpPrizePhoto>(287.5f, 560, -40);
      // The photo's counter: centred on its frame's left edge, 50 above its top.
      auto& panel = t->create<obj_CoinInfoPanel>(90, 250, -50);
      panel.x = 90;
      photo->coinPanel = panel.id();
      photo->visible = false;
      t.step();
      ASSERT_FALSE(panel.visible);
    }
    makeBonus(t);
    ASSERT_EQ(t->count<obj_CoinInfoPanel>(), 1u);
    obj_CoinInfoPanel& panel = *t->first<obj_CoinInfoPanel>();
    if (c.menuPanel || c.prizePhoto) {
      EXPECT_EQ(panel.depth(), -152) << "in front of the window, its backdrop and buttons";
    } else {
      EXPECT_EQ(panel.depth(), -77);
      EXPECT_FLOAT_EQ(panel.restingY, t.g().view_y + 50);
    }
    t.step();
    EXPECT_TRUE(panel.visible) << "the window keeps it seen";

    auto* button = t->first<obj_dailyBonusGetBtn>();
    t.tap(button->x, button->y);
    ASSERT_TRUE(t.stepUntil([&] { return t.g().isBonusGiven; }, 10));
    if (controller) {
      EXPECT_EQ(controller->alarm[8], 55);
    }
    EXPECT_TRUE(panel.visible);
    ASSERT_TRUE(t.stepUntil([&] { return !t->exists<obj_dailyBonusWindow>(); }, 40));
    t.step();
    EXPECT_EQ(panel.visible, !c.prizePhoto) << "the window gone, the photo hides it again";
  }
}

TEST(DailyBonus, SavedDateAcrossLaunches) {
  std::string file;
  {
    TestGame t;
    launch(t, 2, "rm_menu");
    makeBonus(t);
    takeDailyBonus(t.game());
    auto text = t.readSaved(kBonusDateFile);
    ASSERT_TRUE(text);
    file = *text;
    EXPECT_EQ(engine::ProtectedMap::decode(file),
              (nlohmann::json{{"day", 15}, {"month", 6}, {"year", 2026}}));
  }
  struct Case {
    const char* name;
    Date day;
    bool opens;
  };
  const Case cases[] = {{"a restart the same day", {2026, 6, 15}, false},
                        {"the next day", {2026, 6, 16}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t(onDay(c.day));
    ASSERT_TRUE(t->files().writeText(kBonusDateFile, file));
    launch(t, 3, "rm_menu");
    makeBonus(t);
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
    launch(t, 2, "rm_menu");
    for (int visit = 0; visit < 2; ++visit) makeBonus(t);
    EXPECT_EQ(t->count<obj_dailyBonusWindow>(), c.opens ? 2u : 0u) << "both menu visits";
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
    launch(t, 2, "rm_menu");
    makeBonus(t);
    auto* bg = t->first<obj_dailyBonusBG>();
    ASSERT_NE(bg, nullptr);
    float l, top, r, b;
    ASSERT_TRUE(bg->bbox(&l, &top, &r, &b));
    const Globals& g = t.g();
    EXPECT_LE(l, g.view_x);
    EXPECT_LE(top, g.view_y);
    EXPECT_GE(r, g.view_x + g.display_w);
    EXPECT_GE(b, g.view_y + g.display_h);
    // A press anywhere in the view's corners reaches it.
    EXPECT_TRUE(bg->pointOver(g.view_x + 1, g.view_y + g.display_h - 1));
  }
}

TEST(DailyBonus, PicturesFollowTheLanguage) {
  TestGame t;
  launch(t, 2, "rm_menu");
  t.g().current_mod = "en";
  auto& en = t->create<obj_dailyBonusWindow>(287.5f, 512, -75);
  en.onWindowActivated();
  const engine::SpriteId enTitle = en.spWindowTitle;
  const engine::SpriteId enButton = t->first<obj_dailyBonusGetBtn>()->sprite_index;
  en.destroy();
  ASSERT_EQ(windowParts(t), 0u);
  // The language changes without a purge; the window opens again.
  t.g().current_mod = "ru";
  auto& ru = t->create<obj_dailyBonusWindow>(287.5f, 512, -75);
  ru.onWindowActivated();
  EXPECT_NE(ru.spWindowTitle, enTitle);
  EXPECT_NE(t->first<obj_dailyBonusGetBtn>()->sprite_index, enButton);
  EXPECT_FALSE(t.logged("sprite load error"));
}

}  // namespace
