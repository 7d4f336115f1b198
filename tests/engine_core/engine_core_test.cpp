// The engine alone, without the game and without SDL: a bare engine on the null backends runs
// frames, draws, keeps its render targets as CPU images and saves them as PNG files.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/gfx/png_io.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::TempDir;

// Counts its events and draws a square and a text every frame.
class Painter : public engine::Instance {
public:
  void onStep() override { ++steps; }
  void onDraw() override {
    ++draws;
    engine().graphics().drawRect(4, 4, 20, 20, engine::c_white, 1);
    engine().graphics().drawText(font, 10, 10, "hello");
  }
  int steps = 0, draws = 0;
  engine::FontId font = engine::kNoFont;
};

bool sdlLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libSDL2") != std::string::npos) return true;
  return false;
}

TEST(EngineCore, RunsDrawsAndSavesPicturesOnTheNullBackends) {
  TempDir package, save;
  engine::EngineServices s;
  s.renderer = engine::makeNullRenderer(64, 48);
  s.files = std::make_unique<engine::Files>(package.path(), save.path());
  s.clock = std::make_unique<engine::FixedClock>(engine::dateCreate(2026, 6, 15, 12, 0, 0));
  engine::Engine e(std::move(s));
  e.console().setEcho(false);

  // Sizes follow the renderer: the engine holds no size of its own.
  EXPECT_EQ(e.view().w, 64);
  EXPECT_EQ(e.view().h, 48);
  EXPECT_EQ(e.windowWidth(), 64);
  EXPECT_EQ(e.windowHeight(), 48);

  Painter* painter = nullptr;
  e.start(e.addRoom({"r", 64, 48, [&](engine::Engine& en) { painter = &en.create<Painter>(0, 0, 0); }}));
  ASSERT_NE(painter, nullptr);
  // No font engine was given: no font opens, and texts in that font draw nothing.
  painter->font = e.graphics().addFont(engine::kDefaultFontPath, 20);
  EXPECT_EQ(painter->font, engine::kNoFont);
  for (int i = 0; i < 10; ++i) e.runFrame();
  EXPECT_EQ(painter->steps, 10);
  EXPECT_EQ(painter->draws, 10);

  // A render target is a CPU image of its size; it saves as a PNG that reads back the same.
  engine::Graphics& g = e.graphics();
  const engine::TextureHandle target = g.createSurface(16, 8);
  ASSERT_TRUE(g.setTarget(target));
  g.clear(engine::makeColourRgb(200, 40, 10), 1);
  ASSERT_TRUE(g.resetTarget());
  ASSERT_TRUE(g.saveSurfacePng(e.files(), target, "shots/target.png"));
  const auto back = engine::loadImage(e.files(), "shots/target.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 16);
  EXPECT_EQ(back->height, 8);
  EXPECT_EQ(back->rgba, g.renderer().readPixels(target).rgba);
  const std::uint8_t* px = back->at(15, 7);
  EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{200, 40, 10, 255}));

  // The default message box is the null one: a console line, no window.
  e.messageBox().show("picture missing");
  EXPECT_TRUE(e.console().contains("message: picture missing"));

  EXPECT_FALSE(sdlLoaded()) << "the engine's core libraries pull in no SDL library";
}

TEST(EngineCore, NeedsARenderer) {
  EXPECT_THROW(engine::Engine(engine::EngineServices{}), std::invalid_argument);
}

}  // namespace
