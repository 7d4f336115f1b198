#pragma once
// Ini files: "[section]" headers and "key=value" lines. Values are kept as text; reals are
// written in the shortest form that reads back to the same number. Section and key names are
// case-sensitive; blank lines and lines starting with ';' or '#' are skipped on load (and not
// kept). Keys before any section header belong to the section "". Sections and keys keep the
// order in which they were first seen or written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/files.hpp"

namespace engine {

class IniFile {
public:
  // Missing or unreadable file -> an empty ini.
  static IniFile load(Files& files, std::string_view rel);
  static IniFile parse(std::string_view text);

  // Missing key -> def. A value written in double quotes reads without them.
  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  // Missing key, or a value that is not a number as a whole -> def.
  double readReal(std::string_view section, std::string_view key, double def) const;

  // Line breaks in a value are turned into spaces so a value can never start a new line.
  // A section or key name that could not be read back (empty key, '=', ']', '[' at the start,
  // line breaks, ';'/'#' at the start of a key) is refused: nothing is written, false returned.
  bool writeString(std::string_view section, std::string_view key, std::string_view value);
  bool writeReal(std::string_view section, std::string_view key, double value);

  bool keyExists(std::string_view section, std::string_view key) const;
  bool sectionExists(std::string_view section) const;
  bool keyDelete(std::string_view section, std::string_view key);
  bool sectionDelete(std::string_view section);

  std::string toString() const;
  [[nodiscard]] bool save(Files& files, std::string_view rel) const;  // atomic, save area

private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const std::string* find(std::string_view section, std::string_view key) const;
  Section& sectionFor(std::string_view section);
  std::vector<Section> sections_;
};

}  // namespace engine
