/*
 * Turns the command line into an AppOptions, reading the arguments from left to right and stopping
 * at the first bad one with a message in error. Flags set a bool, while the other options take the
 * argument after them as their value. Fields are written as they are parsed, so a repeated option
 * keeps its last value and a failed call can leave out partly filled; main then prints the error
 * with the usage text and never reaches runApp.
 */
#include "app/options.hpp"

#include <charconv>
#include <string_view>

namespace {
template <class T>
bool parseNumber(std::string_view s, T* out) {
  // from_chars skips no spaces and accepts no leading plus, and a minus only for signed types, so
  // --seed -1 fails. The end check rejects trailing text: "12ab" stores 12 in out but still
  // returns false.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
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
    // Captures i by reference, so taking the value also moves the loop past it.
    auto value = [&](std::string_view* v) {
      if (i + 1 >= argc) {
        *error = std::string(a) + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a later bad argument still wins over the help text.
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
      out->language = std::string(v);
    } else if (a == "--save-dir") {
      if (!value(&v)) return false;
      out->saveDir = std::string(v);
    } else if (a == "--package") {
      if (!value(&v)) return false;
      // runApp reads an empty packageDir as the build tree's package, so an explicit empty value
      // is refused here.
      if (v.empty()) {
        *error = "--package needs a folder";
        return false;
      }
      out->packageDir = std::string(v);
    } else if (a == "--window") {
      if (!value(&v)) return false;
      // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
      // "600x2" is not wholly a number.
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
      // Negative counts are refused because -1 in the field means running until closed; 0 is valid
      // and runs no frame.
      if (!parseNumber(v, &out->frames) || out->frames < 0) {
        *error = "bad --frames " + std::string(v);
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
      out->seedSet = true;
    } else {
      *error = "unknown argument " + std::string(a);
      return false;
    }
  }
  return true;
}
