// The game's command line and a headless run.
#include <gtest/gtest.h>

#include <vector>

#include "app/options.hpp"
#include "support/harness.hpp"

namespace {

// Lays the arguments out as main receives them: a program name first, then pointers into `args`.
// The list is taken by value because argv needs writable characters, and this copy outlives the
// call. Nothing follows the last pointer, so argc is the only bound: {"--frames"} arrives as argc
// 2, an option with no value behind it.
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

  // Values the system could give, or that mean something to the game, are taken as they are.
  for (const char* lang : {"XX", "ru", "pt_BR", "de_DE.UTF-8", "sr@latin", "zh-Hant"}) {
    // A fresh object for each code, so a language left by the previous round cannot satisfy the
    // check.
    AppOptions good;
    ASSERT_TRUE(parse({"--lang", lang}, &good, &err)) << lang << ": " << err;
    EXPECT_EQ(good.language, lang);
  }
  AppOptions longest;
  // The largest 32-bit signed int. The table below refuses 2147483648, one more, so the two cases
  // together pin the limit from both sides.
  ASSERT_TRUE(parse({"--frames", "2147483647"}, &longest, &err)) << err;
  EXPECT_EQ(longest.frames, 2147483647);

  struct Bad {
    std::vector<std::string> args;
    std::string message;  // part of the error text
  };
  // The --lang cases also fix how the message quotes a bad value: control bytes and broken UTF-8
  // come out as \x escapes, so they never reach a terminal raw. In "\xc3\x28" the first byte opens
  // a two-byte character that 0x28 cannot continue; it is escaped, while 0x28 is printed as the
  // plain "(" it is.
  for (const Bad& b : std::vector<Bad>{{{"--os", "plan9"}, "--os"},
                                       {{"--window", "800"}, "--window"},
                                       {{"--window", "10x10"}, "--window"},
                                       {{"--frames", "-3"}, "--frames"},
                                       {{"--frames", "2147483648"}, "from 0 to 2147483647"},
                                       {{"--frames", "99999999999999999999"}, "--frames"},
                                       {{"--frames"}, "--frames needs a value"},
                                       {{"--seed", "x"}, "--seed"},
                                       {{"--package", ""}, "--package"},
                                       {{"--package"}, "--package"},
                                       {{"--save-dir", ""}, "--save-dir needs a folder"},
                                       {{"--lang", ""}, "bad --lang \"\": a language code"},
                                       {{"--lang", "../../etc/passwd"}, "bad --lang \"../../etc/passwd\""},
                                       {{"--lang", "e"}, "bad --lang"},
                                       {{"--lang", "de\n"}, "bad --lang \"de\\x0a\""},
                                       {{"--lang", "d\x1b[2Je"}, "bad --lang \"d\\x1b[2Je\""},
                                       {{"--lang", "\xc3\x28"}, "bad --lang \"\\xc3(\""},
                                       {{"--lang", "d\xe9"}, "bad --lang"},
                                       {{"--what"}, "unknown argument --what"}}) {
    AppOptions bad;
    std::string e;
    EXPECT_FALSE(parse(b.args, &bad, &e)) << ::testing::PrintToString(b.args);
    // Only a part of the text has to match, so the wording around it may change. A failure prints
    // the whole error.
    EXPECT_NE(e.find(b.message), std::string::npos) << e;
  }
}

TEST(AppRun, HeadlessRunOfNFramesExitsCleanly) {
  // The game runs inside the test process here. The temporary save folder keeps the run away from
  // a real save and from other tests.
  testing_support::TempDir save;
  AppOptions o;
  o.headless = true;
  o.frames = 3;
  o.saveDir = save.path();
  EXPECT_EQ(runApp(o), 0);
}

}  // namespace
