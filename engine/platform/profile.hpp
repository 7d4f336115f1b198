#pragma once
// What the game knows of the machine it runs on: system type, language, network, seed.
// Set from the command line in the game and directly in tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class OsType { Desktop, Android, Ios };

struct PlatformProfile {
  OsType os = OsType::Desktop;
  std::string language = "en";
  bool network = true;
  std::uint64_t seed = 1;
};

// "desktop", "android", "ios" (any letter case) -> the type; anything else -> nullopt.
std::optional<OsType> parseOsType(std::string_view text);
std::string_view osTypeName(OsType os);  // "desktop" / "android" / "ios"

// The two-letter lowercase language code of a locale value such as "de_DE.UTF-8", "pt-BR",
// "fr", "it:en" (first entry of a list). "C", "POSIX", empty or a code that is not exactly two
// letters -> nullopt.
std::optional<std::string> languageCodeFromLocale(std::string_view locale);

// The first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that gives a language code; "en" if none.
// The lookup function stands in for std::getenv (returns nullptr for an unset variable).
using EnvLookup = std::function<const char*(const char* name)>;
std::string systemLanguageFromEnvironment(const EnvLookup& getenv);
std::string systemLanguageFromEnvironment();

// The per-user data folder of an application when the platform names none:
// $XDG_DATA_HOME/<app>, then $HOME/.local/share/<app>, then "./<app>-save".
std::filesystem::path fallbackSaveDir(std::string_view app);

}  // namespace engine
