// The editor drawn on the software canvas with the package's pictures: the shipped grid with the
// general tab of a selected level, and the same with the picker of backgrounds open, in a window
// of the reference ratio and in a very wide one (narrowed to 1.875 : 1). The frames are kept as
// PNG files in the build tree's test output folder (test_output/editor) for a look by eye.
#include <fstream>

#include "editor_fixture.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/sdl/sdl_renderer.hpp"

using namespace editor_test;

namespace {

struct Px {
  int r, g, b;
};
Px at(const engine::Image& img, int x, int y) {
  const std::uint8_t* p = img.at(x, y);
  return {p[0], p[1], p[2]};
}

engine::Image shoot(TestGame& t, const std::string& file) {
  engine::Image frame = t->renderer().readPixels(engine::kNoTexture);
  auto dir = std::filesystem::path(GAME_PACKAGE_DIR).parent_path() / "test_output" / "editor";
  std::filesystem::create_directories(dir);
  auto png = engine::encodePng(frame);
  EXPECT_TRUE(png);
  if (png)
    std::ofstream(dir / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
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

    e.tapOn(*e.t.find<oMGDLDCBackground>());
    e.t.step(2);
    ASSERT_EQ(e.t->count<oMGDLDCBackgroundBtn>(), 16u);
    const engine::Image picker = shoot(e.t, std::string("general_picker_") + c.name + ".png");
    ASSERT_EQ(picker.width, c.surfaceW);
  }
}

}  // namespace
