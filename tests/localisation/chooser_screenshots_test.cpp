// The language screen with "fr" current, online and offline, in the reference window and in a
// taller one, drawn with the package's pictures on the software canvas. The frames are kept in
// the build tree's test output folder (test_output/localisation) for a look by eye.
#include "chooser_fixture.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/screenshots.hpp"

using namespace lang_test;

namespace {

void savePng(const engine::Image& frame, const std::string& name) {
  ASSERT_TRUE(testing_support::savePng(frame, "localisation", name));
}

// Pixels of clear colour (channels far apart) inside a rectangle of the frame.
int colourfulPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, img.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, img.width); ++x) {
      const std::uint8_t* p = img.at(x, y);
      n += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40;
    }
  return n;
}

int changedPixels(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x) {
      const std::uint8_t *p = a.at(x, y), *q = b.at(x, y);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
    }
  return n;
}

TEST(ChooserScreens, FrenchCurrentOnlineAndOffline) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"575x1024", 575, 1024}, {"tall", 1080, 2400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch l;
    l.saved = "fr";
    l.windowW = c.w;
    l.windowH = c.h;
    l.makeRenderer = testing_support::makeGameCanvas;
    ChooserRun run(l);
    run.enterFromPanel();
    ASSERT_TRUE(run.showRows());
    run.t.step();
    const engine::Image online = testing_support::readFrame(run.t.game());
    run.t->profile().network = false;
    run.t.step();
    const engine::Image offline = testing_support::readFrame(run.t.game());
    savePng(online, std::string("chooser_fr_online_") + c.name + ".png");
    savePng(offline, std::string("chooser_fr_offline_") + c.name + ".png");
    EXPECT_FALSE(run.t.logged("sprite load error"));

    const Globals& g = run.t.g();
    ASSERT_EQ(online.width, std::lround(g.display_w));
    ASSERT_EQ(online.height, std::lround(g.display_h));
    // Room units to surface pixels.
    const auto px = [&](float rx) { return static_cast<int>(rx - g.view_x); };
    const auto py = [&](float ry) { return static_cast<int>(ry - g.view_y); };
    for (std::size_t i = 0; i < 7; ++i) {
      SCOPED_TRACE(run.row(i).locale);
      const oLangChooseBtn& r = run.row(i);
      // Inside the row's own picture: the language's name, left of the badge's place.
      const int x0 = px(r.x - 180), x1 = px(r.x + 90), y0 = py(r.y - 30), y1 = py(r.y + 30);
      EXPECT_GT(colourfulPixels(online, x0, y0, x1, y1), 800) << "a coloured name online";
      if (i == 0) {
        EXPECT_EQ(changedPixels(online, offline, px(r.x - 220), y0, px(r.x + 220), y1), 0)
            << "the selected row looks the same offline";
      } else {
        EXPECT_LT(colourfulPixels(offline, x0, y0, x1, y1), 20) << "a grey row offline";
        const int bx = px(r.x + 157 * r.image_xscale);
        EXPECT_GT(changedPixels(online, offline, bx - 25, y0, bx + 25, y1), 400) << "its badge";
      }
    }
    // The back button in the view's top-left corner, whatever the window.
    const obj_btn_loc_back* back = run.t->first<obj_btn_loc_back>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->x, g.view_x + 65);
    EXPECT_FLOAT_EQ(back->y, g.view_y + 65);
    EXPECT_GT(colourfulPixels(online, 25, 25, 105, 105), 2000);
  }
}

}  // namespace
