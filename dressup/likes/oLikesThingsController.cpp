/*
 * Loads, repairs and saves the player's likes and collectibles, and answers what a thing earns and
 * whether it is new. On creation load() checks the file's map against a key table and puts a
 * complete map into savedData; one frame later the alarm copies that map into the public fields.
 * Other code changes the fields, and fnSave writes them back, so it belongs after that alarm:
 * before it the fields still hold their start values. Lists are arrays in savedData after loading
 * but JSON texts after a save, which is why the readers of savedData differ.
 */
#include "dressup/likes/oLikesThingsController.hpp"

#include <cmath>
#include <optional>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "engine/data/protected_map.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/utils/dlog.hpp"

namespace {

using nlohmann::json;

enum class Kind { Number, Truth, List };

// One key the save file should hold and the form its value must have; load() checks by it and
// fileForm() finds the lists by it.
struct Key {
  std::string name;
  Kind kind;
  // Added in a later version of the game: a file without it is whole.
  bool late = false;
};

std::vector<Key> tableKeys() {
  std::vector<Key> keys = {{"likes", Kind::Number},
                           {"superLikes", Kind::Number},
                           {"receivedFirstSuperPrize", Kind::Truth, true},
                           {"receivedPrizes", Kind::List},
                           {"lastOpenThing1", Kind::Number},
                           {"lastOpenThing2", Kind::Number},
                           {"lastOpenThing3", Kind::Number},
                           // The shop gift's codes came with the shop gift.
                           {"lastOpenThingSp1", Kind::Number, true},
                           {"lastOpenThingSp2", Kind::Number, true},
                           {"lastOpenThingSp3", Kind::Number, true}};
  for (WearCategory c : kWearCategories)
    keys.push_back({"receivedCollectibles" + likesCategoryKey(c), Kind::List});
  return keys;
}

// The prefix test covers both the prize and the shop gift codes: they start at kNone, since 0
// would be a real code (category 0, index 0).
json defaultValue(const Key& key) {
  if (key.kind == Kind::List) return json::array();
  if (key.kind == Kind::Truth) return false;
  return key.name.rfind("lastOpenThing", 0) == 0 ? kNone : 0;
}

// Accepts fractions and rounds them, 2.5 to 3. The 2e9 limit keeps the result inside a 32-bit int,
// so the cast cannot overflow; a larger number counts as unreadable.
std::optional<int> wholeNumber(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 2e9) return std::nullopt;
  return static_cast<int>(std::lround(d));
}

// The value unpacked as the store keeps it in memory; an error text when it cannot be.
std::optional<json> unpack(const Key& key, const json& v, std::string& error) {
  switch (key.kind) {
    case Kind::Number:
      if (auto n = wholeNumber(v)) return json(*n);
      error = "\"" + key.name + "\" is not a number";
      return std::nullopt;
    case Kind::Truth:
      if (v.is_boolean()) return v;
      if (v.is_number()) return json(v.get<double>() != 0);
      error = "\"" + key.name + "\" is not a truth value";
      return std::nullopt;
    case Kind::List: {
      // A saved list is a text such as "[3,7]" and is parsed first; a plain array is accepted as
      // it stands.
      json list = v;
      if (v.is_string()) {
        try {
          list = json::parse(v.get<std::string>());
        } catch (const json::exception& e) {
          error = "\"" + key.name + "\": " + e.what();
          return std::nullopt;
        }
      }
      if (!list.is_array()) {
        error = "\"" + key.name + "\" is not a list of numbers";
        return std::nullopt;
      }
      // An item that is no number is dropped; the others are the player's and stay.
      json out = json::array();
      for (const json& item : list)
        if (auto n = wholeNumber(item)) out.push_back(*n);
      // Here an error text comes together with a value: [3,"x",7] gives [3,7] and a message. A
      // caller must therefore look at both, not take an error to mean that there is no value.
      if (out.size() != list.size()) error = "\"" + key.name + "\" holds items that are not numbers";
      return out;
    }
  }
  return std::nullopt;
}

// The map as the file stores it: the lists as JSON texts, and each category's collectible count.
json fileForm(json map) {
  for (const Key& key : tableKeys())
    if (key.kind == Kind::List && map.contains(key.name) && map[key.name].is_array())
      map[key.name] = map[key.name].dump();
  // These counts are worked out from the catalogue at each save, so a value read from the file is
  // overwritten. The key table does not list them, and load() carries them along as unknown keys.
  for (WearCategory c : kWearCategories)
    map["openThingNumber" + likesCategoryKey(c)] = oLikesThingsController::fnGetGeneralThingNumber(c);
  return map;
}

// Anything but an array gives an empty list, including a list in its JSON text form, so the input
// must already be unpacked.
std::vector<int> intList(const json& list) {
  std::vector<int> out;
  if (list.is_array())
    for (const json& v : list)
      if (auto n = wholeNumber(v)) out.push_back(*n);
  return out;
}

int intAt(const json& map, const std::string& key, int fallback) {
  auto it = map.find(key);
  if (it == map.end()) return fallback;
  return wholeNumber(*it).value_or(fallback);
}

std::string categoryText(WearCategory c) { return std::to_string(static_cast<int>(c)); }

using W = WearCategory;
// lashes, dress, necklace stands in the list twice; dropping the repeat would shift the position
// of each triple after it.
const std::vector<std::array<WearCategory, 3>> kPrizeCategories = {
    {W::full, W::brow, W::lip},           {W::brow, W::top, W::earring},
    {W::lashes, W::dress, W::necklace},   {W::lip, W::bottom, W::top},
    {W::hair, W::full, W::shoes},         {W::lashes, W::top, W::shoes},
    {W::brow, W::dress, W::necklace},     {W::lip, W::full, W::earring},
    {W::lashes, W::dress, W::necklace},   {W::lashesShad, W::top, W::earring},
    {W::lip, W::bottom, W::glasses},      {W::hair, W::dress, W::shoes},
    {W::lashesShad, W::full, W::necklace}, {W::lip, W::dress, W::earring},
    {W::bottom, W::top, W::glasses},      {W::lip, W::dress, W::shoes},
    {W::lashesShad, W::bottom, W::necklace}, {W::hair, W::full, W::glasses},
    {W::top, W::bottom, W::hair},         {W::brow, W::dress, W::earring},
    {W::shoes, W::full, W::earring},      {W::lashesShad, W::top, W::glasses},
    {W::shoes, W::dress, W::necklace},    {W::glasses, W::bottom, W::earring},
    {W::lashesShad, W::dress, W::glasses}, {W::dress, W::lashesShad, W::earring},
    {W::top, W::hair, W::shoes},
};

}  // namespace

// The result is part of key names in the save file, so a renamed category would no longer find its
// saved list. Only a first letter from a to z is changed.
std::string likesCategoryKey(WearCategory category) {
  std::string name = scDrpGirlGetCategoryName(category);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
  return name;
}

int oLikesThingsController::fnGetGeneralThingNumber(WearCategory category) {
  int n = 0;
  for (const stThing& thing : scDressupGetThings(category)) n += thing.collection;
  return n;
}

void oLikesThingsController::onCreate() {
  load();
  alarm[0] = 1;
}

void oLikesThingsController::onAlarm(int index) {
  if (index == 0) fillFields();
}

void oLikesThingsController::onDestroy() { dlog(game(), "likes store destroyed"); }

void oLikesThingsController::load() {
  Game& game = this->game();
  engine::ProtectedMap::Status status = engine::ProtectedMap::Status::Missing;
  std::optional<json> file = loadMapFile(game, kLikesThingsFile, &status);

  std::string errors;
  // Problems are gathered into one text, so a file with several bad keys sends a single event and
  // is rewritten once.
  auto fail = [&](const std::string& e) { errors += (errors.empty() ? "" : "; ") + e; };
  // A file that failed its check has already been kept aside (and reported) by the map loader.
  // One that could not be moved aside is the only copy of the progress: the loader blocked it,
  // so the defaults stand in for this run and nothing is written over it.
  if (status == engine::ProtectedMap::Status::Corrupt)
    fail(std::string(kLikesThingsFile) + " failed its check");
  if (status == engine::ProtectedMap::Status::Blocked)
    fail(std::string(kLikesThingsFile) + " could not be read nor kept aside");

  // Keys the table does not know are kept as they are.
  json map = file && file->is_object() ? *file : json::object();
  for (const Key& key : tableKeys()) {
    auto it = map.find(key.name);
    if (it == map.end()) {
      // With no file at all, as on a first run, absent keys are no error: the defaults are taken
      // silently and nothing is written until the first fnSave.
      if (file && !key.late) fail("\"" + key.name + "\" is missing");
      map[key.name] = defaultValue(key);
      continue;
    }
    std::string error;
    std::optional<json> value = unpack(key, *it, error);
    if (!error.empty()) fail(error);
    *it = value ? std::move(*value) : defaultValue(key);
  }
  // Set before any of the returns below, so the store has a complete map even when the file cannot
  // be kept aside or written.
  savedData = std::move(map);
  if (errors.empty()) return;

  // The player keeps what could be read; the damaged file stays beside the sound one. When it
  // cannot be kept it is blocked and stays the only copy.
  send_event(game, "crash", errors);
  if (status == engine::ProtectedMap::Status::Blocked) return;
  // Ok means the file passed the loader's check but its contents were bad, so the loader has not
  // set it aside and it is done here. If that fails, the return leaves the file unwritten.
  if (status == engine::ProtectedMap::Status::Ok &&
      !keepDamagedFile(game, kLikesThingsFile, errors + "; defaults taken for them"))
    return;
  // fileForm works on a copy, so savedData keeps its lists as arrays, which fillFields needs a
  // frame later.
  if (!saveMapFile(game, kLikesThingsFile, fileForm(savedData)))
    game.console().line("likes: could not save " + std::string(kLikesThingsFile));
}

// Relies on load() having unpacked the map: intList would read a list in text form as empty.
void oLikesThingsController::fillFields() {
  const json& m = savedData;
  likes = intAt(m, "likes", 0);
  superLikes = intAt(m, "superLikes", 0);
  auto first = m.find("receivedFirstSuperPrize");
  receivedFirstSuperPrize = first != m.end() && first->is_boolean() && first->get<bool>();
  receivedPrizes = intList(m.value("receivedPrizes", json::array()));
  lastOpenThing1 = intAt(m, "lastOpenThing1", kNone);
  lastOpenThing2 = intAt(m, "lastOpenThing2", kNone);
  lastOpenThing3 = intAt(m, "lastOpenThing3", kNone);
  lastOpenThingSp1 = intAt(m, "lastOpenThingSp1", kNone);
  lastOpenThingSp2 = intAt(m, "lastOpenThingSp2", kNone);
  lastOpenThingSp3 = intAt(m, "lastOpenThingSp3", kNone);
  receivedCollectibles.clear();
  generalThingNumber.clear();
  for (WearCategory c : kWearCategories) {
    receivedCollectibles[categoryText(c)] =
        intList(m.value("receivedCollectibles" + likesCategoryKey(c), json::array()));
    generalThingNumber[categoryText(c)] = fnGetGeneralThingNumber(c);
  }
  likesNumberForThing = {{"0", 5}, {"1", 16}, {"2", 16}, {"3", 7}, {"collection", 6}};
  prizeCategories = kPrizeCategories;
}

bool oLikesThingsController::fnSave() {
  // Starting from the old map keeps the keys this class does not know.
  json map = savedData.is_object() ? savedData : json::object();
  map["likes"] = likes;
  map["superLikes"] = superLikes;
  map["receivedFirstSuperPrize"] = receivedFirstSuperPrize;
  map["receivedPrizes"] = receivedPrizes;
  map["lastOpenThing1"] = lastOpenThing1;
  map["lastOpenThing2"] = lastOpenThing2;
  map["lastOpenThing3"] = lastOpenThing3;
  map["lastOpenThingSp1"] = lastOpenThingSp1;
  map["lastOpenThingSp2"] = lastOpenThingSp2;
  map["lastOpenThingSp3"] = lastOpenThingSp3;
  for (WearCategory c : kWearCategories) {
    auto it = receivedCollectibles.find(categoryText(c));
    map["receivedCollectibles" + likesCategoryKey(c)] =
        it == receivedCollectibles.end() ? json::array() : json(it->second);
  }
  savedData = fileForm(std::move(map));
  // Set before the write and whatever its outcome, because savedData now holds this snapshot even
  // if the disk does not.
  saved_ = true;
  if (saveMapFile(game(), kLikesThingsFile, savedData)) return true;
  game().console().line("likes: could not save " + std::string(kLikesThingsFile));
  return false;
}

// A collectible with lock kind 1 earns 6, not 16, because the collection test comes first. A kind
// without an entry earns 0.
int oLikesThingsController::likesForThing(const stThing& thing) const {
  const std::string key =
      thing.collection ? "collection" : std::to_string(static_cast<int>(thing.lockType));
  auto it = likesNumberForThing.find(key);
  return it == likesNumberForThing.end() ? 0 : it->second;
}

bool oLikesThingsController::isNewThing(int code) const {
  // Unused slots hold kNone, so without this test a thing with no code would match them and show
  // as new.
  if (code == kNone) return false;
  for (int last : {lastOpenThing1, lastOpenThing2, lastOpenThing3, lastOpenThingSp1,
                   lastOpenThingSp2, lastOpenThingSp3})
    if (code == last) return true;
  return false;
}

int oLikesThingsController::savedCollectiblesCount(WearCategory category) const {
  if (!saved_) {
    auto it = receivedCollectibles.find(categoryText(category));
    return it == receivedCollectibles.end() ? 0 : static_cast<int>(it->second.size());
  }
  // After a save the count stands still until the next one: with 3 received at the save and one
  // appended since, it is still 3.
  auto it = savedData.find("receivedCollectibles" + likesCategoryKey(category));
  if (it == savedData.end()) return 0;
  json list = *it;
  // Parsing without exceptions yields a discarded value for bad text; that is no array, so it
  // counts 0.
  if (it->is_string()) list = json::parse(it->get<std::string>(), nullptr, false);
  return list.is_array() ? static_cast<int>(list.size()) : 0;
}
