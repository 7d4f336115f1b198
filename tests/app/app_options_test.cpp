// The game's command line and a headless run.
#include <gtest/gtest.h>

#include <vector>

#include "app/options.hpp"
#include "support/harness.hpp"

namespace {

// Builds an argv as main would get it. The arguments come by value because argv needs writable
// char pointers, and these copies live until the parser returns. The program name goes first, so
// the options start at index 1.
bool parse(std::vector<std::string> args, AppOptions* out, std::string* error) {
  std::vector<char*> argv;
  static char name[] = "dressup_game";
  argv.push_back(name);
  for (auto& a : args) argv.push_back(a.data());
  return parseAppOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(AppOptions, ParsesEveryOptionAndRefusesBadValues) {
  AppOptions o;
  std::string err;
  ASSERT_TRUE(parse({"--os", "android", "--lang", "de", "--save-dir", "/tmp/x", "--window",
                     "800x600", "--headless", "--frames", "30", "--screenshot", "f.png", "--seed",
                     "7", "--open-links"},
                    &o, &err))
      << err;
  EXPECT_EQ(o.os, engine::OsType::Android);
  EXPECT_EQ(o.language, "de");
  EXPECT_EQ(o.saveDir, "/tmp/x");
  EXPECT_EQ(o.windowW, 800);
  EXPECT_EQ(o.windowH, 600);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshot, "f.png");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.openLinks);

  struct Bad {
    std::vector<std::string> args;
  };
  // Covers unknown names, malformed or out-of-range values and options that end the line without
  // their value. An empty package name is refused just like an absent one.
  for (const Bad& b : std::vector<Bad>{{{"--os", "plan9"}},
                                       {{"--window", "800"}},
                                       {{"--window", "10x10"}},
                                       {{"--frames", "-3"}},
                                       {{"--frames"}},
                                       {{"--seed", "x"}},
                                       {{"--package", ""}},
                                       {{"--package"}},
                                       {{"--what"}}}) {
    // Fresh for each case, so a message left by an earlier case cannot satisfy the check below.
    AppOptions bad;
    std::string e;
    EXPECT_FALSE(parse(b.args, &bad, &e)) << b.args[0];
    EXPECT_FALSE(e.empty());
  }
}

TEST(AppRun, HeadlessRunOfNFramesExitsCleanly) {
  testing_support::TempDir save;
  AppOptions o;
  o.headless = true;
  // The frame count is what ends this run, as a headless game has no window to close.
  o.frames = 3;
  o.saveDir = save.path();
  EXPECT_EQ(runApp(o), 0);
}

}  // namespace
