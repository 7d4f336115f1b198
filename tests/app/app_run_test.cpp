// The built game, run headless on a fresh save area: it boots into the menu, writes its settings
// and counts its launches.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TempDir;

struct RunResult {
  int status = -1;
  std::string output;
};

RunResult runGame(const std::string& args) {
  RunResult r;
  const std::string cmd = std::string("'") + GAME_BINARY + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  r.status = ::pclose(p);
  return r;
}

TEST(AppRun, HeadlessBootsIntoTheMenuAndCountsLaunches) {
  TempDir save;
  const std::string args = "--headless --frames 30 --save-dir '" + save.path().string() + "'";
  engine::Files files(GAME_PACKAGE_DIR, save.path());
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    const RunResult r = runGame(args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("room: rm_menu"), std::string::npos) << r.output;
    auto setting = engine::ProtectedMap::load(files, "setting.json");
    ASSERT_TRUE(setting) << "setting.json written";
    EXPECT_EQ((*setting)["run"], launch);
    EXPECT_EQ((*setting)["lang"], "en");
  }
}

TEST(AppRun, FirstAndroidStartWaitsForTheAssetCopy) {
  TempDir save;
  const RunResult r = runGame("--headless --os android --lang de --frames 600 --save-dir '" +
                              save.path().string() + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("start: check_copy finall"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("start: goto next time out = 180"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("room: rm_langSel"), std::string::npos) << r.output;
  engine::Files files(GAME_PACKAGE_DIR, save.path());
  EXPECT_EQ(files.readSaveText("first_start.txt"), std::optional<std::string>("kek"));
}

TEST(AppRun, HeadlessScreenshotHasTheCameraSize) {
  // Without --window the picture is the reference area itself; a window of another shape widens
  // or heightens the camera, one picture pixel per game unit.
  struct Case {
    const char* window;
    int w, h;
  };
  const Case cases[] = {{"", 575, 1024}, {"--window 540x960", 576, 1024}, {"--window 575x1100", 575, 1100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.window ? c.window : "default window");
    TempDir save;
    const auto shot = save.path() / "shot.png";
    const RunResult r = runGame(std::string("--headless --frames 5 ") + c.window + " --save-dir '" +
                                save.path().string() + "' --screenshot '" + shot.string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    const auto img = engine::loadImageFile(shot);
    ASSERT_TRUE(img) << r.output;
    EXPECT_EQ(img->width, c.w);
    EXPECT_EQ(img->height, c.h);
  }
}

}  // namespace
