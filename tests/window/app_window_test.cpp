// The built game in a real window on the desktop: it opens, boots into the menu, shows frames and
// closes cleanly (skipped without a display).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/png_io.hpp"
#include "support/harness.hpp"

namespace {

TEST(AppWindow, OpensAWindowAndShowsTheMenu) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  testing_support::TempDir save;
  const auto shot = save.path() / "window.png";
  const std::string cmd = std::string("'") + GAME_BINARY + "' --frames 40 --window 480x854" +
                          " --save-dir '" + save.path().string() + "' --screenshot '" +
                          shot.string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  EXPECT_EQ(::pclose(p), 0) << out;
  EXPECT_NE(out.find("room: rm_menu"), std::string::npos) << out;
  // The last frame is the menu on its shared background, not a black or empty surface.
  auto img = engine::loadImageFile(shot);
  ASSERT_TRUE(img) << out;
  EXPECT_EQ(img->height, 1024);
  const std::uint8_t* px = img->at(img->width / 2, img->height / 2);
  EXPECT_GT(px[0] + px[1] + px[2], 300) << "a light background";
}

}  // namespace
