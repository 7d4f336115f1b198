#pragma once
// A level record: which girl a level starts from, which categories it asks the player to dress,
// which style tags it wants, its background and whether the player has completed it. The level
// file keeps one per level under the key series "_" index.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/stThing.hpp"
#include "frame/startup/startup_globals.hpp"

// The category fields of a look, in the order the level file lists them.
inline constexpr std::array<std::string_view, 17> kLookCategories = {
    "brow",  "lashes", "lashesShad", "eyes",    "lip",   "hair",     "top",      "bottom",  "full",
    "dress", "shoes",  "print",      "glasses", "bezel", "earring",  "necklace", "bracelet"};
// The colour fields of a look (category name + "Color").
inline constexpr std::array<std::string_view, 11> kLookColours = {
    "browColor", "lashesColor", "lashesShadColor", "eyesColor",  "lipColor",  "hairColor",
    "topColor",  "bottomColor", "fullColor",       "dressColor", "shoesColor"};

// One category field of a look, kept as the file holds it: in the start look an attachment
// number (kNone for nothing) or an attachment name ("ss_1".."ss_6" on the preset girls' top and
// bottom); in the task look true for a category the level asks for, kNone for one it does not.
using LookValue = std::variant<int, bool, std::string>;

// A look of the girl: `startDressup` (the start look) or `finishDressup` (the task categories).
struct DressupLook {
  // Start look only: the preset girl 1..6 of the menu tile and the face skin; kNone for none.
  // The task look carries neither, though the level-data editor may give it a face.
  std::optional<int> menuIndex;
  std::optional<int> face;
  // Category name -> value, for the 17 names of kLookCategories.
  std::map<std::string, LookValue> things;
  // Colour field name -> engine colour (kColourWhite: no tint), for the 11 names of kLookColours.
  std::map<std::string, int> colours;

  // The task look asks for the category: its field is anything but kNone.
  bool asks(std::string_view category) const;
  // The colour field, white when the look lacks it.
  int colour(std::string_view key) const;
  // The attachment the start look puts on the category as the skeleton names it (a number as its
  // decimal text, or the stored name); nullopt for nothing.
  std::optional<std::string> attachmentName(std::string_view category) const;

  bool operator==(const DressupLook&) const = default;
};

struct LevelRecord {
  int index = 0;  // position in the series (the key carries it too)
  bool complete = false;
  std::vector<StyleTag> tags;
  std::string name;        // authoring label
  std::string background;  // picture file in "sprites/miniGames/dressup/backgrounds/"
  std::string phrase;      // authoring text
  // The series: a number, or its decimal text as the level-data editor stores it.
  std::variant<int, std::string> series = kNone;
  int clotheOrder = kClotheOrderNormal;
  DressupLook startDressup;
  DressupLook finishDressup;

  bool operator==(const LevelRecord&) const = default;
};

// All level records by key (the global `levelsData`).
using LevelsData = std::map<std::string, LevelRecord>;

// The key of a level position: series "_" index, both in decimal.
std::string levelKey(int series, int index);

// A record as the level-data editor creates it: nothing chosen, no tags, white colours, the start
// look with menuIndex and face kNone.
LevelRecord newLevelRecord();

// The record as the level file stores it.
nlohmann::json levelRecordToJson(const LevelRecord& record);
// A record from the level file. A field that is missing or of the wrong kind keeps its value
// of a new record.
LevelRecord levelRecordFromJson(const nlohmann::json& j);

// The whole level file. Keys whose value is not an object are left out.
nlohmann::json levelsToJson(const LevelsData& levels);
LevelsData levelsFromJson(const nlohmann::json& j);
