/*
 * Holds one dress-up level while its rooms come and go: the level record, the categories it asks
 * for, its background and the tallies of the visit. Creation gives a blank record and filled maps,
 * and alarm 0 then runs resolve(), which picks the record, derives the rest from it and clears the
 * tallies. The position picked is shared with other code through the globals levelSeria and
 * levelIndex. fnSendDressupEvents() reports the tallies, so it has to run before the next
 * resolve() wipes them.
 */
#include "dressup/level/oDrpData.hpp"

#include <array>
#include <string_view>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"

namespace {

constexpr std::string_view kBackgroundFolder = "sprites/miniGames/dressup/backgrounds/";
constexpr int kSeriesLength = 5;  // level positions 0..4 of every series

// Style tag names in tag number order.
constexpr std::array<std::string_view, 16> kTagNames = {
    "classic", "cozy", "vibrant",  "cute",     "sparkly",     "elegant",  "vintage", "cool",
    "glam",    "funny", "warm",    "light",    "original",    "romantic", "comfortable",
    "christmas"};

// The rooms at whose start the level object stays.
constexpr std::array<std::string_view, 4> kLevelRooms = {"rMgDressupTask", "rMgDressupMain",
                                                         "rMgDressupPrize", kFreeResRoom};

// The rooms after which the task screen plays the level at the current position as it stands.
constexpr std::array<std::string_view, 3> kSameLevelRooms = {"rm_menu", "rAlbum",
                                                             "rMgDressupMain"};

// kNoRoom is turned away before any name is looked up, so an unset previous room matches no list.
bool isRoomIn(const Game& game, engine::RoomId room, const auto& names) {
  if (room == engine::kNoRoom) return false;
  for (std::string_view name : names)
    if (game.roomId(name) == room) return true;
  return false;
}

// A category listed in none of these three groups would never reach a level's categories, even if
// its record asks for it.
constexpr std::array<WearCategory, 6> kClothe = {WearCategory::top,   WearCategory::bottom,
                                                 WearCategory::full,  WearCategory::dress,
                                                 WearCategory::shoes, WearCategory::hair};
constexpr std::array<WearCategory, 5> kMakeup = {WearCategory::brow, WearCategory::lashes,
                                                 WearCategory::lashesShad, WearCategory::eyes,
                                                 WearCategory::lip};
constexpr std::array<WearCategory, 6> kAccessory = {WearCategory::print,   WearCategory::glasses,
                                                    WearCategory::bezel,   WearCategory::earring,
                                                    WearCategory::necklace, WearCategory::bracelet};

}  // namespace

// Until alarm 0 fires, level points at blank_ and the maps hold their default entries, so neither
// is null or empty in between.
void oDrpData::onCreate() {
  persistent = true;
  levels = &g().levelsData;
  blank_ = newLevelRecord();
  level = &blank_;
  resetVisit();
  alarm[0] = 1;
}

// kFreeResRoom counts as a level room, so passing through it keeps the object and its sprites.
void oDrpData::onRoomStart() {
  Game& game = this->game();
  const engine::RoomId room = game.room();
  if (!isRoomIn(game, room, kLevelRooms)) {
    destroy();
    return;
  }
  // The next level of a row is resolved on the task screen's first frame.
  if (room == game.roomId("rMgDressupTask") && room_pre() != game.roomId("rm_menu")) alarm[0] = 1;
}

void oDrpData::onAlarm(int index) {
  if (index == 0) resolve();
}

void oDrpData::onDestroy() {
  sprite_delete_safe(game(), spLevelBackground);
  sprite_delete_safe(game(), spLevelFinishedGirl);
  spLevelBackground = spLevelFinishedGirl = engine::kNoSprite;
}

engine::RoomId oDrpData::room_pre() const { return g().room_pre; }

// The result points into the global map, or at blank_ when the key is missing. Erasing or
// replacing map entries invalidates it, and blank_ is reset on each miss, so changes written there
// are lost.
LevelRecord* oDrpData::recordAt(int series, int index) {
  if (auto it = levels->find(levelKey(series, index)); it != levels->end()) return &it->second;
  blank_ = newLevelRecord();
  return &blank_;
}

// Searches from the given position itself, wrapping over all series, and moves the global position
// to the level found. With 3 series, 15 positions are tried, and after 2_4 comes 0_0. Missing
// records are skipped like completed ones. When nothing is left to complete, or there are no
// series, the starting position is kept.
LevelRecord* oDrpData::fnGetNextUncompleteLevel(int series, int index) {
  Globals& g = this->g();
  const int positions = static_cast<int>(g.menuSerias.size()) * kSeriesLength;
  int s = series, i = index;
  for (int n = 0; n < positions; ++n) {
    if (auto it = levels->find(levelKey(s, i)); it != levels->end() && !it->second.complete) {
      g.levelSeria = s;
      g.levelIndex = i;
      return &it->second;
    }
    if (++i >= kSeriesLength) {
      i = 0;
      if (++s >= static_cast<int>(g.menuSerias.size())) s = 0;
    }
  }
  g.levelSeria = series;
  g.levelIndex = index;
  return recordAt(series, index);
}

// The list of everyone follows the group order: clothes, then makeup, then accessories.
LevelCategories oDrpData::fnGetLevelCategories(const LevelRecord& record) {
  LevelCategories result;
  auto collect = [&](const auto& group, std::vector<WearCategory>& into) {
    for (WearCategory c : group) {
      if (!record.finishDressup.asks(scDrpGirlGetCategoryName(c))) continue;
      into.push_back(c);
      result.everyone.push_back(c);
    }
  };
  collect(kClothe, result.clothe);
  collect(kMakeup, result.makeup);
  collect(kAccessory, result.accessory);
  return result;
}

void oDrpData::fnSendDressupEvents() {
  int free = 0, reward = 0, collection = 0, paid = 0;
  // The empty lock set by resetVisit() falls in none of the four counts.
  for (const auto& [category, lock] : lockType) {
    if (lock == "free") ++free;
    else if (lock == "ads") ++reward;
    else if (lock == "collection") ++collection;
    else if (lock == "buy") ++paid;
  }
  Game& game = this->game();
  constexpr const char* kClothes = "12_photo_mode+clothes_category";
  send_event(game, eventArg1, kClothes, "free", free);
  send_event(game, eventArg1, kClothes, "reward", reward);
  send_event(game, eventArg1, kClothes, "collection", collection);
  send_event(game, eventArg1, kClothes, "paid", paid);
  // Tags go out only when counted, unlike the four lock totals above, which are sent even at 0.
  for (std::string_view tag : kTagNames) {
    auto it = tagsNumber.find(std::string(tag));
    if (it != tagsNumber.end() && it->second > 0)
      send_event(game, eventArg1, "12_photo_mode+tags", tag, it->second);
  }
}

void oDrpData::resolve() {
  Game& game = this->game();
  Globals& g = this->g();
  // The level: as it stands after the menu, the album or a restart; else the next one due.
  if (isRoomIn(game, room_pre(), kSameLevelRooms))
    level = recordAt(g.levelSeria, g.levelIndex);
  else
    level = fnGetNextUncompleteLevel(g.levelSeria, g.levelIndex);

  auto series = g.menuSerias.find(std::to_string(g.levelSeria));
  // With the tutorial on, a series named "party" and index 2 give "tutorial_party_3"; a series
  // without a name leaves its part empty.
  eventArg1 = (g.showTutor ? "tutorial_" : "") +
              (series == g.menuSerias.end() ? std::string() : series->second) + "_" +
              std::to_string(g.levelIndex + 1);

  levelCategories = fnGetLevelCategories(*level);

  // The background, owned here rather than by the loader, so purges keep it.
  sprite_delete_safe(game, spLevelBackground);
  engine::SpriteStore& store = game.sprites();
  spLevelBackground = store.loadPng(game.files(), std::string(kBackgroundFolder) + level->background);
  // The origin is the centre, halved as float: a width of 721 gives 360.5.
  if (const engine::SpriteInfo* info = store.info(spLevelBackground))
    store.setOrigin(spLevelBackground, info->width / 2.0f, info->height / 2.0f);
  else
    spLevelBackground = sprGear(game);

  // The snapshot belongs to the previous level; its id is cleared so that it is not deleted a
  // second time later.
  sprite_delete_safe(game, spLevelFinishedGirl);
  spLevelFinishedGirl = engine::kNoSprite;

  resetVisit();
}

// Each category gets an entry again after the clearing, so lookups by category name find a
// default. checkedDressup also takes the colour fields, under their own keys.
void oDrpData::resetVisit() {
  checkedDressup.clear();
  checkedTags.clear();
  receivedLikes.clear();
  lockType.clear();
  tagsNumber.clear();
  for (WearCategory c : kWearCategories) {
    const std::string name = scDrpGirlGetCategoryName(c);
    checkedDressup[name] = kNone;
    checkedTags[name] = {};
    receivedLikes[name] = 0;
    lockType[name] = "";
  }
  for (std::string_view key : kLookColours) checkedDressup[std::string(key)] = kNone;
  for (std::string_view tag : kTagNames) tagsNumber[std::string(tag)] = 0;
}

// The object persists across rooms, so an existing one is reused with its level and tallies intact
// instead of a second being created.
oDrpData& placeDrpData(Game& game) {
  if (oDrpData* data = game.first<oDrpData>()) return *data;
  return game.create<oDrpData>(0, 0, 0);
}
