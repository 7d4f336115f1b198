/*
 * Turns the command line into an AppOptions for runApp, or into an error text that main prints
 * above the usage. parseAppOptions walks the arguments once from left to right and stops at the
 * first bad one, with number parsing, the language check and quoting for messages left to the
 * helpers above it. Fields set before a failure stay set, so the options count only when it
 * returns true.
 */
#include "app/options.hpp"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace {
template <class T>
bool parseNumber(std::string_view s, T* out) {
  // The whole text must be a number: "12x" stops at the x and fails, though 12 is already written
  // to out. Empty text, a leading space or a plus sign fails too.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The most frames a run can be asked for.
constexpr long kMaxFrames = std::numeric_limits<int>::max();

// A language as the system gives one: a two-letter code, then at most a region, a character set
// and a modifier ("de", "pt_BR", "de_DE.UTF-8", "sr@latin"), in plain ASCII letters, digits and
// "_-.@". A code the game has no texts for ("XX") is still a code: the language chooser opens.
bool isLanguageCode(std::string_view v) {
  for (char c : v) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && c != '_' && c != '-' && c != '.' && c != '@') return false;
  }
  return engine::languageCodeFromLocale(v).has_value();
}

// A value as it can be shown on a terminal: bytes outside printable ASCII as \xNN.
std::string printable(std::string_view v) {
  static const char* kHex = "0123456789abcdef";
  std::string out = "\"";
  for (char c : v) {
    // A plain char may be signed, and a byte such as 0xc3 would then give a negative index into
    // kHex; unsigned, it gives 12 and 3, written \xc3.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f && c != '\\' && c != '"') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out + "\"";
}
}  // namespace

std::string appUsage() {
  return "usage: dressup_game [--os desktop|android|ios] [--lang CODE] [--save-dir DIR]\n"
         "                    [--package DIR] [--window WxH] [--headless] [--frames N]\n"
         "                    [--screenshot FILE] [--seed N] [--open-links] [--help]\n";
}

bool parseAppOptions(int argc, char** argv, AppOptions* out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view* v) {
      // Moves i onto the value, so the loop goes on after it. The next argument is taken even if
      // it starts with a dash, which lets "--frames -1" reach its range check.
      if (i + 1 >= argc) {
        *error = std::string(a) + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument after --help is still an error.
      out->help = true;
    } else if (a == "--open-links") {
      out->openLinks = true;
    } else if (a == "--headless") {
      out->headless = true;
    } else if (a == "--os") {
      if (!value(&v)) return false;
      auto os = engine::parseOsType(v);
      if (!os) {
        *error = "unknown --os " + std::string(v);
        return false;
      }
      out->os = *os;
    } else if (a == "--lang") {
      if (!value(&v)) return false;
      if (!isLanguageCode(v)) {
        *error = "bad --lang " + printable(v) + ": a language code such as en, de or pt_BR";
        return false;
      }
      out->language = std::string(v);
    } else if (a == "--save-dir") {
      if (!value(&v)) return false;
      // runApp reads an empty path as "not given" and would quietly use the default folder.
      if (v.empty()) {
        *error = "--save-dir needs a folder";
        return false;
      }
      out->saveDir = std::string(v);
    } else if (a == "--package") {
      if (!value(&v)) return false;
      if (v.empty()) {
        *error = "--package needs a folder";
        return false;
      }
      out->packageDir = std::string(v);
    } else if (a == "--window") {
      if (!value(&v)) return false;
      // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails on its second
      // part. Both sides must be from 64 to 8192.
      auto x = v.find('x');
      if (x == std::string_view::npos || !parseNumber(v.substr(0, x), &out->windowW) ||
          !parseNumber(v.substr(x + 1), &out->windowH) || out->windowW < 64 || out->windowH < 64 ||
          out->windowW > 8192 || out->windowH > 8192) {
        *error = "bad --window " + std::string(v) + " (WxH)";
        return false;
      }
      out->windowSet = true;
    } else if (a == "--frames") {
      if (!value(&v)) return false;
      // The "until closed" value -1 is only the default and can't be asked for; 0 runs no frame at
      // all.
      if (!parseNumber(v, &out->frames) || out->frames < 0 || out->frames > kMaxFrames) {
        *error = "bad --frames " + printable(v) + ": a number of frames from 0 to " +
                 std::to_string(kMaxFrames);
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(&v)) return false;
      out->screenshot = std::string(v);
    } else if (a == "--seed") {
      if (!value(&v)) return false;
      if (!parseNumber(v, &out->seed)) {
        *error = "bad --seed " + std::string(v);
        return false;
      }
      // Keeps a given seed of 0 apart from no seed, for which runApp draws a random one.
      out->seedSet = true;
    } else {
      *error = "unknown argument " + std::string(a);
      return false;
    }
  }
  return true;
}
