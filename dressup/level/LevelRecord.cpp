/*
 * Converts level records between their structs and JSON, and answers small questions about a look.
 * Reading is tolerant: a record or look starts blank and a field is overwritten where the JSON
 * holds a usable value, so a damaged field costs just itself and raises no error. Writing uses the
 * same field names, with levelsToJson calling down to each record and its two looks. Variant
 * fields keep their stored kind both ways, so a series held as text or a category held as a
 * boolean survives a load and save unchanged.
 */
#include "dressup/level/LevelRecord.hpp"

#include <cmath>

namespace {

using nlohmann::json;

// Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3. The 2e9 bound keeps
// the result inside a 32-bit int, which ends at 2147483647; a larger or non-finite number counts
// as absent.
std::optional<int> number(const json& j, std::string_view key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return std::nullopt;
  const double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 2e9) return std::nullopt;
  return static_cast<int>(std::lround(d));
}

std::optional<std::string> text(const json& j, std::string_view key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A null, array, object or out-of-range number gives nullopt, and lookFromJson then leaves the
// default in place.
std::optional<LookValue> lookValue(const json& j, std::string_view key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (it->is_boolean()) return LookValue(it->get<bool>());
  if (it->is_string()) return LookValue(it->get<std::string>());
  if (auto n = number(j, key)) return LookValue(*n);
  return std::nullopt;
}

json lookValueToJson(const LookValue& v) {
  return std::visit([](const auto& x) { return json(x); }, v);
}

// Seeds an entry for every listed name, so a new look is written with all its categories and
// colours even when nothing was chosen.
DressupLook newLook(bool start) {
  DressupLook look;
  if (start) look.menuIndex = look.face = kNone;
  for (std::string_view c : kLookCategories) look.things[std::string(c)] = kNone;
  for (std::string_view c : kLookColours) look.colours[std::string(c)] = kColourWhite;
  return look;
}

json lookToJson(const DressupLook& look) {
  json j = json::object();
  if (look.menuIndex) j["menuIndex"] = *look.menuIndex;
  if (look.face) j["face"] = *look.face;
  for (const auto& [name, value] : look.things) j[name] = lookValueToJson(value);
  for (const auto& [name, value] : look.colours) j[name] = value;
  return j;
}

DressupLook lookFromJson(const json& j, bool start) {
  DressupLook look = newLook(start);
  if (!j.is_object()) return look;
  // A missing number becomes kNone in the start look but stays unset in the task look, where
  // lookToJson then leaves the key out.
  if (auto n = number(j, "menuIndex"); n || start) look.menuIndex = n ? *n : kNone;
  if (auto n = number(j, "face"); n || start) look.face = n ? *n : kNone;
  // Walks the fixed name lists rather than the JSON, so unknown keys are dropped and do not return
  // on the next save.
  for (std::string_view c : kLookCategories)
    if (auto v = lookValue(j, c)) look.things[std::string(c)] = *v;
  for (std::string_view c : kLookColours)
    if (auto n = number(j, c)) look.colours[std::string(c)] = *n;
  return look;
}

}  // namespace

// A missing entry or the number kNone means no. A text or a boolean, even false, counts as asked.
bool DressupLook::asks(std::string_view category) const {
  auto it = things.find(std::string(category));
  if (it == things.end()) return false;
  const int* n = std::get_if<int>(&it->second);
  return !(n && *n == kNone);
}

int DressupLook::colour(std::string_view key) const {
  auto it = colours.find(std::string(key));
  return it == colours.end() ? kColourWhite : it->second;
}

// The number 7 gives "7". A boolean names no attachment and ends in nullopt, as kNone does.
std::optional<std::string> DressupLook::attachmentName(std::string_view category) const {
  auto it = things.find(std::string(category));
  if (it == things.end()) return std::nullopt;
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  if (const int* n = std::get_if<int>(&it->second); n && *n != kNone) return std::to_string(*n);
  return std::nullopt;
}

std::string levelKey(int series, int index) {
  return std::to_string(series) + "_" + std::to_string(index);
}

LevelRecord newLevelRecord() {
  LevelRecord r;
  r.startDressup = newLook(true);
  r.finishDressup = newLook(false);
  return r;
}

json levelRecordToJson(const LevelRecord& r) {
  json tags = json::array();
  for (StyleTag t : r.tags) tags.push_back(static_cast<int>(t));
  return {{"index", r.index},
          {"complete", r.complete},
          {"tags", std::move(tags)},
          {"name", r.name},
          {"background", r.background},
          {"phrase", r.phrase},
          {"series", std::visit([](const auto& s) { return json(s); }, r.series)},
          {"clotheOrder", r.clotheOrder},
          {"startDressup", lookToJson(r.startDressup)},
          {"finishDressup", lookToJson(r.finishDressup)}};
}

LevelRecord levelRecordFromJson(const json& j) {
  LevelRecord r = newLevelRecord();
  if (!j.is_object()) return r;
  if (auto n = number(j, "index")) r.index = *n;
  if (auto it = j.find("complete"); it != j.end() && it->is_boolean()) r.complete = it->get<bool>();
  if (auto it = j.find("tags"); it != j.end() && it->is_array()) {
    for (const json& t : *it) {
      if (!t.is_number()) continue;
      const double d = t.get<double>();
      // Keeps whole numbers in the tag range: 3.0 becomes tag 3, while 2.5 and 16 are skipped.
      // Order and repeats stay as stored.
      if (d >= 0 && d <= 15 && d == std::floor(d)) r.tags.push_back(static_cast<StyleTag>(d));
    }
  }
  if (auto s = text(j, "name")) r.name = *s;
  if (auto s = text(j, "background")) r.background = *s;
  if (auto s = text(j, "phrase")) r.phrase = *s;
  if (auto s = text(j, "series")) {
    r.series = *s;
  } else if (auto n = number(j, "series")) {
    r.series = *n;
  }
  if (auto n = number(j, "clotheOrder")) r.clotheOrder = *n;
  if (auto it = j.find("startDressup"); it != j.end()) r.startDressup = lookFromJson(*it, true);
  if (auto it = j.find("finishDressup"); it != j.end()) r.finishDressup = lookFromJson(*it, false);
  return r;
}

json levelsToJson(const LevelsData& levels) {
  json j = json::object();
  for (const auto& [key, record] : levels) j[key] = levelRecordToJson(record);
  return j;
}

// Keys are taken as they stand and are not compared with the series and index inside the record.
LevelsData levelsFromJson(const json& j) {
  LevelsData levels;
  if (!j.is_object()) return levels;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it->is_object()) levels.emplace(it.key(), levelRecordFromJson(*it));
  return levels;
}
