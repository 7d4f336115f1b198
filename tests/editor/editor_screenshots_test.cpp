// The editor drawn on the software canvas with the package's pictures: the shipped grid with the
// general tab of a selected level, and the same with the picker of backgrounds open, in a window
// of the reference ratio and in a very wide one (narrowed to 1.875 : 1). The frames are kept as
// PNG files in the build tree's test output folder (test_output/editor) for a look by eye.
#include "editor_fixture.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/screenshots.hpp"

using namespace editor_test;

namespace {

using testing_support::Px;
Px at(const engine::Image& img, int x, int y) { return testing_support::pixelAt(img, x, y); }

engine::Image shoot(TestGame& t, const std::string& file) {
  engine::Image frame = testing_support::readFrame(t.game());
  EXPECT_TRUE(testing_support::savePng(frame, "editor", file));
  return frame;
}

TEST(EditorScreens, GridAndGeneralTabWithItsPicker) {
  struct Case {
    int w, h;
    int surfaceW, surfaceH;
    const char* name;
  };
  const Case cases[] = {{1366, 768, 1366, 768, "1366x768"}, {2560, 1080, 2025, 1080, "2560x1080"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions o;
    o.makeRenderer = [&c] {
      return engine::makeSdlRenderer(engine::SdlCanvasConfig{c.w, c.h, c.w, c.h});
    };
    Editor e(std::nullopt, o);
    e.boot();
    e.enter(c.w, c.h);
    // A level of the shipped grid selected, its general tab shown.
    e.tapOn(*e.on(1, 2));
    e.showTab<oMGDLDCGeneralBtn>();
    e.t.step(2);
    const engine::Image grid = shoot(e.t, std::string("grid_general_") + c.name + ".png");
    ASSERT_EQ(grid.width, c.surfaceW);
    ASSERT_EQ(grid.height, c.surfaceH);
    auto pixel = [&](const engine::Image& img, float rx, float ry) {
      float wx, wy;
      e.t->roomToWindow(rx, ry, &wx, &wy);
      return at(img, static_cast<int>(wx), static_cast<int>(wy));
    };
    const auto* general = e.t.find<oMGDLDCGeneralBtn>();
    const auto* girlStart = e.t.find<oMGDLDCGirlStartBtn>();
    // The active tab green, the others light, the room's own pale colour behind the grid.
    const Px active = pixel(grid, general->x - 90, general->y);
    EXPECT_GT(active.g, active.r + 50);
    EXPECT_GT(active.g, active.b + 50);
    const Px idle = pixel(grid, girlStart->x - 90, girlStart->y);
    EXPECT_GT(idle.r + idle.g + idle.b, 600);
    const Px room = pixel(grid, 700, 740);
    EXPECT_NEAR(room.r, 236, 3);
    EXPECT_NEAR(room.b, 244, 3);
    // The selected level highlighted (gold), another one pink.
    const Px picked = pixel(grid, e.on(1, 2)->x - 14, e.on(1, 2)->y - 14);
    const Px other = pixel(grid, e.on(1, 1)->x - 14, e.on(1, 1)->y - 14);
    EXPECT_GT(picked.g, other.g + 40);

    e.tapOn(*e.t.find<oMGDLDCBackground>());
    e.t.step(2);
    ASSERT_EQ(e.t->count<oMGDLDCBackgroundBtn>(), 16u);
    const engine::Image picker = shoot(e.t, std::string("general_picker_") + c.name + ".png");
    ASSERT_EQ(picker.width, c.surfaceW);
    // The room dimmed behind the thumbnails, which stand undimmed.
    const Px dim = pixel(picker, 700, 740);
    EXPECT_LT(dim.r + dim.g + dim.b, 3 * 120);
    const Px thumb = pixel(picker, 200, 150);
    EXPECT_GT(thumb.r + thumb.g + thumb.b, 3 * 150);
  }
}

}  // namespace
