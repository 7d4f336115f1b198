/*
 * Reads system type, language and save folder out of plain text and environment variables. Text
 * that fits no rule gives nullopt in the two parsers, while the environment lookups move on to the
 * next source and end in a fixed default.
 */
#include "engine/platform/profile.hpp"

#include <cstdlib>

namespace engine {

namespace {

// Plain ASCII arithmetic, so the result does not change with the C locale as std::tolower can.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<OsType> parseOsType(std::string_view text) {
  if (equalsIgnoreCase(text, "desktop")) return OsType::Desktop;
  if (equalsIgnoreCase(text, "android")) return OsType::Android;
  if (equalsIgnoreCase(text, "ios")) return OsType::Ios;
  return std::nullopt;
}

std::string_view osTypeName(OsType os) {
  switch (os) {
    case OsType::Android: return "android";
    case OsType::Ios: return "ios";
    case OsType::Desktop: break;
  }
  return "desktop";
}

std::optional<std::string> languageCodeFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find(':'));  // LANGUAGE may hold a list: take the first
  // "de_DE.UTF-8" is cut at the underscore to "de"; without a separator the search gives npos and
  // "fr" stays whole.
  std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
  if (lang.size() != 2 || !isLetter(lang[0]) || !isLetter(lang[1])) return std::nullopt;
  return std::string{lower(lang[0]), lower(lang[1])};
}

std::string systemLanguageFromEnvironment(const EnvLookup& getenv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv ? getenv(name) : nullptr;
    if (!value) continue;
    // A variable that is set but gives no code, such as LC_ALL=C, does not end the search.
    if (auto code = languageCodeFromLocale(value)) return *code;
  }
  return "en";
}

std::string systemLanguageFromEnvironment() {
  return systemLanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path fallbackSaveDir(std::string_view app) {
  const std::string name(app);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over and HOME is tried next.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / name;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / name;
  return std::filesystem::path(name + "-save");
}

}  // namespace engine
