/*
 * Turns ini text into an ordered list of sections, each holding ordered key/value strings, and
 * back again. parse sends its key lines through writeString, so loaded and programmatic values
 * obey the same name checks and overwrite rule. Lookups go through find, and new sections come
 * only from sectionFor, which keeps section names unique. Changes stay in memory until save hands
 * the output of toString to Files.
 */
#include "engine/data/ini_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Outer spaces are refused because parse trims headers: " a " would come back as "a". The empty
// name passes, since it stands for the keys before the first header.
bool validSectionName(std::string_view s) {
  return !hasLineBreak(s) && s.find(']') == std::string_view::npos && trim(s) == s;
}

bool validKeyName(std::string_view k) {
  return !k.empty() && !hasLineBreak(k) && k.find('=') == std::string_view::npos && k.front() != '[' &&
         k.front() != ';' && k.front() != '#' && trim(k) == k;
}

// to_chars ignores the locale, so the decimal point is a '.' on every machine, as from_chars in
// readReal expects.
std::string formatReal(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

}  // namespace

IniFile IniFile::load(Files& files, std::string_view rel) {
  auto text = files.readText(rel);
  return text ? parse(*text) : IniFile{};
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  std::string current;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = trim(text.substr(pos, eol - pos));
    pos = eol + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      if (close == std::string_view::npos) continue;  // broken header: skipped
      // For "[ a ] x", close is 4, so characters 1 to 3 are taken and trimmed to "a"; what follows
      // the ']' is ignored.
      current = std::string(trim(line.substr(1, close - 1)));
      // Registered at once, so a section without keys still counts for sectionExists and is
      // written back.
      ini.sectionFor(current);
      continue;
    }
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    if (key.empty()) continue;
    // Strips a single pair, the one toString adds. The size check keeps a lone '"' from counting
    // as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // A repeated key keeps its first position but takes the last value.
    ini.writeString(current, key, value);
  }
  return ini;
}

// The pointer leads into sections_, so use it before the next write or delete.
const std::string* IniFile::find(std::string_view section, std::string_view key) const {
  for (const auto& s : sections_) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.entries)
      if (k == key) return &v;
  }
  return nullptr;
}

IniFile::Section& IniFile::sectionFor(std::string_view section) {
  for (auto& s : sections_)
    if (s.name == section) return s;
  sections_.push_back(Section{std::string(section), {}});
  return sections_.back();
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
  const std::string* v = find(section, key);
  return v ? *v : std::string(def);
}

double IniFile::readReal(std::string_view section, std::string_view key, double def) const {
  const std::string* v = find(section, key);
  if (!v) return def;
  std::string_view s = trim(*v);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double out = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed: "1.5x" stops at the 'x' and gives def, as does a number out
  // of range for a double.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return def;
  return out;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  // Checked before sectionFor, so a refused write leaves no empty section behind.
  if (!validSectionName(section) || !validKeyName(key)) return false;
  std::string clean(value);
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  Section& s = sectionFor(section);
  for (auto& [k, v] : s.entries) {
    if (k == key) {
      v = std::move(clean);
      return true;
    }
  }
  s.entries.emplace_back(std::string(key), std::move(clean));
  return true;
}

bool IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  return writeString(section, key, formatReal(value));
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }

bool IniFile::sectionExists(std::string_view section) const {
  return std::any_of(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
}

bool IniFile::keyDelete(std::string_view section, std::string_view key) {
  for (auto& s : sections_) {
    if (s.name != section) continue;
    auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == s.entries.end()) return false;
    // The section stays, even when this was its last key.
    s.entries.erase(it);
    return true;
  }
  return false;
}

bool IniFile::sectionDelete(std::string_view section) {
  auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
  if (it == sections_.end()) return false;
  sections_.erase(it);
  return true;
}

std::string IniFile::toString() const {
  std::string out;
  // Keys outside any section must come first, before the first header.
  for (const auto& s : sections_) {
    if (!s.name.empty()) continue;
    // The quotes protect outer spaces from the trim in parse. A value that has its own quotes
    // keeps them, since parse removes just the outer pair.
    for (const auto& [k, v] : s.entries) out += k + "=\"" + v + "\"\n";
  }
  for (const auto& s : sections_) {
    if (s.name.empty()) continue;
    out += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.entries) out += k + "=\"" + v + "\"\n";
  }
  return out;
}

bool IniFile::save(Files& files, std::string_view rel) const { return files.writeText(rel, toString()); }

}  // namespace engine
