// The thing catalogue against the design sheet: every category's rows, lock kinds, slots, palette
// flags, default colours and tag rules, and the rules that tie it to the shop and the girl model.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dressup/catalogue/catalogue.hpp"
#include "dressup/palettes/scDressupGetColors.hpp"

namespace {

// ---- the design sheet ---------------------------------------------------------------------------

enum class Paint { byColours, all, none, allBut, only };
// How many tags a thing must have: two to four for clothes, exactly one for one, two for pair
// except attachment 0 which has none, and no tags for none.
enum class TagRule { clothes, one, pair, none };

// What one category must look like, written down apart from the catalogue. The counts and the row
// text state partly the same facts, so a slip in copying the sheet shows up as a disagreement
// between them.
struct CategorySheet {
  int category;
  const char* name;
  int things;
  int slot;       // slot of the things with the colour bar
  int plainSlot;  // slot of the others
  const char* palette;
  TaskGroup group;
  // Counts by lock kind of the non-collectibles, then collectibles and how many of them are video.
  int free, video, collection, collectionVideo, coins, alwaysOpen;
  // Rows as the sheet lists them: runs "free", "video", "collection", "coins", "always open";
  // "(video)" marks a video collectible, "(n)" a coin thing's cost.
  const char* rows;
  // Clothes only: default colour letter per row, "*" when the row has no colour bar.
  const char* colours;
  // Decides how the test works out the expected palette flag of a thing: from the colour letters,
  // the same for the whole category, or by looking its attachment index up in paintList.
  Paint paint;
  std::vector<int> paintList;  // for allBut / only
  TagRule tagRule;
  int twoTags, threeTags, fourTags;  // clothes only
  int leadingClassic;                // how many first rows carry exactly "classic"
};

// The table is built on the first call and shared by reference afterwards. Its rows are filled by
// position, and many neighbouring fields are plain ints, so a new or moved field needs the same
// change in each row or the numbers land silently in the wrong place.
const std::vector<CategorySheet>& sheet() {
  static const std::vector<CategorySheet> rows = {
      {0, "top", 21, 10, 10, "default", TaskGroup::clothes, 5, 3, 8, 2, 4, 1,
       "free 15, 3, 4, 84, 88; video 7, 8, 53; collection 90, 9, 58 (video), 93, 10, 22, 1 (video), 2;"
       " coins 86 (30), 87 (20), 54 (50), 83 (20); always open 89",
       "R P B D W D W W* Y P W* R D* W W P P R W* Y W*", Paint::byColours, {}, TagRule::clothes,
       5, 10, 6, 0},
      {1, "bottom", 20, 11, 11, "default", TaskGroup::clothes, 5, 3, 8, 3, 3, 1,
       "free 20, 7, 92, 3, 16; video 18, 57, 59; collection 9, 19 (video), 22, 21 (video), 10,"
       " 11 (video), 8, 15; coins 65 (30), 5 (20), 52 (50); always open 51",
       "P R P B G G W* W* D V D R* B V R P W* P W* W*", Paint::byColours, {}, TagRule::clothes,
       5, 7, 8, 0},
      {2, "full", 15, 12, 12, "default", TaskGroup::clothes, 5, 3, 5, 0, 1, 1,
       "free 23, 12, 32, 91, 31; video 66, 22, 42; collection 24, 27, 38, 5, 25; coins 76 (-1);"
       " always open 77",
       "R D B P P W* W Y* Y W B R Y W* W*", Paint::byColours, {}, TagRule::clothes, 5, 4, 6, 0},
      {3, "dress", 22, 13, 13, "default", TaskGroup::clothes, 5, 3, 8, 2, 4, 2,
       "free 2, 19, 4, 14, 10; video 9, 69, 75; collection 73, 67, 64, 18, 56 (video), 68, 71,"
       " 16 (video); coins 94 (100), 8 (50), 72 (50), 78 (100); always open 70, 99",
       "P D P B Y R W* W* W* W* W* B W* W* W* Y W* D W* W* W* W*", Paint::byColours, {},
       TagRule::clothes, 5, 7, 10, 0},
      {4, "shoes", 20, 14, 14, "shoes", TaskGroup::clothes, 6, 2, 5, 2, 4, 3,
       "free 3, 13, 2, 23, 14, 60; video 84, 20; collection 17, 62 (video), 8, 21 (video), 7;"
       " coins 74 (20), 6 (20), 5 (30), 61 (100); always open 50, 63, 99",
       "W P V R D W* D B B W* Y D Y W* N W W* W* W* W*", Paint::byColours, {}, TagRule::clothes,
       6, 6, 8, 0},
      {6, "brow", 16, 1, 1, nullptr, TaskGroup::makeup, 6, 3, 4, 1, 1, 2,
       "free 11, 10, 9, 8, 5, 1; video 4, 12, 2; collection 13, 6, 14 (video), 7; coins 17 (30);"
       " always open 15, 16",
       nullptr, Paint::none, {}, TagRule::one, 0, 0, 0, 9},
      {7, "lashes", 16, 2, 2, "lashes", TaskGroup::makeup, 6, 3, 4, 1, 1, 2,
       "free 0, 1, 2, 5, 7, 8; video 4, 10, 6; collection 15 (video), 9, 3, 11; coins 16 (20);"
       " always open 17, 99",
       nullptr, Paint::allBut, {15, 16, 17, 99}, TagRule::one, 0, 0, 0, 0},
      {8, "lashesShad", 17, 3, 4, "lashesShad", TaskGroup::makeup, 5, 3, 3, 1, 3, 3,
       "free 14, 13, 12, 10, 9; video 7, 11, 5; collection 8, 6 (video), 16; coins 15 (50), 4 (30),"
       " 2 (20); always open 3, 1, 99",
       nullptr, Paint::only, {14, 13, 12, 10, 9, 7, 11, 5, 8, 6, 16}, TagRule::one, 0, 0, 0, 0},
      {9, "eyes", 5, 5, 6, "eyes", TaskGroup::makeup, 3, 1, 0, 0, 0, 1,
       "free 6, 5, 4; video 3; always open 2", nullptr, Paint::allBut, {3, 2}, TagRule::one, 0, 0,
       0, 2},
      {10, "lip", 18, 7, 8, "lip", TaskGroup::makeup, 5, 3, 4, 1, 2, 4,
       "free 1, 3, 2, 4, 5; video 110, 105, 111; collection 101, 103 (video), 104, 106;"
       " coins 115 (20), 114 (30); always open 102, 112, 113, 199",
       nullptr, Paint::only, {1, 2, 3, 4, 5}, TagRule::one, 0, 0, 0, 5},
      {11, "hair", 21, 9, 9, "hair", TaskGroup::clothes, 6, 3, 6, 0, 3, 3,
       "free 6, 7, 9, 11, 8, 12; video 17, 22, 19; collection 13, 21, 1, 16, 14, 10;"
       " coins 20 (30), 18 (30), 15 (50); always open 3, 2, 99",
       nullptr, Paint::all, {}, TagRule::one, 0, 0, 0, 0},
      {12, "print", 15, 15, 15, nullptr, TaskGroup::accessories, 6, 0, 7, 0, 0, 2,
       "free 1, 5, 11, 3, 6; collection 10, 2, 7, 12, 4, 9, 8; free 13; always open 14, 15",
       nullptr, Paint::none, {}, TagRule::none, 0, 0, 0, 0},
      {13, "glasses", 21, 16, 16, nullptr, TaskGroup::accessories, 6, 3, 7, 3, 3, 2,
       "free 0, 1, 2, 3, 9, 12; video 13, 8, 17; collection 10, 5 (video), 16 (video), 18,"
       " 14 (video), 15, 7; coins 11 (50), 6 (30), 4 (20); always open 19, 20",
       nullptr, Paint::none, {}, TagRule::pair, 0, 0, 0, 0},
      {14, "bezel", 15, 17, 17, nullptr, TaskGroup::accessories, 6, 0, 7, 0, 0, 2,
       "free 1, 5, 11, 3; collection 6, 10, 2, 7, 12, 4, 9; free 8, 13; always open 14, 15",
       nullptr, Paint::none, {}, TagRule::none, 0, 0, 0, 0},
      {15, "earring", 22, 18, 18, nullptr, TaskGroup::accessories, 6, 3, 6, 3, 3, 4,
       "free 0, 1, 5, 9, 16, 8; video 2, 13, 20; collection 10, 6 (video), 7, 19 (video),"
       " 3 (video), 4; coins 14 (20), 11 (20), 17 (30); always open 12, 18, 15, 99",
       nullptr, Paint::none, {}, TagRule::pair, 0, 0, 0, 0},
      {16, "necklace", 21, 19, 19, nullptr, TaskGroup::accessories, 6, 3, 6, 3, 3, 3,
       "free 0, 21, 12, 3, 15, 4; video 8, 16, 20; collection 7, 11, 17 (video), 13 (video),"
       " 6 (video), 19; coins 9 (20), 10 (20), 18 (30); always open 14, 2, 5",
       nullptr, Paint::none, {}, TagRule::pair, 0, 0, 0, 0},
      {17, "bracelet", 15, 20, 20, nullptr, TaskGroup::accessories, 7, 0, 6, 0, 0, 2,
       "free 1, 5, 11, 3; collection 6, 10, 2, 7, 12, 4; free 9, 8, 13; always open 14, 15",
       nullptr, Paint::none, {}, TagRule::none, 0, 0, 0, 0},
  };
  return rows;
}

// Default colours as stored (blue in the high byte).
const std::map<char, int> kStoredColour = {
    {'W', 16777215}, {'R', 2763500},  {'P', 12605695}, {'B', 16162579}, {'D', 4406073},
    {'Y', 1505535},  {'G', 183386},   {'V', 15548815}, {'N', 3299225},
};

// One entry of the row text after parsing. The cost stays -1 unless the entry belongs to a "coins"
// run, which is also what the catalogue must hold for things not sold for coins.
struct SheetRow {
  int attachmentIndex;
  LockKind lockType;
  bool collection;
  int cost;
};

// Strips spaces only. A blank string has to be caught before substr, which throws when its start
// position is npos.
std::string trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Turns the sheet's row text into records in reading order, since the test compares them with the
// catalogue by position. A kind may appear in more than one run: print has "free 1, 5, 11, 3, 6",
// then a collection run, then "free 13".
std::vector<SheetRow> parseRows(const std::string& text) {
  std::vector<SheetRow> rows;
  std::stringstream runs(text);
  std::string run;
  while (std::getline(runs, run, ';')) {
    run = trim(run);
    std::string kind;
    // The kind is matched as a prefix of the run, because "always open" itself contains a space
    // and cutting at the first space would split it. No kind is a prefix of another, so their
    // order here does not matter.
    for (const char* k : {"always open", "free", "video", "collection", "coins"}) {
      if (run.rfind(k, 0) == 0) {
        kind = k;
        break;
      }
    }
    // ASSERT macros need a function returning void, so this one can only record the failure and go
    // on. With no kind removed, the unknown word stays in the first entry and std::stoi then
    // throws on it.
    EXPECT_FALSE(kind.empty()) << "bad run: " << run;
    std::stringstream entries(run.substr(kind.size()));
    std::string entry;
    while (std::getline(entries, entry, ',')) {
      entry = trim(entry);
      // std::stoi stops at the first character that is not part of the number, so "58 (video)"
      // gives 58. The defaults describe a free thing that is no collectible and has no cost.
      SheetRow row{std::stoi(entry), LockKind::free, false, -1};
      const auto bracket = entry.find('(');
      // The note keeps its closing bracket: "86 (30)" leaves "30)", which std::stoi reads as 30,
      // and "58 (video)" leaves "video)", which is why it is tested by prefix below.
      const std::string note = bracket == std::string::npos ? "" : entry.substr(bracket + 1);
      if (kind == "video") row.lockType = LockKind::video;
      if (kind == "always open") row.lockType = LockKind::alwaysOpen;
      // A collectible keeps the free lock unless it is marked as video, so "collection 90, 9, 58
      // (video)" gives two free collectibles and one with the video lock.
      if (kind == "collection") {
        row.collection = true;
        if (note.rfind("video", 0) == 0) row.lockType = LockKind::video;
      }
      if (kind == "coins") {
        row.lockType = LockKind::coins;
        // Each coin entry needs a bracketed number, as std::stoi throws on an empty note. "76
        // (-1)" is read as -1, the same value as no cost.
        row.cost = std::stoi(note);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

// Splits at any run of white space, so line layout in the table does not matter. The text must not
// be null; the caller checks that first.
std::vector<std::string> splitWords(const char* text) {
  std::vector<std::string> words;
  std::stringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Turns an enum of any type into its number, so that it can be compared with the plain ints of the
// sheet.
int num(auto e) { return static_cast<int>(e); }

// ---- the whole catalogue, category by category ----------------------------------------------

TEST(Catalogue, EveryCategoryMatchesTheDesignSheet) {
  for (const CategorySheet& cat : sheet()) {
    SCOPED_TRACE(cat.name);
    const std::vector<stThing> things = scDressupGetThings(cat.category);
    const std::vector<SheetRow> rows = parseRows(cat.rows);
    // The first check sets the sheet against itself, the second sets the catalogue against the
    // sheet. Both stop the test at once, because the loop below indexes things and rows with the
    // same i.
    ASSERT_EQ(rows.size(), static_cast<size_t>(cat.things)) << "sheet transcription";
    ASSERT_EQ(things.size(), rows.size());

    EXPECT_EQ(scDrpGirlGetCategoryName(cat.category), cat.name);
    EXPECT_EQ(categoryTaskGroup(cat.category), cat.group);

    // Counts by lock kind, from the records themselves.
    std::map<LockKind, int> plainByLock;
    int collectibles = 0, videoCollectibles = 0;
    for (const stThing& t : things) {
      // Collectibles are counted apart from the other things, so a video collectible does not
      // raise the video count. For top that makes 5 free + 3 video + 8 collectibles + 4 coins + 1
      // always open = 21, with 2 of the 8 collectibles on video.
      if (t.collection) {
        ++collectibles;
        if (t.lockType == LockKind::video) ++videoCollectibles;
        EXPECT_TRUE(t.lockType == LockKind::free || t.lockType == LockKind::video);
      } else {
        ++plainByLock[t.lockType];
      }
    }
    // Indexing the map creates a zero for a lock kind that did not occur, so a category without
    // coin things compares as 0 with the sheet.
    EXPECT_EQ(plainByLock[LockKind::free], cat.free);
    EXPECT_EQ(plainByLock[LockKind::video], cat.video);
    EXPECT_EQ(plainByLock[LockKind::coins], cat.coins);
    EXPECT_EQ(plainByLock[LockKind::alwaysOpen], cat.alwaysOpen);
    EXPECT_EQ(collectibles, cat.collection);
    EXPECT_EQ(videoCollectibles, cat.collectionVideo);

    const std::vector<std::string> colours =
        cat.colours ? splitWords(cat.colours) : std::vector<std::string>();
    if (cat.colours) {
      // There must be one colour entry per row, as colours[i] is read below without a bounds
      // check.
      ASSERT_EQ(colours.size(), rows.size()) << "sheet transcription";
    }
    const std::vector<int> palette =
        cat.palette ? scDressupGetColors(cat.palette) : std::vector<int>();

    std::set<int> seen;
    std::map<size_t, int> tagHistogram;
    for (size_t i = 0; i < things.size(); ++i) {
      const stThing& t = things[i];
      const SheetRow& row = rows[i];
      SCOPED_TRACE("row " + std::to_string(i) + " (" + std::to_string(row.attachmentIndex) + ")");

      // Identity, order, lock and price.
      EXPECT_EQ(t.attachmentIndex, row.attachmentIndex);
      EXPECT_EQ(t.lockType, row.lockType);
      EXPECT_EQ(t.collection, row.collection);
      EXPECT_EQ(t.cost, row.cost);
      // The index of a thing is its position in its category's list, so inserting or moving a row
      // shifts the index of those after it.
      EXPECT_EQ(t.index, static_cast<int>(i));
      EXPECT_EQ(num(t.category), cat.category);
      EXPECT_EQ(t.name, cat.name);
      // The insert reports false for a number already seen; attachment indices have to be unique
      // within a category, though not across categories.
      EXPECT_TRUE(seen.insert(t.attachmentIndex).second) << "repeated attachment index";

      // Palette flag and default colour.
      bool painted = false;
      switch (cat.paint) {
        // The length of the colour entry carries the flag: "W" is one character and means painted,
        // "W*" is two and means no colour bar.
        case Paint::byColours: painted = colours[i].size() == 1; break;
        case Paint::all: painted = true; break;
        case Paint::none: painted = false; break;
        case Paint::allBut: painted = !contains(cat.paintList, t.attachmentIndex); break;
        case Paint::only: painted = contains(cat.paintList, t.attachmentIndex); break;
      }
      EXPECT_EQ(t.paletteShow, painted);
      if (cat.colours) {
        // Only the first letter is looked up, so "D*" still demands the stored colour for D even
        // though the thing has no colour bar. A letter absent from the table makes at() throw.
        EXPECT_EQ(t.startThingColor, kStoredColour.at(colours[i][0]));
        EXPECT_TRUE(contains(palette, t.startThingColor)) << "default colour not in the palette";
        EXPECT_GE(t.clotheOrder, 0);
        EXPECT_LE(t.clotheOrder, 2);
      } else {
        // Categories without a colour list start white even where they have a palette, as hair and
        // shaded lashes do, and their clothes order is 0.
        EXPECT_EQ(t.startThingColor, kColourWhite);
        EXPECT_EQ(t.clotheOrder, 0);
      }

      // Slot rule: painted things on the painted slot, the others on the twin.
      EXPECT_EQ(num(t.slot), t.paletteShow ? cat.slot : cat.plainSlot);

      // Tags: distinct, within 0..14 (no christmas thing), ascending.
      std::set<StyleTag> distinct(t.tags.begin(), t.tags.end());
      EXPECT_EQ(distinct.size(), t.tags.size()) << "repeated tag";
      EXPECT_TRUE(std::is_sorted(t.tags.begin(), t.tags.end()));
      for (StyleTag tag : t.tags) {
        EXPECT_GE(num(tag), 0);
        EXPECT_LE(num(tag), 14);
      }
      ++tagHistogram[t.tags.size()];
      switch (cat.tagRule) {
        case TagRule::clothes:
          EXPECT_GE(t.tags.size(), 2u);
          EXPECT_LE(t.tags.size(), 4u);
          break;
        case TagRule::one: EXPECT_EQ(t.tags.size(), 1u); break;
        // In these categories attachment 0 is the one thing without tags.
        case TagRule::pair: EXPECT_EQ(t.tags.size(), t.attachmentIndex == 0 ? 0u : 2u); break;
        case TagRule::none: EXPECT_TRUE(t.tags.empty()); break;
      }
      // Beyond the number of tags, the first rows must carry this exact one: for brow the first
      // nine, for lip the first five.
      if (static_cast<int>(i) < cat.leadingClassic) {
        EXPECT_EQ(t.tags, std::vector<StyleTag>{StyleTag::classic});
      }
    }
    // The three counts add up to the whole category, for top 5 + 10 + 6 = 21 things, so a thing
    // that gains or loses a tag moves two of them.
    if (cat.tagRule == TagRule::clothes) {
      EXPECT_EQ(tagHistogram[2], cat.twoTags);
      EXPECT_EQ(tagHistogram[3], cat.threeTags);
      EXPECT_EQ(tagHistogram[4], cat.fourTags);
    }
    if (cat.tagRule == TagRule::pair) {
      // Makes sure the thing without tags is really there, and that it comes first.
      EXPECT_EQ(things.front().attachmentIndex, 0);
    }
  }
}

TEST(Catalogue, TotalsOverAllCategories) {
  int things = 0, collectibles = 0, coinThings = 0, categories = 0;
  // The range goes past both ends of the valid numbers and over the gap at 5, so a list answering
  // to a stray number within it would raise the totals.
  for (int category = -2; category <= 20; ++category) {
    const auto list = scDressupGetThings(category);
    if (!list.empty()) ++categories;
    things += static_cast<int>(list.size());
    for (const stThing& t : list) {
      collectibles += t.collection ? 1 : 0;
      coinThings += t.lockType == LockKind::coins ? 1 : 0;
    }
  }
  // The numbers 0 to 17 without 5 make 17 categories. The totals below are the sums of the sheet's
  // columns, so adding a thing means changing them as well as its category's row.
  EXPECT_EQ(categories, 17);
  EXPECT_EQ(things, 300);
  EXPECT_EQ(collectibles, 94);
  EXPECT_EQ(coinThings, 35);
}

// The shop sells exactly the catalogue's coin things, at its tier prices.
TEST(Catalogue, CoinThingsAreTheShopsPriceList) {
  struct Sale {
    int category, attachmentIndex, price;
  };
  // Written out separately from the sheet and grouped by price from 20 to 100, so a changed price
  // or a new coin thing has to be entered here too.
  const std::vector<Sale> shop = {
      {4, 74, 20},  {15, 14, 20}, {15, 11, 20}, {10, 115, 20}, {0, 87, 20},  {7, 16, 20},
      {1, 5, 20},   {0, 83, 20},  {16, 10, 20}, {8, 2, 20},    {13, 4, 20},  {16, 9, 20},
      {4, 6, 20},   {11, 20, 30}, {8, 4, 30},   {11, 18, 30},  {13, 6, 30},  {1, 65, 30},
      {15, 17, 30}, {10, 114, 30}, {6, 17, 30}, {16, 18, 30},  {0, 86, 30},  {4, 5, 30},
      {1, 52, 50},  {13, 11, 50}, {8, 15, 50},  {3, 72, 50},   {11, 15, 50}, {3, 8, 50},
      {0, 54, 50},  {3, 94, 100}, {2, 76, 100}, {4, 61, 100},  {3, 78, 100},
  };
  // The key needs the category as well, since attachment numbers repeat between categories: bottom
  // and shoes both sell a number 5, at 20 and 30.
  std::map<std::pair<int, int>, int> catalogueCoins;
  for (WearCategory category : kWearCategories) {
    for (const stThing& t : scDressupGetThings(category)) {
      if (t.lockType == LockKind::coins) catalogueCoins[{num(category), t.attachmentIndex}] = t.cost;
    }
  }
  // Equal sizes together with finding each sale below prove that both sides hold the same things;
  // the lookups alone would miss a coin thing the price list lacks.
  ASSERT_EQ(catalogueCoins.size(), shop.size());
  for (const Sale& s : shop) {
    SCOPED_TRACE(std::to_string(s.category) + ":" + std::to_string(s.attachmentIndex));
    const auto it = catalogueCoins.find({s.category, s.attachmentIndex});
    ASSERT_NE(it, catalogueCoins.end());
    // The full outfit 76 is the exception: the price list has it at 100, while the catalogue
    // record carries -1.
    EXPECT_EQ(it->second, s.category == 2 && s.attachmentIndex == 76 ? -1 : s.price);
  }
}

// Full outfits and dresses are worn through the same skeleton attachments.
TEST(Catalogue, FullAndDressNeverShareANumber) {
  std::set<int> full;
  for (const stThing& t : scDressupGetThings(WearCategory::full)) full.insert(t.attachmentIndex);
  for (const stThing& t : scDressupGetThings(WearCategory::dress)) {
    EXPECT_FALSE(full.count(t.attachmentIndex)) << t.attachmentIndex;
  }
}

// Returns the first match, or null when the number is not in the list. The pointer leads into the
// caller's vector, so it is good only while that vector lives and is not resized.
const stThing* findThing(const std::vector<stThing>& list, int attachmentIndex) {
  for (const stThing& t : list) {
    if (t.attachmentIndex == attachmentIndex) return &t;
  }
  return nullptr;
}

TEST(Catalogue, TellingRows) {
  std::vector<std::pair<int, int>> coinWithoutCost, tintedWithoutPalette;
  for (WearCategory category : kWearCategories) {
    for (const stThing& t : scDressupGetThings(category)) {
      // The exceptions are gathered and compared as complete lists, so a new one fails just as a
      // vanished one does. Their order follows kWearCategories and then the rows.
      if (t.lockType == LockKind::coins && t.cost == -1)
        coinWithoutCost.push_back({num(category), t.attachmentIndex});
      // These things have a default colour other than white but no colour bar; in the sheet they
      // are the entries "D*", "R*" and "Y*".
      if (t.startThingColor != kColourWhite && !t.paletteShow)
        tintedWithoutPalette.push_back({num(category), t.attachmentIndex});
    }
  }
  EXPECT_EQ(coinWithoutCost, (std::vector<std::pair<int, int>>{{2, 76}}));
  EXPECT_EQ(tintedWithoutPalette, (std::vector<std::pair<int, int>>{{0, 10}, {1, 21}, {2, 42}}));

  // Number 99 closes these lists as an always-open thing; lip 199 closes the lips.
  for (WearCategory category : {WearCategory::dress, WearCategory::shoes, WearCategory::lashes,
                                WearCategory::lashesShad, WearCategory::hair, WearCategory::earring}) {
    SCOPED_TRACE(scDrpGirlGetCategoryName(category));
    const auto list = scDressupGetThings(category);
    EXPECT_EQ(list.back().attachmentIndex, 99);
    EXPECT_EQ(list.back().lockType, LockKind::alwaysOpen);
  }
  const auto lips = scDressupGetThings(WearCategory::lip);
  EXPECT_EQ(lips.back().attachmentIndex, 199);
  EXPECT_EQ(lips.back().lockType, LockKind::alwaysOpen);

  // Lips above 100 sit on the unpainted lips without a colour bar; 1..5 on the painted ones.
  for (const stThing& t : lips) {
    const bool high = t.attachmentIndex > 100;
    EXPECT_EQ(t.slot, high ? BodySlot::unpaintedLips : BodySlot::lips) << t.attachmentIndex;
    EXPECT_EQ(t.paletteShow, !high) << t.attachmentIndex;
    if (high) {
      // The unpainted lips stay within 101 to 115, apart from the closing 199.
      EXPECT_TRUE(t.attachmentIndex <= 115 || t.attachmentIndex == 199) << t.attachmentIndex;
    }
  }
  // Stops the test before the next line follows a null pointer.
  ASSERT_NE(findThing(lips, 110), nullptr);
  EXPECT_EQ(findThing(lips, 110)->slot, BodySlot::unpaintedLips);
  EXPECT_EQ(findThing(lips, 3)->slot, BodySlot::lips);
  EXPECT_TRUE(findThing(lips, 3)->paletteShow);

  // Eyes: five things, no collectible or coin thing; 3 and 2 unpainted.
  const auto eyes = scDressupGetThings(WearCategory::eyes);
  EXPECT_EQ(eyes.size(), 5u);
  for (const stThing& t : eyes) {
    EXPECT_FALSE(t.collection);
    EXPECT_NE(t.lockType, LockKind::coins);
  }
  for (int n : {3, 2}) {
    EXPECT_EQ(findThing(eyes, n)->slot, BodySlot::unpaintedEyes);
    EXPECT_FALSE(findThing(eyes, n)->paletteShow);
  }

  // A print adds nothing to the outfit, and is looked up under its own category number.
  const auto prints = scDressupGetThings(WearCategory::print);
  // The category number times 100 plus the attachment index: 12 * 100 + 1 = 1201 for the first
  // print.
  EXPECT_EQ(num(prints.front().category) * 100 + prints.front().attachmentIndex, 1201);
}

// Every tag can be earned in several categories, and in every clothes category, so any level of
// one to four tags can be matched by clothes alone.
TEST(Catalogue, TagsSpreadOverCategories) {
  // Turns the catalogue round, from things with tags to tags with categories. Sets are used so
  // that a tag found on several things of one category counts that category once.
  std::map<int, std::set<int>> categoriesOfTag;
  for (WearCategory category : kWearCategories) {
    std::set<int> tagsHere;
    for (const stThing& t : scDressupGetThings(category)) {
      for (StyleTag tag : t.tags) tagsHere.insert(num(tag));
    }
    for (int tag : tagsHere) categoriesOfTag[tag].insert(num(category));
    if (isClothesCategory(num(category))) {
      // The usable tags are numbered 0 to 14, so fifteen different ones mean that this category
      // alone offers each of them.
      EXPECT_EQ(tagsHere.size(), 15u) << scDrpGirlGetCategoryName(category);
    }
  }
  EXPECT_EQ(categoriesOfTag.size(), 15u);
  EXPECT_FALSE(categoriesOfTag.count(num(StyleTag::christmas)));
  for (const auto& [tag, categories] : categoriesOfTag) {
    // Removing a tag from the last thing that has it in a category lowers this count, so edits to
    // tags can fail here even when the category's own checks pass.
    EXPECT_GE(categories.size(), 8u) << "tag " << tag;
  }
}

TEST(Catalogue, NumbersThatAreNoCategoryGiveNothing) {
  // 5 is the gap inside the range, -1 and 18 lie just outside it, and the two int limits would
  // expose arithmetic on the number that overflows or indexes without a check.
  for (int number : {5, -1, 18, 100, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(scDressupGetThings(number).empty());
    EXPECT_EQ(scDrpGirlGetCategoryName(number), "");
    EXPECT_FALSE(isWearCategory(number));
  }
  // The group is an optional, so a number that is no category gives an empty value and not some
  // default group.
  EXPECT_FALSE(categoryTaskGroup(-1).has_value());
  EXPECT_FALSE(categoryTaskGroup(18).has_value());
}

TEST(Catalogue, RecordsAreNewOnEveryCall) {
  auto first = scDressupGetThings(WearCategory::top);
  const auto second = scDressupGetThings(WearCategory::top);
  ASSERT_EQ(first, second);

  // The edits touch a string, a number, the nested tag list and the length of the outer list, so
  // sharing at any of these levels could show.
  first[0].name = "changed";
  first[0].cost = 999;
  first[0].tags.push_back(StyleTag::christmas);
  first.pop_back();

  // Asked for after the edits, this list must still equal the one taken before them.
  const auto third = scDressupGetThings(WearCategory::top);
  EXPECT_EQ(third, second);
  EXPECT_EQ(third[0].name, "top");
  EXPECT_EQ(third.size(), 21u);
  EXPECT_EQ(scDressupGetThings(0), third) << "number and enum ask the same list";
}

}  // namespace
