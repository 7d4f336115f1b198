// The series rows of the menu: their layout and arrows, the tiles' states and pictures, the level
// each tile and each play button starts, the series scroll's taps, drags and limits, and the play
// buttons' pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "menu_fixture.hpp"

using namespace menu_test;

namespace {

constexpr int C = oMenuSeriaBtn::kComplete, A = oMenuSeriaBtn::kActive, L = oMenuSeriaBtn::kLocked;

std::vector<int> states(MenuWorld& w, int seria) {
  std::vector<int> out;
  for (const oMenuSeriaBtn* t : w.tiles(seria)) out.push_back(t->state);
  return out;
}

// The colour in the middle of a tile's girl picture.
std::array<int, 3> girlColour(MenuWorld& w, const oMenuSeriaBtn& tile) {
  const engine::Image* img = w.game().sprites().frameImage(tile.spGirl, 0);
  if (!img) return {-1, -1, -1};
  const std::uint8_t* p = img->at(img->width / 2, img->height / 2);
  return {p[0], p[1], p[2]};
}

struct Started {
  int seria, index;
  bool operator==(const Started&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Started& s) {
  return os << "level " << s.seria << "_" << s.index;
}

// What a tile's tap starts: the current level and a purged change to the task screen.
Started tapTile(MenuWorld& w, oMenuSeriaBtn& tile) {
  w.g().levelSeria = w.g().levelIndex = kNone;
  w.g().room_next_ = engine::kNoRoom;
  tile.event_user(oMenuSeriaBtn::kTapEvent);
  EXPECT_EQ(w.g().room_next_, w.t->roomId("rMgDressupTask"));
  EXPECT_EQ(w.t->pendingRoom(), w.t->roomId(std::string(kFreeResRoom)));
  return {w.g().levelSeria, w.g().levelIndex};
}
Started pressPlay(MenuWorld& w, oMenuSeriaNextLevelBtn& button) {
  w.g().levelSeria = w.g().levelIndex = kNone;
  button.event_user(oButtonParrent::kActionEvent);
  EXPECT_EQ(button.alarm[oMenuSeriaNextLevelBtn::kGoAlarm], 10);
  button.alarm[oMenuSeriaNextLevelBtn::kGoAlarm] = 0;
  return {w.g().levelSeria, w.g().levelIndex};
}

}  // namespace

// Rows top to bottom, 350 apart, sides alternating, the last without its arrow; the tiles of the
// five-level layout across the frame's window. A switched-on winter series adds a row in front.
TEST(MenuSeriaBars, RowsSidesArrowsAndTiles) {
  MenuWorld w;
  const float vy = w.g().view_y;
  for (int s = 0; s <= 5; ++s) {
    SCOPED_TRACE("series " + std::to_string(s));
    const oMenuSeriaBar* bar = w.bar(s);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->x, 287.5f);
    EXPECT_FLOAT_EQ(bar->y, vy + 300 + 350 * s);
    EXPECT_EQ(bar->arrowSide, s % 2 == 0 ? 1 : -1);
    EXPECT_EQ(bar->showArrow, s != 5);
    EXPECT_EQ(bar->levelsNumber, 5);
    ASSERT_EQ(w.tiles(s).size(), 5u);
    for (const oMenuSeriaBtn* t : w.tiles(s)) {
      EXPECT_NEAR(t->x, 287.5f - 270 + 46.5f + 32 + 93 * t->index, 1e-3f);
      EXPECT_FLOAT_EQ(t->y, bar->y);
      EXPECT_EQ(t->activeFrameOffset, -8);
      EXPECT_EQ(t->maskFrame, t->index);
    }
  }
  EXPECT_FALSE(w.bar(6));

  // Drawn: the arrow right and below on the right-hand rows, left on the others; the title frame
  // and its text on the row's side.
  std::vector<engine::DrawRecord> log;
  w.game().renderer().setDrawLog(&log);
  w.t.step(1);
  w.game().renderer().setDrawLog(nullptr);
  auto centres = [&](const char* cache) {
    const engine::SpriteId id = w.g().spriteCache.at(cache);
    const engine::TextureHandle tex = w.game().sprites().frameTexture(id, 0);
    std::vector<std::pair<float, float>> out;
    for (const auto& r : log)
      if (r.kind == engine::DrawRecord::Kind::Triangles && r.texture == tex)
        out.emplace_back(r.bounds.x + r.bounds.w / 2, r.bounds.y + r.bounds.h / 2);
    return out;
  };
  std::vector<std::pair<float, float>> arrows, titles;
  for (int s = 0; s <= 5; ++s) {
    const float y = vy + 300 + 350 * s, side = s % 2 == 0 ? 1.0f : -1.0f;
    if (s < 5) arrows.emplace_back(s % 2 == 0 ? 287.5f + 260 : 287.5f - 250, s % 2 == 0 ? y + 185 : y + 160);
    titles.emplace_back(287.5f + 110 * side, y - 145);
  }
  EXPECT_EQ(centres("spMenuSeriasBarArrow"), arrows);
  EXPECT_EQ(centres("spMenuSeriasTextFrame"), titles);
  EXPECT_EQ(centres("spMenuSeriaTextanimalsen").size(), 1u);

  // The winter series, switched on: its row comes first at the room's middle, less 200.
  w.g().is_winter_disabled = false;
  w.g().menuSerias["6"] = "winter";
  w.enter();
  const oMenuSeriaBar* winter = w.bar(6);
  ASSERT_NE(winter, nullptr);
  EXPECT_FLOAT_EQ(winter->y, 312);
  EXPECT_EQ(winter->arrowSide, -1);
  EXPECT_FLOAT_EQ(w.bar(0)->y, vy + 650);
  EXPECT_EQ(w.t->nth<oMenuSeriaBar>(0), winter);
}

// Three-level series get the wide layout; a record missing in the middle ends the row there; a
// series of another size gets no tiles.
TEST(MenuSeriaBars, LayoutsByLevelCount) {
  MenuWorld w;
  LevelsData& levels = w.g().levelsData;
  levels.erase(levelKey(1, 3));
  levels.erase(levelKey(1, 4));
  levels.erase(levelKey(2, 2));  // keys 0, 1, 3, 4 of series 2
  levels.erase(levelKey(2, 4));  // keys 0, 1, 3: three records
  levels.erase(levelKey(3, 4));  // four records
  w.enter();
  struct Case {
    int seria, levels;
    std::vector<float> xs;
  };
  const float wide0 = 287.5f - 270 + 160.3f / 2 + 7.5f;
  const Case cases[] = {{1, 3, {wide0, wide0 + 160.3f, wide0 + 2 * 160.3f}},
                        {2, 3, {wide0, wide0 + 160.3f}},
                        {3, 4, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE("series " + std::to_string(k.seria));
    EXPECT_EQ(w.bar(k.seria)->levelsNumber, k.levels);
    std::vector<float> xs;
    for (const oMenuSeriaBtn* t : w.tiles(k.seria)) {
      xs.push_back(t->x);
      EXPECT_EQ(t->activeFrameOffset, 0);
      EXPECT_EQ(t->seriaLevelsNumber, 3);
    }
    ASSERT_EQ(xs.size(), k.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], k.xs[i], 1e-3f);
    EXPECT_NE(w.playButton(k.seria), nullptr);
  }
}

// Tile states for a fresh game, mid-game and a finished series; portraits on finished levels (the
// preset girl where the portrait is missing or unreadable); the level each tile and each play
// button starts.
TEST(MenuSeriaTiles, StatesPicturesAndWhatEachStarts) {
  MenuWorld w;
  w.enter();
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(states(w, s), (std::vector<int>{A, L, L, L, L}));

  w.complete(1, {0, 1, 2});
  w.complete(2, {0, 1, 2, 3, 4});
  w.complete(3, {0, 2});  // not a leading run
  w.writePortrait(1, 0, 255, 0, 0);
  w.writePortrait(1, 1, 0, 255, 0);
  // 1_2 has no portrait; 2_0 has a damaged one.
  ASSERT_TRUE(w.game().files().writeText(drpGirlPortraitPath(2, 0), "not a picture"));
  w.writePortrait(2, 4, 0, 0, 255);
  w.enter();

  struct Case {
    int seria;
    std::vector<int> states;
    std::vector<Started> tiles;  // what each tile starts
    Started play;
  };
  const Case cases[] = {
      {0, {A, L, L, L, L}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 0}},
      {1, {C, C, C, A, L}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 3}}, {1, 3}},
      {2, {C, C, C, C, C}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {2, 0}},
      {3, {C, A, C, A, L}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 1}}, {3, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("series " + std::to_string(k.seria));
    EXPECT_EQ(states(w, k.seria), k.states);
    std::vector<Started> started;
    for (oMenuSeriaBtn* t : w.tiles(k.seria)) started.push_back(tapTile(w, *t));
    EXPECT_EQ(started, k.tiles);
    EXPECT_EQ(pressPlay(w, *w.playButton(k.seria)), k.play);
  }

  // Pictures: portrait files where they can be read, else the preset girl of the level.
  struct Picture {
    int seria, index;
    const char* cache;
    std::array<int, 3> colour;  // {-1..}: the package picture, not a portrait
  };
  const Picture pictures[] = {
      {1, 0, "spStartGirl_1_0", {255, 0, 0}},   {1, 1, "spStartGirl_1_1", {0, 255, 0}},
      {1, 2, "spStartGirl_1_2", {-1, -1, -1}},  {2, 0, "spStartGirl_2_0", {-1, -1, -1}},
      {2, 4, "spStartGirl_2_4", {0, 0, 255}},   {1, 3, "spStartGirlActive3", {-1, -1, -1}},
      {1, 4, "spStartGirlLocked4", {-1, -1, -1}},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(std::string(p.cache));
    const oMenuSeriaBtn* t = w.tile(p.seria, p.index);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(w.g().spriteCache.count(p.cache));
    EXPECT_EQ(t->spGirl, w.g().spriteCache.at(p.cache));
    EXPECT_FALSE(isPlaceholderSprite(w.game(), t->spGirl));
    if (p.colour[0] >= 0) {
      EXPECT_EQ(girlColour(w, *t), p.colour);
    } else {
      const auto c = girlColour(w, *t);
      EXPECT_FALSE(c == (std::array<int, 3>{255, 0, 0}) || c == (std::array<int, 3>{0, 0, 255}));
    }
    // Only the open tile wears the frame.
    EXPECT_EQ(t->spActiveFrame.valid(), t->state == A);
  }
  EXPECT_TRUE(w.g().spriteCache.count("spStartGirlFrame5_3"));

  // The tap leaves for the task screen through the purge room, without a cross-fade.
  w.clearEvents();
  w.t->room_goto(w.t->roomId("rm_menu"));
  w.t.step(6);
  oMenuSeriaBtn* replay = w.tile(1, 1);
  tapTile(w, *replay);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 5));
  EXPECT_EQ(w.g().levelSeria, 1);
  EXPECT_EQ(w.g().levelIndex, 1);
  EXPECT_EQ(w.events("main_menu"),
            (std::vector<std::string>{w.menuEvent("enter"), w.menuEvent("exit", "serias_jorney")}));
}

// A folder in place of a portrait: the tile shows the preset girl, the folder is reported once
// and moved aside, so that the next photo of the level can be saved.
TEST(MenuSeriaTiles, APortraitReplacedByAFolderIsReportedAndMovedAside) {
  MenuWorld w;
  w.complete(1, {0, 1});
  const std::string path = drpGirlPortraitPath(1, 0);
  ASSERT_TRUE(w.game().files().writeText(path + "/inside", "x"));
  for (int visit = 0; visit < 2; ++visit) w.enter();
  const oMenuSeriaBtn* t = w.tile(1, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(isPlaceholderSprite(w.game(), t->spGirl)) << "the preset girl";
  int lines = 0;
  for (const std::string& l : w.t->console().lines()) lines += l.find(path) != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(w.t.readSaved(path + ".bad/inside"), std::optional<std::string>("x"));
  EXPECT_FALSE(w.game().files().presentInSave(path)) << "the way is free for the next portrait";
}

// The launch's first leaving tap also reports itself as the first; the play button's change waits
// 10 frames.
TEST(MenuSeriaTiles, FirstTapAndPlayButtonDelay) {
  MenuWorld w;
  w.clearEvents();
  oMenuSeriaNextLevelBtn* play = w.playButton(4);
  play->event_user(oButtonParrent::kActionEvent);
  EXPECT_EQ(w.events("main_menu"), (std::vector<std::string>{w.menuEvent("first_tap", "serias_summerAutumn"),
                                                             w.menuEvent("exit", "serias_summerAutumn")}));
  w.g().room_next_ = engine::kNoRoom;
  w.t.step(9);
  EXPECT_EQ(w.t->roomName(), "rm_menu");
  EXPECT_EQ(w.t->pendingRoom(), engine::kNoRoom);
  w.t.step(1);
  EXPECT_EQ(w.g().room_next_, w.t->roomId("rMgDressupTask"));
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 5));
  EXPECT_EQ(w.g().levelSeria, 4);
  EXPECT_EQ(w.g().levelIndex, 0);
}

// Taps and drags on the series scroll, each on a freshly entered menu: a tile takes the press at
// once and acts on a release over it less than 10 units from the press; a play button acts once,
// at such a release; anything else starts nothing, and every pressed item grows back.
TEST(MenuSeriaScroll, TapsAndDrags) {
  struct Point {
    float x, y;
  };
  struct Case {
    const char* what;
    std::function<Point(MenuWorld&)> press;
    std::vector<Point> moves;  // offsets from the press, one per frame while held
    std::optional<Started> started;
    float listMoved;
  };
  auto tileAt = [](int s, int i) {
    return [s, i](MenuWorld& w) { return Point{w.tile(s, i)->x, w.tile(s, i)->y}; };
  };
  auto playAt = [](int s) {
    return [s](MenuWorld& w) { return Point{w.playButton(s)->x, w.playButton(s)->y}; };
  };
  const Case cases[] = {
      {"tap on an open tile", tileAt(0, 0), {}, Started{0, 0}, 0},
      {"tap on a locked tile", tileAt(1, 3), {}, Started{1, 0}, 0},
      {"tile held, moved 9 down", tileAt(0, 1), {{0, 4}, {0, 9}}, Started{0, 0}, 9},
      {"tile dragged 12 down", tileAt(0, 1), {{0, 6}, {0, 12}}, std::nullopt, 12},
      {"play button, released 9 higher", playAt(0), {{0, -9}}, Started{0, 0}, -9},
      {"play button, released 10 lower", playAt(0), {{0, 10}}, std::nullopt, 10},
      {"empty frame edge, released over a tile",
       [](MenuWorld& w) { return Point{w.tile(0, 0)->x - 64, w.tile(0, 0)->y}; }, {{64, 0}},
       std::nullopt, 0},
  };
  MenuWorld w;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    w.enter(12);  // past the release lock of the case before
    w.clearEvents();
    w.g().metrica["mainMenuFirstTap"] = false;
    const Point p = k.press(w);
    const float firstY = w.tile(0, 0)->y;
    w.t.touchDown(p.x, p.y);
    w.t.step(1);
    for (const Point& m : k.moves) {
      w.t.touchMove(p.x + m.x, p.y + m.y);
      w.t.step(1);
    }
    EXPECT_NEAR(w.tile(0, 0)->y - firstY, k.listMoved, 1e-3f);
    w.t.touchUp();
    w.t.step(1);
    if (k.started) {
      EXPECT_EQ((Started{w.g().levelSeria, w.g().levelIndex}), *k.started);
      EXPECT_EQ(w.events("main_menu").size(), 2u) << "first tap and exit, once";
      EXPECT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupTask"; }, 15));
      continue;
    }
    EXPECT_EQ(w.g().levelSeria, kNone);
    EXPECT_TRUE(w.events("main_menu").empty());
    // Whatever was pressed is back at its rest size.
    w.t.step(12);
    for (const oMenuSeriaBtn* t : w.tiles(0)) EXPECT_FLOAT_EQ(t->image_xscale, 1);
    EXPECT_FLOAT_EQ(w.playButton(0)->image_xscale, oMenuSeriaNextLevelBtn::kScale);
  }
}

// A tap's press lock keeps every tile and play button from taking a press for 10 frames, while
// the list still drags.
TEST(MenuSeriaScroll, PressLockAfterATap) {
  MenuWorld w;
  oMenuSeriaNextLevelBtn* play = w.playButton(0);
  w.t.tap(play->x, play->y);
  EXPECT_EQ(w.g().levelSeria, 0);
  oMenuSeriaBtn* other = w.tile(1, 0);
  EXPECT_FALSE(other->mt_enable);
  const float y = other->y;
  w.t.drag(other->x, other->y, other->x, other->y - 40, 4);
  EXPECT_FALSE(other->down);
  EXPECT_FLOAT_EQ(other->image_xscale, 1);
  EXPECT_NEAR(other->y, y - 40, 1e-3f);
  EXPECT_EQ(w.g().levelSeria, 0);
}

// The list stops at its ends: the first tile not below the upper limit by more than a step, the
// last not above the lower limit by more than a step; from the bottom it drags back down.
TEST(MenuSeriaScroll, Limits) {
  MenuWorld w;
  const auto* scroll = w.t.find<oMenuSeriaScroll>();
  const float upper = scroll->upperScrollLimit, lower = scroll->lowerScrollLimit;
  auto first = [&] { return w.tile(0, 0)->y; };
  auto last = [&] { return w.tile(5, 4)->y; };
  // 20 units a frame, held still for a frame before the release: no fling.
  auto dragBy = [&](float dy) {
    const int frames = static_cast<int>(std::fabs(dy) / 20);
    w.t.touchDown(287.5f, 600);
    w.t.step(1);
    for (int f = 1; f <= frames; ++f) {
      w.t.touchMove(287.5f, 600 + dy * f / frames);
      w.t.step(1);
    }
    w.t.step(1);
    w.t.touchUp();
    w.t.step(5);
  };
  dragBy(300);
  EXPECT_GT(first(), upper);
  EXPECT_LE(first(), upper + 20);
  for (int k = 0; k < 4; ++k) dragBy(-400);
  EXPECT_LT(last(), lower);
  EXPECT_GE(last(), lower - 20);
  const float bottom = last();
  dragBy(-200);
  EXPECT_FLOAT_EQ(last(), bottom);
  dragBy(200);
  EXPECT_NEAR(last(), bottom + 200, 1e-3f);
  // The rows and play buttons move with the tiles.
  EXPECT_FLOAT_EQ(w.bar(5)->y, last());
  EXPECT_FLOAT_EQ(w.playButton(5)->y, last() + 140 - 30);
}

// 15 seconds after the menu opens the play buttons pulse one after another, series 0 first, each
// once to 1.15 times its size, and then round again.
TEST(MenuSeriaNextLevelBtn, PulseInTurn) {
  MenuWorld w;
  w.enter(0);
  w.t.step(oMenuController::kPulseFrames - 2);
  EXPECT_FALSE(w.t->exists<oInstancePulse>());
  w.t.step(2);
  ASSERT_TRUE(w.t->exists<oInstancePulse>());
  std::vector<int> order;
  float top = 0;
  for (int f = 0; f < 6 * 40; ++f) {
    w.t.step(1);
    int growing = -1, count = 0;
    for (int s = 0; s <= 5; ++s) {
      const float scale = w.playButton(s)->image_xscale;
      if (scale > 0.7f + 1e-4f) {
        growing = s;
        ++count;
        top = std::max(top, scale);
      }
    }
    EXPECT_LE(count, 1) << "one at a time";
    if (growing >= 0 && (order.empty() || order.back() != growing)) order.push_back(growing);
  }
  ASSERT_GE(order.size(), 6u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  if (order.size() > 6) {
    EXPECT_EQ(order[6], 0);
  }
  EXPECT_NEAR(top, 0.805f, 0.02f);
}
