// The small shared scripts: value tests, array search, screen snapshots and masked drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/utils/array_find.hpp"
#include "frame/utils/dlog.hpp"
#include "frame/utils/draw_with_mask.hpp"
#include "frame/utils/equals_to_oneof.hpp"
#include "frame/utils/screen_to_sprite.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

TEST(Utils, EqualsToOneofAndArrayFind) {
  EXPECT_FALSE(equals_to_oneof(3));
  EXPECT_TRUE(equals_to_oneof(3, 1, 2, 3));
  EXPECT_FALSE(equals_to_oneof(std::string("rm_menu"), "rm_shop", "rAlbum"));
  EXPECT_TRUE(equals_to_oneof(std::string("rAlbum"), "rm_shop", "rAlbum"));
  EXPECT_EQ(array_find(std::vector<int>{}, 1), -1);
  EXPECT_EQ(array_find(std::vector<int>{4, 7, 7}, 7), 1);
  EXPECT_EQ(array_find(std::vector<int>{4, 7, 7}, 5), -1);
}

// Runs a draw callback in the draw phase of each frame.
class Painter : public GameObject {
public:
  explicit Painter(std::function<void(Game&)> paint) : paint_(std::move(paint)) {}
  void onDraw() override { paint_(game()); }

private:
  std::function<void(Game&)> paint_;
};

// An empty room of the test's own (the game's rooms build their screens).
void startBlank(TestGame& t) {
  t->addRoom({"tr_blank", 575, 1024, nullptr});
  t.startAt("tr_blank");
}

HarnessOptions canvas() {
  HarnessOptions o;
  o.makeRenderer = testing_support::makeGameCanvas;
  return o;
}

engine::Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.at(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
  return img;
}

TEST(Utils, ScreenToSpriteCopiesTheLastFrame) {
  TestGame t(canvas());
  ASSERT_STREQ(t->renderer().backendName(), "sdl-canvas");
  startBlank(t);
  EXPECT_FALSE(screen_to_sprite(t.game()).valid());  // nothing drawn yet
  EXPECT_TRUE(t.g().load_res.empty());
  t->create<Painter>(0, 0, 0, [](Game& g) { g.graphics().drawRect(0, 0, 100, 50, 0x0000FF, 1); });
  t.step();
  const engine::SpriteId snap = screen_to_sprite(t.game());
  ASSERT_TRUE(t->sprites().exists(snap));
  const engine::SpriteInfo* info = t->sprites().info(snap);
  EXPECT_EQ(info->width, 575);
  EXPECT_EQ(info->height, 1024);
  EXPECT_EQ(info->xorigin, 287.5f);
  EXPECT_EQ(info->yorigin, 512);
  EXPECT_EQ(t.g().load_res, std::vector<engine::SpriteId>{snap});
  const engine::Image* img = t->sprites().frameImage(snap, 0);
  ASSERT_NE(img, nullptr);
  const std::uint8_t* red = img->at(10, 10);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[1], 0);
  EXPECT_EQ(red[3], 255);
  const std::uint8_t* black = img->at(300, 500);  // the engine clears the surface to black
  EXPECT_EQ(black[0], 0);
  EXPECT_EQ(black[3], 255);
}

TEST(Utils, DrawWithMaskPixels) {
  // A 20 x 20 mask whose left half is opaque, over a 40 x 40 red picture, both centred on
  // (100, 100); the background is black.
  engine::Image maskImg(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) maskImg.at(x, y)[3] = 255;
  struct Case {
    const char* what;
    float maskXscale, maskAngle;
    std::vector<std::pair<int, int>> red, black;
  };
  const Case cases[] = {
      {"plain", 1, 0, {{92, 100}, {99, 91}}, {{105, 100}, {85, 100}, {95, 115}}},
      {"mask scaled twice", 2, 0, {{83, 100}, {99, 100}}, {{105, 100}, {115, 100}}},
      // turned a quarter counter-clockwise: the opaque half is now the lower one
      {"mask turned", 1, 90, {{100, 105}, {93, 108}}, {{100, 95}, {93, 92}, {100, 115}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t(canvas());
    startBlank(t);
    const engine::SpriteId mask = t->sprites().fromImages({maskImg}, 10, 10);
    const engine::SpriteId pic = t->sprites().fromImages({solid(40, 40, 255, 0, 0)}, 20, 20);
    t->create<Painter>(0, 0, 0, [&](Game& g) {
      draw_with_mask(g, mask, 0, 100, 100, c.maskXscale, 1, c.maskAngle, pic, 0, 100, 100, 1, 1, 0,
                     engine::c_white, 1);
    });
    t.step();
    const engine::Image out = t->renderer().readPixels(engine::kNoTexture);
    for (auto [x, y] : c.red) EXPECT_GE(out.at(x, y)[0], 250) << x << "," << y;
    for (auto [x, y] : c.black) EXPECT_LE(out.at(x, y)[0], 5) << x << "," << y;
  }
}

}  // namespace

namespace {

// A room filled with one colour.
class Fill : public GameObject {
public:
  explicit Fill(engine::Colour c) : c_(c) {}
  void onDraw() override { game().graphics().drawRect(0, 0, 575, 1024, c_, 1); }

private:
  engine::Colour c_;
};


TEST(Utils, CrossFadeOnTheCanvasWindow) {
  TestGame t(canvas());
  const engine::RoomId red = t->addRoom(
      {"tr_red", 575, 1024, [](engine::Engine& e) { e.create<Fill>(0, 0, 0, 0x0000FF); }});
  const engine::RoomId blue = t->addRoom(
      {"tr_blue", 575, 1024, [](engine::Engine& e) { e.create<Fill>(0, 0, 0, 0xFF0000); }});
  (void)red;
  t.startAt("tr_red");
  t.step();
  room_goto_ext(t.game(), blue, kEffectCrossFade, true);
  t.step(2);  // the purge room and the change: the window keeps the red screen
  const engine::Image kept = t->renderer().readOutput();
  EXPECT_GE(kept.at(300, 500)[0], 250);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    t.step();
    const engine::Image out = t->renderer().readOutput();
    const std::uint8_t* p = out.at(300, 500);
    const double blueShare = k < 10 ? 0.1 * k : 1.0;
    EXPECT_NEAR(p[0], 255 * (1 - blueShare), 4);
    EXPECT_NEAR(p[2], 255 * blueShare, 4);
  }
}

// The debug output: every value of a dlog call on a line of its own, texts as they are.
TEST(Utils, DlogWritesEachValueOnALineOfItsOwn) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(Game&)> write;
    Lines lines;
  };
  const Case cases[] = {
      {"one text", [](Game& g) { dlog(g, "resume social"); }, {"resume social"}},
      {"several values", [](Game& g) { dlog(g, "coins", 42, std::string("x"), 0.25, true); },
       {"coins", "42", "x", "0.25", "true"}},
      {"whole and other reals", [](Game& g) { dlog(g, 3.0, -1.5f, 1e20, 0.1); },
       {"3", "-1.5", "1e+20", "0.1"}},
      {"nothing", [](Game& g) { dlog(g); }, {}},
      {"framed message", [](Game& g) { debugLog(g, "start"); },
       {"===============", "start", "==============="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    t->console().clear();
    c.write(t.game());
    EXPECT_EQ(t->console().lines(), c.lines);
  }
}

}  // namespace
