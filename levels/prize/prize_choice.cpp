// The likes arithmetic of the prize screen and the choice of the prize things.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/prize/oDrpPrizeController.hpp"

namespace {

// Categories a slot may fall back on, in order of preference on ties.
constexpr int kOtherCategories[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 15, 16};
// Levels are looked up at indexes 0 to 4 of a series.
constexpr int kSeriesLength = 5;

// Reads a likes value from the store's table by its text key; a key the table lacks yields the
// caller's fallback, so GetLikesAmount() still gets a number.
int tableLikes(const oLikesThingsController& store, const char* key, int fallback) {
  auto it = store.likesNumberForThing.find(key);
  return it == store.likesNumberForThing.end() ? fallback : it->second;
}

const std::vector<int>* receivedList(const oLikesThingsController& store, int category) {
  auto it = store.receivedCollectibles.find(std::to_string(category));
  return it == store.receivedCollectibles.end() ? nullptr : &it->second;
}

// A category without a list in the store counts as nothing received, the same as an empty list.
bool received(const oLikesThingsController& store, int category, int attachmentIndex) {
  const std::vector<int>* list = receivedList(store, category);
  return list && std::find(list->begin(), list->end(), attachmentIndex) != list->end();
}

}  // namespace

// Adds up the likes received in the level's categories. The lookup goes by category name, so likes
// stored under a name outside this level are left out, and a category without an entry adds
// nothing.
int oDrpPrizeController::CalculateLikesAmount() const {
  const oDrpData* data = game().first<oDrpData>();
  const LevelRecord* record = levelRecord();
  if (!data || !record) return 0;
  int likes = 0;
  for (WearCategory c : oDrpData::fnGetLevelCategories(*record).everyone) {
    auto it = data->receivedLikes.find(scDrpGirlGetCategoryName(c));
    if (it != data->receivedLikes.end()) likes += it->second;
  }
  return likes;
}

// Goes from a tag's number to its name through dressupTags, then to the count held under that
// name, times likesPerTag. With a count of 3 and 2 likes per tag, the tag adds 6. A tag without a
// name or a count adds nothing.
int oDrpPrizeController::tagLikes() const {
  const oDrpData* data = game().first<oDrpData>();
  const LevelRecord* record = levelRecord();
  if (!data || !record) return 0;
  int likes = 0;
  for (StyleTag tag : record->tags) {
    auto name = g().dressupTags.find(std::to_string(static_cast<int>(tag)));
    if (name == g().dressupTags.end()) continue;
    auto count = data->tagsNumber.find(name->second);
    if (count != data->tagsNumber.end()) likes += count->second * g().likesPerTag;
  }
  return likes;
}

int oDrpPrizeController::GetAmountOfThingsInCategory(int category) const {
  const oLikesThingsController* s = store();
  if (!s || !isWearCategory(category)) return 0;
  return s->savedCollectiblesCount(static_cast<WearCategory>(category));
}

// Tries the numbers 0 to 17 without gaps; GetAmountOfThingsInCategory() checks each with
// isWearCategory() before the cast, so numbers that are no category add 0.
int oDrpPrizeController::GetGeneralAmountOfThing() const {
  int total = 0;
  for (int c = 0; c <= 17; ++c) total += GetAmountOfThingsInCategory(c);
  return total;
}

// Works out a likes figure from the level's category count m and the saved things. With the
// fallback values, m = 6 and 10 saved things: a = 2, b = |6 - 1 - 2| = 3, raw = 16 + 5 * 3 + 6 * 2
// + 3 = 46 and base = 45. The result is then 30 after one or two completed levels, 35 after three
// and 40 otherwise.
int oDrpPrizeController::GetLikesAmount() const {
  const LevelRecord* record = levelRecord();
  const oLikesThingsController* s = store();
  const int m = record ? static_cast<int>(oDrpData::fnGetLevelCategories(*record).everyone.size()) : 0;
  const int a = GetGeneralAmountOfThing() / 5;
  const int b = std::abs(m - 1 - a);
  const int l1 = s ? tableLikes(*s, "1", 16) : 16;
  const int l0 = s ? tableLikes(*s, "0", 5) : 5;
  const int lc = s ? tableLikes(*s, "collection", 6) : 6;
  const int raw = l1 + l0 * b + lc * a + 3;
  // Rounds down to a multiple of 5. The second modulo keeps the remainder from 0 to 4 even for a
  // negative raw: -3 gives remainder 2 and so -5, where a plain % would give 0.
  const int base = raw - ((raw % 5) + 5) % 5;
  // The levels completed, photo mode's save of this one included.
  int completed = 0;
  for (const auto& [key, level] : readLevels(game())) completed += level.complete;
  if (completed == 1 || completed == 2) return base - 15;
  if (completed == 3) return base - 10;
  return base - 5;
}

// Counts the level records from series 0 up to and including the current level; gaps in levelsData
// are not counted. With no gaps, series 1 and index 2 give 5 + 3 = 8. A count at or past the
// number of rows falls back to row 0, so the result is a valid index whenever prizeCategories has
// a row.
int oDrpPrizeController::fnGetPrizeCategoryIndex() const {
  const Globals& g = this->g();
  int count = 0;
  bool found = false;
  for (int s = 0; s <= g.levelSeria && !found; ++s)
    for (int i = 0; i < kSeriesLength; ++i) {
      if (g.levelsData.contains(levelKey(s, i))) ++count;
      if (s == g.levelSeria && i == g.levelIndex) {
        found = true;
        break;
      }
    }
  const oLikesThingsController* st = store();
  const int rows = st ? static_cast<int>(st->prizeCategories.size()) : 0;
  return count >= rows ? 0 : count;
}

// Takes the first match in the catalogue's order, so the same store contents lead to the same
// thing until it is recorded as received.
std::optional<stThing> oDrpPrizeController::fnGetPrizeThing(int category) const {
  const oLikesThingsController* s = store();
  if (!s) return std::nullopt;
  for (const stThing& thing : scDressupGetThings(category))
    if (thing.collection && !received(*s, category, thing.attachmentIndex)) return thing;
  return std::nullopt;
}

// Returns kNone for a category already in `used`, otherwise the category's total less the length
// of its received list. Total 8 with 3 received gives 5; a category without a total counts as 0
// things.
int oDrpPrizeController::fnGetNotReceivedCollectiblesNumber(const std::vector<int>& used,
                                                            int category) const {
  if (std::find(used.begin(), used.end(), category) != used.end()) return kNone;
  const oLikesThingsController* s = store();
  if (!s) return 0;
  auto total = s->generalThingNumber.find(std::to_string(category));
  const int all = total == s->generalThingNumber.end() ? 0 : total->second;
  const std::vector<int>* got = receivedList(*s, category);
  return all - (got ? static_cast<int>(got->size()) : 0);
}

// Picks the category with the most things left. The strict comparison keeps the earlier one on a
// tie: with 2, 4 and 4 left in categories 0, 1 and 2, it picks 1. If none has more than 0 left,
// the result is kNone.
int oDrpPrizeController::fnGetOtherCategory(const std::vector<int>& used) const {
  int best = kNone, bestLeft = 0;
  for (int c : kOtherCategories) {
    const int left = fnGetNotReceivedCollectiblesNumber(used, c);
    if (left > bestLeft) {
      best = c;
      bestLeft = left;
    }
  }
  return best;
}

// Fills the slots from the prize row, with a fallback category for a slot whose own has nothing
// new. This changes prizeThings alone; the store learns of the prize in grantThePrizeThings().
void oDrpPrizeController::chooseThePrize() {
  prizeThings = {};
  const oLikesThingsController* s = store();
  if (!s || s->prizeCategories.empty()) return;
  const auto& row = s->prizeCategories[static_cast<std::size_t>(fnGetPrizeCategoryIndex())];
  std::vector<int> used;
  // The whole row is marked used before a slot is filled. Otherwise a fallback for the first slot
  // could take the category that the second or third is about to use.
  for (WearCategory c : row) used.push_back(static_cast<int>(c));
  const auto slots = prizeThings.all();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    std::optional<stThing> thing = fnGetPrizeThing(static_cast<int>(row[k]));
    if (!thing) {
      const int other = fnGetOtherCategory(used);
      // Marks the fallback as used too, so that a later slot does not fall back on the same
      // category.
      used.push_back(other);
      thing = fnGetPrizeThing(other);
    }
    if (thing) *slots[k] = prizeThingOf(game(), *thing);
  }
}

// Records the prize in the store's memory without saving it; settleTheStore() and fnVideoGrant()
// both call fnSave() afterwards. It relies on prizeThings having been chosen before.
void oDrpPrizeController::grantThePrizeThings() {
  oLikesThingsController* s = store();
  if (!s) return;
  s->receivedPrizes.push_back(prizeIndex);
  for (const PrizeThing* thing : prizeThings.all())
    if (!thing->empty())
      s->receivedCollectibles[std::to_string(thing->category)].push_back(thing->attachmentIndex);
  s->lastOpenThing1 = NewThingCode(prizeThings.thing1.category, prizeThings.thing1.attachmentIndex);
  s->lastOpenThing2 = NewThingCode(prizeThings.thing2.category, prizeThings.thing2.attachmentIndex);
  s->lastOpenThing3 = NewThingCode(prizeThings.thing3.category, prizeThings.thing3.attachmentIndex);
  s->lastOpenThingSp1 = s->lastOpenThingSp2 = s->lastOpenThingSp3 = kNone;
  // Makes fnVideoGrant() refuse from here on, so one screen cannot record its prize a second time
  // through the video.
  prizeGranted_ = true;
}

void oDrpPrizeController::settleTheStore() {
  oLikesThingsController* s = store();
  if (!s) return;
  // Missed: the likes are carried to the next prize screen.
  s->likes = finshLikes;
  if (finshLikes >= likesForPrize) {
    s->likes = 0;
    s->superLikes = finishSuperLikes;
    grantThePrizeThings();
  }
  // This screen pays the super likes as coins; payTheCoins saves them and the store.
  prizeSuperLikes = s->superLikes;
}

namespace {

// Both the coin file and the likes store keep the running total of the super likes ever paid as
// coins. The coin file's is written with the coins, the store's with the super likes taken out;
// a store behind the coin file still holds super likes that were paid.
constexpr const char* kSuperLikesPaid = "superLikesPaid";

long long paidTotal(const nlohmann::json& map) {
  auto it = map.find(kSuperLikesPaid);
  if (it == map.end() || !it->is_number()) return 0;
  const double v = it->get<double>();
  return std::isfinite(v) && v > 0 ? static_cast<long long>(v) : 0;
}

}  // namespace

void oDrpPrizeController::takeOutPaidSuperLikes() {
  oLikesThingsController* s = store();
  if (!s) return;
  const long long coinPaid = paidTotal(readCoinFile(game()).map);
  const long long storePaid = paidTotal(s->savedData);
  if (coinPaid <= storePaid) return;
  // The game stopped (or the store's save failed) after the coins of the last payout were saved.
  const long long already = coinPaid - storePaid;
  s->superLikes = static_cast<int>(std::max<long long>(0, s->superLikes - already));
  s->savedData[kSuperLikesPaid] = coinPaid;
  game().console().line("prize: " + std::to_string(already) +
                        " super likes were paid as coins already; taken out of the likes store");
}

void oDrpPrizeController::payTheCoins() {
  Game& game = this->game();
  oLikesThingsController* s = store();
  // The coins go first, with the new total of super likes paid. Until the store is saved without
  // them, its super likes stay banked; the totals tell the next prize screen which were paid, so
  // a failure or the game stopping between the two writes neither loses them nor pays them twice.
  const long long paid =
      std::max(paidTotal(readCoinFile(game).map), s ? paidTotal(s->savedData) : 0) + prizeSuperLikes;
  if (!addToCoinFile(game, prizeCoins(), {{kSuperLikesPaid, paid}})) {
    // Nothing saved: the super likes wait in the store for the next prize screen. The level's own
    // coins still land and count in this run (the next balance saved keeps them).
    game.console().line("prize: the coins could not be saved; the super likes stay banked");
    prizeSuperLikes = 0;
    unsentCoins_ = prizeCoins();
    if (s) reportUnsaved(game, s->fnSave(), kLikesThingsFile);
    return;
  }
  unsentCoins_ = prizeCoins();
  if (!s) return;
  s->superLikes = 0;
  s->savedData[kSuperLikesPaid] = paid;
  // A store that cannot be saved now is saved later with the rest of its changes; until then the
  // totals keep its saved super likes from being paid again.
  reportUnsaved(game, s->fnSave(), kLikesThingsFile);
}

// Grants the prize after a miss. It returns false without changing anything before the result is
// judged, once the prize is granted, or without a store. On success it raises finshLikes to the
// target and clears the likes that settleTheStore() had carried over.
bool oDrpPrizeController::fnVideoGrant() {
  oLikesThingsController* s = store();
  if (!judged_ || prizeGranted_ || !s) return false;
  watchReward = true;
  finshLikes = likesForPrize;
  s->likes = 0;
  grantThePrizeThings();
  reportUnsaved(game(), s->fnSave(), kLikesThingsFile);
  return true;
}
