// Scroll views: drag, fling, limits, tap forwarding, first and last item, the horizontal twin.
#include "engine/core/object_type.hpp"
#include "frame/widgets/oScrollHorizontal.hpp"
#include "frame/widgets/oScrollVertical.hpp"
#include "frame/widgets/scCreateScroll.hpp"
#include "frame_fixture.hpp"

using namespace frame_test;

namespace {

struct Item : Probe {
  using Probe::Probe;
  const char* objectName() const override { return "Item"; }
};
struct Tag : engine::Instance {};

constexpr float kColumnX = 287;

class ScrollTest : public FrameTest {
protected:
  // Ten items of 100 x 50 at y = 100, 220, ... 1180 (created top first unless reversed), each with
  // a companion tag.
  void makeColumn(bool reversed = false) {
    for (int k = 0; k < 10; ++k) {
      const int i = reversed ? 9 - k : k;
      make<Item>(kColumnX, 100.0f + 120 * i, 0, 100, 50, &log, "item" + std::to_string(i));
      t->create<Tag>(kColumnX + 40, 100.0f + 120 * i, 0);
    }
  }
  ScrollView& vertical(float upper, float lower) {
    ScrollOptions o;
    o.width = 575;
    o.height = 1024;
    o.upperLimit = upper;
    o.lowerLimit = lower;
    o.childs = {engine::objectType<Tag>()};
    ScrollView* s = scCreateScroll(t.game(), "vertical", engine::objectType<Item>(), 0, 0, o);
    EXPECT_NE(s, nullptr);
    t.step();  // the side is fixed one frame after creation
    return *s;
  }
  float firstY() { return engine::objectType<Item>().first(t.game())->y; }
  // Presses at y, moves the primary pointer through ys (one per frame), lifts; returns the first
  // item's y after each of these frames (press, moves, lift).
  std::vector<float> dragThrough(float x, float y, std::vector<float> ys) {
    std::vector<float> out;
    t.touchDown(x, y);
    t.step();
    out.push_back(firstY());
    for (float v : ys) {
      t.touchMove(x, v);
      t.step();
      out.push_back(firstY());
    }
    t.touchUp();
    t.step();
    out.push_back(firstY());
    return out;
  }
  std::vector<float> nextFrames(int n) {
    std::vector<float> out;
    for (int k = 0; k < n; ++k) {
      t.step();
      out.push_back(firstY());
    }
    return out;
  }
};

}  // namespace

TEST_F(ScrollTest, CreateTakesItsDefaultsFromTheItemsAndRefusesAnEmptyList) {
  EXPECT_EQ(scCreateScroll(t.game(), "vertical", engine::objectType<Item>(), 0, 0), nullptr);
  EXPECT_EQ(scCreateScroll(t.game(), "vertical", engine::ObjectType{}, 0, 0), nullptr);
  makeColumn();
  ScrollView* v = scCreateScroll(t.game(), "vertical", engine::objectType<Item>(), 10, 20);
  ASSERT_NE(dynamic_cast<oScrollVertical*>(v), nullptr);
  EXPECT_FLOAT_EQ(v->image_xscale, 100 + 70);
  EXPECT_FLOAT_EQ(v->image_yscale, 7 * 50 + 70);
  EXPECT_EQ(v->depth(), -5);
  EXPECT_FLOAT_EQ(v->upperScrollLimit, 0);
  EXPECT_FLOAT_EQ(v->lowerScrollLimit, 1024);
  float l, top, r, b;
  ASSERT_TRUE(v->bbox(&l, &top, &r, &b));
  EXPECT_FLOAT_EQ(l, 10);
  EXPECT_FLOAT_EQ(top, 20);
  EXPECT_FLOAT_EQ(r, 180);
  ScrollView* h = scCreateScroll(t.game(), "sideways", engine::objectType<Item>(), 0, 0);
  EXPECT_NE(dynamic_cast<oScrollHorizontal*>(h), nullptr);
}

TEST_F(ScrollTest, DragFollowsTheFingerAndTheReleaseFlingsFrameByFrame) {
  makeColumn();
  ScrollView& s = vertical(100, 900);
  EXPECT_EQ(s.start_scroll_side, -1);
  // Between items, so nothing is forwarded: up 30 a frame three times.
  EXPECT_EQ(dragThrough(kColumnX, 640, {610, 580, 550}),
            (std::vector<float>{100, 70, 40, 10, 10}));  // the lift frame works out the fling
  // Speeds [0,30,30,30]: (0+30+30)/4 = 15 > 0, last move -30 -> -30/3 = -10.
  EXPECT_FLOAT_EQ(s.avg_spd, -10);
  EXPECT_EQ(nextFrames(11), (std::vector<float>{0, -9, -17, -24, -30, -35, -39, -42, -44, -45, -45}));
  // Companions moved with the items.
  EXPECT_FLOAT_EQ(t->first<Tag>()->y, -45);
  EXPECT_TRUE(log.empty());
}

TEST_F(ScrollTest, DownwardFlickTakesTheSmallerOfTheAverageAndTwoThirdsOfTheLastMove) {
  makeColumn();
  ScrollView& s = vertical(5000, -5000);
  dragThrough(kColumnX, 300, {318, 336, 354, 372, 402});  // speeds 0,18,18,18,18,30: average 12
  EXPECT_FLOAT_EQ(s.avg_spd, 12);
  std::vector<float> moved;
  float prev = firstY();
  for (float y : nextFrames(13)) {
    moved.push_back(y - prev);
    prev = y;
  }
  EXPECT_EQ(moved, (std::vector<float>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(ScrollTest, ReleaseWithoutMovementDoesNotFling) {
  makeColumn();
  ScrollView& s = vertical(5000, -5000);
  EXPECT_EQ(dragThrough(kColumnX, 640, {}), (std::vector<float>{100, 100}));
  EXPECT_FLOAT_EQ(s.avg_spd, 0);
  EXPECT_EQ(nextFrames(3), (std::vector<float>{100, 100, 100}));
}

TEST_F(ScrollTest, ListBelowItsUpperLimitDoesNotMoveDownButMovesUp) {
  makeColumn();
  vertical(90, 900);
  EXPECT_EQ(dragThrough(kColumnX, 640, {670, 700}), (std::vector<float>{100, 100, 100, 100}));
  EXPECT_EQ(dragThrough(kColumnX, 640, {620}), (std::vector<float>{100, 80, 80}));
}

TEST_F(ScrollTest, LimitIsTestedBeforeTheMoveSoOneStepPassesIt) {
  makeColumn();
  vertical(100, 900);  // the first item stands exactly on the upper limit
  EXPECT_EQ(dragThrough(kColumnX, 640, {670, 700, 730}), (std::vector<float>{100, 130, 130, 130, 130}));
}

TEST_F(ScrollTest, FlingIntoALimitStopsThereAndIsNotAppliedAgain) {
  makeColumn();
  ScrollView& s = vertical(222, -5000);
  dragThrough(kColumnX, 300, {318, 336, 354, 372, 402});
  EXPECT_FLOAT_EQ(firstY(), 202);
  EXPECT_EQ(nextFrames(5), (std::vector<float>{214, 225, 225, 225, 225}));
  EXPECT_FLOAT_EQ(s.avg_spd, 10);  // left as it was; the next press clears it
  t.touchDown(kColumnX, 640);
  t.step();
  EXPECT_FLOAT_EQ(s.avg_spd, 0);
}

TEST_F(ScrollTest, LastItemStopsAnUpwardDragAtTheLowerLimit) {
  makeColumn();
  vertical(100, 1100);  // the last item stands at 1180
  EXPECT_EQ(dragThrough(kColumnX, 640, {590, 540, 490}), (std::vector<float>{100, 50, 0, 0, 0}));
  EXPECT_FLOAT_EQ(engine::objectType<Item>().last(t.game())->y, 1080);
}

TEST_F(ScrollTest, FirstItemIsTheFirstCreatedWhereverItStands) {
  makeColumn(/*reversed=*/true);  // the head of the list is the bottom item
  ScrollView& s = vertical(1200, 1024);
  EXPECT_EQ(s.start_scroll_side, 1);
  EXPECT_FLOAT_EQ(firstY(), 1180);
  // Side 1: while the first item is above the upper limit (1180 < 1200) an upward move stops.
  EXPECT_EQ(dragThrough(kColumnX, 640, {610}), (std::vector<float>{1180, 1180, 1180}));
  // A downward move stops only when the last item is below the lower limit (100 is not).
  EXPECT_EQ(dragThrough(kColumnX, 640, {660}), (std::vector<float>{1180, 1200, 1200}));
}

TEST_F(ScrollTest, TapsAreForwardedToTheItemUnderTheFinger) {
  struct Case {
    const char* name;
    float x, y;
    float liftX;  // where the finger is when it lifts (y unchanged)
    Log expected;
  };
  for (const Case& c :
       {Case{"tap on an item", kColumnX, 340, kColumnX,
             {"item2:press", "item2:releaseOver", "item2:releaseAnywhere"}},
        Case{"finger leaves the item before the lift", kColumnX, 340, 480, {"item2:press"}},
        Case{"tap between items", kColumnX, 400, kColumnX, {}},
        Case{"tap beside the column", 40, 340, 40, {}}}) {
    SCOPED_TRACE(c.name);
    FrameWorld w;
    for (int i = 0; i < 10; ++i)
      w.make<Item>(kColumnX, 100.0f + 120 * i, 0, 100, 50, &w.log, "item" + std::to_string(i));
    ScrollOptions o;
    o.width = 575;
    o.height = 1024;
    scCreateScroll(w.t.game(), "vertical", engine::objectType<Item>(), 0, 0, o);
    w.t.step();
    w.t.touchDown(c.x, c.y);
    w.t.step();
    w.t.touchMove(c.liftX, c.y);
    w.t.step();
    w.t.touchUp();
    w.t.step();
    EXPECT_EQ(w.log, c.expected);
  }
}

TEST_F(ScrollTest, DisabledItemsAreNotForwardedTo) {
  makeColumn();
  vertical(100, 900);
  t->nth<Item>(2)->mt_enable = false;
  t.tap(kColumnX, 340);
  EXPECT_TRUE(log.empty());
}

TEST_F(ScrollTest, HorizontalTwinMovesItemsOnX) {
  for (int i = 0; i < 6; ++i)
    make<Item>(100.0f + 150 * i, 500, 0, 100, 50, &log, "item" + std::to_string(i));
  ScrollOptions o;
  o.width = 575;
  o.height = 200;
  o.upperLimit = 5000;
  o.lowerLimit = -5000;
  ScrollView* s = scCreateScroll(t.game(), "horizontal", engine::objectType<Item>(), 0, 400, o);
  t.step();
  EXPECT_EQ(s->start_scroll_side, -1);
  auto* h = dynamic_cast<oScrollHorizontal*>(s);
  ASSERT_NE(h, nullptr);
  t.touchDown(170, 450);
  t.step();
  t.touchMove(150, 480);  // the y movement is ignored
  t.step();
  EXPECT_FLOAT_EQ(h->x_dif, -20);
  EXPECT_FLOAT_EQ(t->first<Item>()->x, 80);
  EXPECT_FLOAT_EQ(t->first<Item>()->y, 500);
  t.touchUp();
  t.step();
}

TEST_F(ScrollTest, PressLockSparesVerticalViewsButNotHorizontalOnes) {
  auto& b = make<LogButton>(287, 500, 0, 100, 60, &log, "b");
  t.step(2);
  ScrollOptions o;
  o.width = 575;
  o.height = 200;
  ScrollView* h = scCreateScroll(t.game(), "horizontal", engine::objectType<LogButton>(), 0, 400, o);
  ScrollView* v = scCreateScroll(t.game(), "vertical", engine::objectType<LogButton>(), 0, 800, o);
  t.step();
  // The horizontal view forwards the press to the button, whose lock disables the view.
  t.touchDown(287, 500);
  t.step();
  EXPECT_TRUE(b.down);
  EXPECT_FALSE(h->mt_enable);
  EXPECT_TRUE(v->mt_enable);
  t.touchUp();  // within the lock: the view misses it, so the button is never released
  t.step(12);
  EXPECT_TRUE(h->mt_enable);
  EXPECT_EQ(h->down, 1);
  EXPECT_TRUE(b.down);
  EXPECT_EQ(log, (Log{"b:action@" + std::to_string(t->frameCount() - 12 + 5)}));
}
