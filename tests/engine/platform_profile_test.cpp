/*
 * Checks how the engine picks a language and platform type, keeps console output and filters
 * links. The language lookup takes a function in place of the real environment, so the tests need
 * not change process variables. Console is also the witness for the link test: the desktop opener
 * reports a refusal there, and the test searches the stored lines for it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/console.hpp"
#include "engine/platform/profile.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/sdl/sdl_platform.hpp"

namespace {

// The code is the part before the first separator, in lower case, and it must be exactly two
// letters: "it:en" gives "it", while "fil_PH" and "e1" give nothing.
TEST(Profile, LanguageFromLocaleTable) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"},       {"ru_RU@cyrillic", "ru"},
      {"it:en", "it"},       {"es.UTF-8", "es"}, {"C", std::nullopt}, {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt}, {"", std::nullopt}, {"fil_PH", std::nullopt}, {"e1", std::nullopt},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(engine::languageCodeFromLocale(locale), code) << locale;
}

TEST(Profile, SystemLanguagePrecedence) {
  using Env = std::map<std::string, std::string>;
  // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. A value that yields no code, such as an
  // empty one or "C", passes the choice to the next variable, and "en" remains when none is left.
  const std::pair<Env, std::string> cases[] = {
      {{{"LANGUAGE", "ja"}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}}, "ja"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}}, "de"},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "fr_FR"}}, "it"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{}, "en"},
  };
  for (const auto& [env, expected] : cases) {
    // Returns nullptr for an unset name, as getenv does. The pointers stay valid because the map
    // in the table outlives the call.
    auto lookup = [&env = env](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::systemLanguageFromEnvironment(lookup), expected);
  }
}

TEST(Profile, OsTypeNames) {
  EXPECT_EQ(engine::parseOsType("desktop"), engine::OsType::Desktop);
  EXPECT_EQ(engine::parseOsType("Android"), engine::OsType::Android);
  EXPECT_EQ(engine::parseOsType("ios"), engine::OsType::Ios);
  // An unknown name gives nullopt and does not fall back to Desktop, although Desktop is the
  // default in PlatformProfile.
  EXPECT_EQ(engine::parseOsType("windows"), std::nullopt);
  EXPECT_EQ(engine::parseOsType(""), std::nullopt);
  for (auto os : {engine::OsType::Desktop, engine::OsType::Android, engine::OsType::Ios})
    EXPECT_EQ(engine::parseOsType(engine::osTypeName(os)), os);
  engine::PlatformProfile defaults;
  EXPECT_EQ(defaults.os, engine::OsType::Desktop);
  EXPECT_EQ(defaults.language, "en");
}

TEST(Console, FramesDebugLogsAndKeepsTheLastLines) {
  engine::Console console;
  console.setEcho(false);
  console.debugLog("level 3 loaded");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"===============", "level 3 loaded", "==============="}));
  EXPECT_TRUE(console.contains("level 3"));
  EXPECT_FALSE(console.contains("level 4"));
  console.clear();
  for (int i = 0; i < 10005; ++i) console.line("line " + std::to_string(i));
  ASSERT_EQ(console.lines().size(), engine::Console::kMaxLines);
  EXPECT_EQ(console.lines().front(), "line 5");
  EXPECT_EQ(console.lines().back(), "line 10004");
}

TEST(UrlOpener, OnlyWebAndMailLinksAreOpenable) {
  for (const char* ok : {"https://example.org/privacy", "http://example.org", "HTTPS://EXAMPLE.ORG", "mailto:help@example.org"})
    EXPECT_TRUE(engine::UrlOpener::isOpenableUrl(ok)) << ok;
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "https://", "",
                          "https://a b", "https://x\n", "/usr/bin/sh", "ftp://example.org"})
    EXPECT_FALSE(engine::UrlOpener::isOpenableUrl(bad)) << bad;

  engine::RecordingUrlOpener rec;
  engine::UrlOpener& opener = rec;
  opener.open("https://example.org/a");
  // The recorder keeps links that isOpenableUrl would refuse, so a test sees exactly what was
  // asked for. The filter belongs to the desktop opener below.
  opener.open("market://details?id=x");
  EXPECT_EQ(rec.urls(), (std::vector<std::string>{"https://example.org/a", "market://details?id=x"}));

  engine::Console console;
  console.setEcho(false);
  engine::DesktopUrlOpener desktop(&console);
  desktop.open("file:///etc/passwd");  // refused before it reaches the desktop
  EXPECT_TRUE(console.contains("url refused: file:///etc/passwd"));
}

}  // namespace
