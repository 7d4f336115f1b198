// Drawing in room coordinates reaches the application surface through the view.
#include <gtest/gtest.h>

#include "engine/sdl/sdl_renderer.hpp"
#include "support/harness.hpp"

namespace {

// Draws a red square, ten units wide, at a fixed room position and reads the surface back to see
// where each view puts it. The harness gets an SDL renderer with a 200 by 100 surface for this, as
// the check needs real pixels.
class Square : public engine::Instance {
public:
  void onDraw() override {
    engine().graphics().drawRect(x, y, x + 10, y + 10, engine::makeColourRgb(255, 0, 0), 1);
  }
};

TEST(EngineView, RoomDrawingIsShiftedAndScaledByTheView) {
  testing_support::HarnessOptions opt;
  opt.makeRenderer = [] {
    return engine::makeSdlRenderer(engine::SdlCanvasConfig{200, 100, 200, 100});
  };
  testing_support::TestEngine t(opt);
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  t->create<Square>(110, 60, 0);
  struct Case {
    engine::View view;
    int px, py;  // where the square's centre lands on the surface
  };
  // The square's centre is (115, 65) in the room. The view at (100, 50) moves it to (15, 15);
  // doubling the view's size halves that to 7.5, which lies in pixel 7.
  for (const Case& c : {Case{{0, 0, 200, 100}, 115, 65}, Case{{100, 50, 200, 100}, 15, 15},
                        Case{{100, 50, 400, 200}, 7, 7}}) {
    t->view() = c.view;
    t.step();
    const engine::Image img = t->renderer().readPixels(engine::kNoTexture);
    ASSERT_EQ(img.width, 200);
    const auto* p = img.at(c.px, c.py);
    EXPECT_EQ(p[0], 255) << c.view.x << "," << c.view.w;
    EXPECT_EQ(p[1], 0);
    const auto* outside = img.at(c.px + 20 < 200 ? c.px + 20 : 0, c.py);
    EXPECT_EQ(outside[0], 0);
  }
}

}  // namespace
