/*
 * Checks that ini values survive writing, saving and loading, and that loosely written text is
 * parsed tolerantly. The first test fills one object in memory, saves it through a Files over a
 * temporary directory, then loads a second object and compares the two. The second test parses a
 * literal string and touches no disk.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/ini_file.hpp"
#include "temp_dir.hpp"

namespace {

TEST(IniFile, RoundTripThroughTheSaveArea) {
  test::TempDir tmp;
  engine::Files files{tmp.path() / "pkg", tmp.path() / "save"};

  // Nothing has been saved yet, so the load yields an ini without these keys and the reads return
  // the caller's defaults.
  engine::IniFile missing = engine::IniFile::load(files, "settings.ini");
  EXPECT_FALSE(missing.keyExists("audio", "music"));
  EXPECT_EQ(missing.readString("audio", "music", "on"), "on");
  EXPECT_EQ(missing.readReal("audio", "volume", 0.75), 0.75);

  engine::IniFile ini;
  const double reals[] = {0.0, 0.1, -3.5, 42, 1e300, 1.0 / 3.0, std::numeric_limits<double>::denorm_min()};
  for (int i = 0; i < static_cast<int>(std::size(reals)); ++i)
    ASSERT_TRUE(ini.writeReal("reals", "r" + std::to_string(i), reals[i]));
  ASSERT_TRUE(ini.writeString("text", "spaces", "  padded  "));
  ASSERT_TRUE(ini.writeString("text", "quoted", "\"already quoted\""));
  ASSERT_TRUE(ini.writeString("text", "equals", "a=b;c#d"));
  ASSERT_TRUE(ini.writeString("text", "inject", "x\n[reals]\nr0=99"));  // cannot start a new line
  ASSERT_TRUE(ini.writeString("", "top", "level"));
  ASSERT_TRUE(ini.writeString("text", "spaces", "  replaced  "));  // overwrite keeps one key
  // Such names could not be read back from text: "a=b" would split at its first equals sign, "[x"
  // would look like a header and " k" would lose its space.
  for (auto [sec, key] : {std::pair{"text", ""}, {"text", "a=b"}, {"text", "[x"}, {"text", " k"},
                          {"text", "k\nl"}, {"a]b", "k"}, {"line\n", "k"}})
    EXPECT_FALSE(ini.writeString(sec, key, "v")) << sec << "/" << key;
  ASSERT_TRUE(ini.save(files, "settings.ini"));

  engine::IniFile back = engine::IniFile::load(files, "settings.ini");
  // The default -1 is not among the reals, so a lost key cannot pass as a match.
  for (int i = 0; i < static_cast<int>(std::size(reals)); ++i)
    EXPECT_EQ(back.readReal("reals", "r" + std::to_string(i), -1), reals[i]) << i;
  EXPECT_EQ(back.readString("text", "spaces", ""), "  replaced  ");
  EXPECT_EQ(back.readString("text", "quoted", ""), "\"already quoted\"");
  EXPECT_EQ(back.readString("text", "equals", ""), "a=b;c#d");
  EXPECT_EQ(back.readString("text", "inject", ""), "x [reals] r0=99");
  EXPECT_EQ(back.readString("", "top", ""), "level");
  EXPECT_EQ(back.toString(), ini.toString());
  EXPECT_TRUE(back.keyDelete("text", "equals"));
  EXPECT_FALSE(back.keyExists("text", "equals"));
  EXPECT_TRUE(back.sectionDelete("reals"));
  EXPECT_FALSE(back.sectionExists("reals"));
}

TEST(IniFile, ParsesHandWrittenFiles) {
  // "[broken" lacks its closing bracket and opens no section, so score and empty still land in
  // game.
  engine::IniFile ini = engine::IniFile::parse(
      "; a comment\r\n"
      "# another\n"
      "  [ game ]  \r\n"
      "  level = 3 \r\n"
      "name=\"Rose\"\n"
      "garbage line without equals\n"
      "=no key\n"
      "[broken\n"
      "score=12abc\n"
      "empty=\n"
      "[other]\n"
      "level=7");
  EXPECT_EQ(ini.readReal("game", "level", 0), 3);
  EXPECT_EQ(ini.readString("game", "name", ""), "Rose");
  EXPECT_EQ(ini.readReal("game", "score", -1), -1);  // not a number as a whole
  EXPECT_EQ(ini.readString("game", "score", ""), "12abc");
  EXPECT_TRUE(ini.keyExists("game", "empty"));
  // The key exists, but its empty value is no number, so the default 5 comes back.
  EXPECT_EQ(ini.readReal("game", "empty", 5), 5);
  EXPECT_EQ(ini.readReal("other", "level", 0), 7);
  EXPECT_FALSE(ini.keyExists("Game", "level"));  // names are case-sensitive
}

}  // namespace
