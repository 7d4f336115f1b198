// The built game, run headless on a fresh save area: it boots into the menu, writes its settings
// and counts its launches.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/startup/obj_start.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TempDir;

// The status is the raw value from pclose, not an exit code: 0 means a normal exit with code 0,
// and an exit code sits in the bits above the low eight. It stays -1 when the command could not be
// started.
struct RunResult {
  int status = -1;
  std::string output;
};

// `env` goes before the binary (e.g. "env -u DISPLAY ").
RunResult runGame(const std::string& args, const std::string& env = "") {
  RunResult r;
  const std::string cmd = env + "'" + GAME_BINARY + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  r.status = ::pclose(p);
  return r;
}

TEST(AppRun, HeadlessBootsIntoTheMenuAndCountsLaunches) {
  // One save area serves both launches, so the counter has to go from 1 to 2; a fresh folder per
  // launch would give 1 twice.
  TempDir save;
  const std::string args = "--headless --frames 30 --save-dir '" + save.path().string() + "'";
  engine::Files files(GAME_PACKAGE_DIR, save.path());
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    const RunResult r = runGame(args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("room: rm_menu"), std::string::npos) << r.output;
    // Loaded again after each launch, since the game process rewrites the file while this one
    // holds no live view of it.
    auto setting = engine::ProtectedMap::load(files, kSettingFile);
    ASSERT_TRUE(setting) << "setting.json written";
    EXPECT_EQ((*setting)["run"], launch);
    EXPECT_EQ((*setting)["lang"], "en");
  }
}

TEST(AppRun, FirstAndroidStartWaitsForTheAssetCopy) {
  TempDir save;
  // The 600 frames leave room for the start-up waits to pass before the language room opens; a run
  // cut off earlier would lack the later console lines.
  const RunResult r = runGame("--headless --os android --lang de --frames 600 --save-dir '" +
                              save.path().string() + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("start: check_copy finall"), std::string::npos) << r.output;
  // The remote configuration fetched at start-up answers during the first wait: the final wait
  // is armed short (and cut to one frame).
  EXPECT_NE(r.output.find("start: goto next time out = 10"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("room: rm_langSel"), std::string::npos) << r.output;
  engine::Files files(GAME_PACKAGE_DIR, save.path());
  EXPECT_EQ(files.readSaveText(kFirstStartMarker), std::optional<std::string>("kek"));
}

// What cannot work is told on the console at start, and the game runs on.
TEST(AppRun, ReportsAnUnwritableSaveAreaAndAMissingPackage) {
  TempDir tmp;
  // A regular file cannot hold other files, so using it as the save folder makes writes fail
  // whatever the user's rights are.
  std::ofstream(tmp.path() / "a_file") << "x";
  struct Case {
    const char* what;
    std::string args;
    const char* line;
  };
  // Each expected line stops before the path, which differs from run to run with the temporary
  // folder.
  const Case cases[] = {
      {"a file as the save area", "--save-dir '" + (tmp.path() / "a_file").string() + "'",
       "save area: nothing can be written in "},
      {"a package folder that is not there",
       "--save-dir '" + (tmp.path() / "save").string() + "' --package '" +
           (tmp.path() / "nowhere").string() + "'",
       "no package folder "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = runGame("--headless --frames 5 " + c.args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
  }
  // Bad options end the game instead of being reported while it runs on. The shift takes the exit
  // code out of the wait status: 512 >> 8 is 2.
  EXPECT_EQ(runGame("--headless --frames 5 --package ''").status >> 8, 2);
}

// A bad value on the command line is told with the usage and ends the run with code 2 before
// anything starts.
TEST(AppRun, BadValuesOnTheCommandLineEndWithCode2) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--lang ''", "bad --lang \"\": a language code"},
      {"--lang '../../etc/passwd'", "bad --lang \"../../etc/passwd\""},
      {"--lang \"$(printf 'de\\001')\"", "bad --lang \"de\\x01\""},
      {"--lang \"$(printf '\\377\\376')\"", "bad --lang \"\\xff\\xfe\""},
      {"--save-dir ''", "--save-dir needs a folder"},
      {"--frames 2147483648", "bad --frames \"2147483648\": a number of frames from 0 to 2147483647"},
      {"--package ''", "--package needs a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // A bad value taken as good would run a few frames (or, for --frames, until the time-out).
    const RunResult r = runGame(std::string("--headless --frames 3 ") + c.args, "timeout 30 ");
    EXPECT_EQ(r.status >> 8, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage: dressup_game"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("room:"), std::string::npos) << "nothing started: " << r.output;
  }
}

// A run in a window with no display to open it on says so and ends at once; it never falls back
// on a window-less video driver.
TEST(AppRun, AWindowedRunWithNoDisplaySaysSoAndEnds) {
  TempDir save;
  const RunResult r = runGame("--frames 30 --save-dir '" + save.path().string() + "'",
                              "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(r.status >> 8, 1) << r.output;
  EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("room:"), std::string::npos) << r.output;
}

TEST(AppRun, ReportsAReadOnlySaveArea) {
  TempDir tmp;
  const std::filesystem::path save = tmp.path() / "save";
  std::filesystem::create_directories(save);
  std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Permission bits do not bind every user, root for one, so a real write is tried. Where it
  // succeeds the test has nothing to show and is skipped.
  const bool stillWritable = static_cast<bool>(std::ofstream(save / "probe"));
  if (stillWritable) {
    std::filesystem::permissions(save, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  const RunResult r = runGame("--headless --frames 5 --save-dir '" + save.string() + "'");
  // Write permission comes back before the checks, so the folder can be emptied and removed
  // whatever they find.
  std::filesystem::permissions(save, std::filesystem::perms::owner_all);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("save area: nothing can be written in "), std::string::npos) << r.output;
}

TEST(AppRun, HeadlessScreenshotHasTheCameraSize) {
  // Without --window the picture is the reference area itself; a window of another shape widens
  // or heightens the camera, one picture pixel per game unit.
  struct Case {
    const char* window;
    int w, h;
  };
  // The camera keeps at least 575 x 1024 and grows on one side. 540x960 is slightly wider in
  // shape: 1024 * 540 / 960 = 576. 575x1100 is taller: the width stays 575 and the height becomes
  // 1100.
  const Case cases[] = {{"", 575, 1024}, {"--window 540x960", 576, 1024}, {"--window 575x1100", 575, 1100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.window ? c.window : "default window");
    TempDir save;
    // Lies in this case's own folder, so a picture from an earlier case cannot be taken for this
    // one.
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
