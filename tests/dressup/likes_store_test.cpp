// The likes store: the likes a chosen thing earns, the fixed tables, the "new" codes, the save
// file through a save and a restart, and damaged save files that never stop the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "engine/data/protected_map.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/analytics/send_event.hpp"
#include "support/harness.hpp"

namespace {

using nlohmann::json;
using testing_support::TestGame;
using W = WearCategory;

// A game on the main menu (no start-up), ready for a store.
struct StoreWorld {
  TestGame t;
  StoreWorld() { t.startAt("rm_menu"); }
  // A store as start-up makes it, its fields filled on the frame after.
  oLikesThingsController& store() {
    // Creation alone leaves the tables empty. The step runs the store's first frame, so callers
    // get a store that has filled its fields and read any save file.
    oLikesThingsController& s = t->create<oLikesThingsController>(0, 0, 0);
    t.step();
    return s;
  }
  // The store of the next run: the old one gone, a new one reading the file.
  oLikesThingsController& restart(oLikesThingsController& old) {
    // The step lets the destroyed store go before the next one is made. The caller's old reference
    // is dead after this, so a test must carry on with the returned one.
    old.destroy();
    t.step();
    return store();
  }
  // Call this only once a save file exists: the result of readSaved is dereferenced, and a first
  // run has no file. An empty result means the text did not decode.
  std::optional<json> file() { return engine::ProtectedMap::decode(*t.readSaved(kLikesThingsFile)); }
  // The texts of the "crash" events sent so far.
  std::vector<std::string> crashes() {
    // The cast to a reference throws if the game runs with another kind of analytics, so a wrong
    // set-up fails the test and does not look like "no crashes".
    const auto& a = dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
    std::vector<std::string> out;
    // Only the name ending in "all_sessions" is matched, so a crash that is also reported under
    // other names still counts once.
    for (const engine::AnalyticsEvent& e : a.events())
      if (e.name == analyticsNamePrefix(t.game(), "crash") + "all_sessions") {
        // The crash text is the key of the attributes object, not its value, so the first key is
        // what the tests search for words.
        json attributes = json::parse(e.attributes);
        out.push_back(attributes.begin().key());
      }
    return out;
  }
};

// The in-memory maps are keyed by the category's number as text, while the save file's keys end in
// likesCategoryKey, such as "Dress". The two must not be mixed.
std::string cat(W c) { return std::to_string(static_cast<int>(c)); }

TEST(LikesStore, LikesOfAChosenThingByLockKindAndCollectible) {
  StoreWorld w;
  // Created directly and not through store(), which would step a frame and hide the moment when
  // the tables are still empty and a thing earns 0.
  oLikesThingsController& s = w.t->create<oLikesThingsController>(0, 0, 0);
  stThing thing;
  EXPECT_EQ(s.likesForThing(thing), 0) << "the tables are filled on the frame after creation";
  w.t.step();
  // Index 40 is now a received collectible of the dress category and 41 is not. The loops below
  // use both, to show that having received a thing does not change its likes.
  s.receivedCollectibles[cat(W::dress)].push_back(40);
  struct Case {
    LockKind lock;
    int plain, collectible;
  };
  // Each row gives the likes of a plain thing and of a collectible with that lock. The collection
  // flag wins over the lock: a coins thing earns 7, but 6 once it is a collectible.
  const Case cases[] = {{LockKind::free, 5, 6},
                        {LockKind::video, 16, 6},
                        {LockKind::alwaysOpen, 16, 6},
                        {LockKind::coins, 7, 6}};
  for (const Case& c : cases) {
    for (bool collection : {false, true})
      for (bool received : {false, true}) {
        thing.category = W::dress;
        thing.lockType = c.lock;
        thing.collection = collection;
        thing.attachmentIndex = received ? 40 : 41;
        EXPECT_EQ(s.likesForThing(thing), collection ? c.collectible : c.plain)
            << "lock " << static_cast<int>(c.lock) << " collection " << collection
            << " received " << received;
      }
  }
  // The lookups above must not have added or changed an entry: the table still holds the four lock
  // numbers as text and "collection".
  EXPECT_EQ(s.likesNumberForThing,
            (std::map<std::string, int>{{"0", 5}, {"1", 16}, {"2", 16}, {"3", 7}, {"collection", 6}}));
}

TEST(LikesStore, FirstRunStartsEmptyAndWritesNothingUntilTheFirstSave) {
  StoreWorld w;
  oLikesThingsController& s = w.store();
  EXPECT_EQ(s.likes, 0);
  EXPECT_EQ(s.superLikes, 0);
  EXPECT_FALSE(s.receivedFirstSuperPrize);
  EXPECT_TRUE(s.receivedPrizes.empty());
  // Each of the six "new" slots starts at kNone, so a first run has no thing to mark as new.
  for (int code : {s.lastOpenThing1, s.lastOpenThing2, s.lastOpenThing3, s.lastOpenThingSp1,
                   s.lastOpenThingSp2, s.lastOpenThingSp3})
    EXPECT_EQ(code, kNone);
  EXPECT_EQ(s.receivedCollectibles.size(), 17u);
  EXPECT_EQ(s.generalThingNumber.size(), 17u);
  // Every category needs an entry even when its list is empty, because at() throws on a missing
  // key. The expected total adds each thing's collection flag as 0 or 1, so it follows the
  // catalogue when things are added.
  for (W c : kWearCategories) {
    EXPECT_TRUE(s.receivedCollectibles.at(cat(c)).empty());
    int collectibles = 0;
    for (const stThing& t : scDressupGetThings(c)) collectibles += t.collection;
    EXPECT_EQ(s.generalThingNumber.at(cat(c)), collectibles) << cat(c);
  }
  EXPECT_EQ(s.generalThingNumber.at(cat(W::eyes)), 0);
  // Making the store only reads. A file at this point would mean that start-up had saved by
  // itself.
  EXPECT_FALSE(w.t->files().existsInSave(kLikesThingsFile));
  EXPECT_TRUE(w.crashes().empty());

  // The prize triples: 27 rows; rows 2 and 8 alike; print, eyes, bezel and bracelet never offered.
  ASSERT_EQ(s.prizeCategories.size(), 27u);
  using Row = std::array<W, 3>;
  // Rows from the start, middle and end pin the order of the table, since an inserted or dropped
  // row would shift the later ones.
  EXPECT_EQ(s.prizeCategories[0], (Row{W::full, W::brow, W::lip}));
  EXPECT_EQ(s.prizeCategories[13], (Row{W::lip, W::dress, W::earring}));
  EXPECT_EQ(s.prizeCategories[25], (Row{W::dress, W::lashesShad, W::earring}));
  EXPECT_EQ(s.prizeCategories[26], (Row{W::top, W::hair, W::shoes}));
  EXPECT_EQ(s.prizeCategories[2], s.prizeCategories[8]);
  for (const Row& row : s.prizeCategories)
    for (W c : row)
      EXPECT_TRUE(c != W::print && c != W::eyes && c != W::bezel && c != W::bracelet);
}

TEST(LikesStore, SaveAndRestartKeepEveryField) {
  StoreWorld w;
  oLikesThingsController& s = w.store();
  s.likes = 41;
  s.superLikes = 12;
  s.receivedPrizes = {kNone, kNone};
  // A code is the category times 100 plus the index: (3, 12) gives 312 and (17, 2) gives 1702.
  // With kNone being -4, an empty pair gives -404, and category 0 leaves just the index, so (0, 4)
  // gives 4.
  s.lastOpenThing1 = NewThingCode(3, 12);
  s.lastOpenThing2 = NewThingCode(10, 5);
  s.lastOpenThing3 = NewThingCode(kNone, kNone);
  s.lastOpenThingSp1 = NewThingCode(0, 4);
  s.lastOpenThingSp2 = NewThingCode(17, 2);
  s.lastOpenThingSp3 = NewThingCode(15, 9);
  s.receivedCollectibles[cat(W::dress)] = {4, 9};
  s.receivedCollectibles[cat(W::lip)].push_back(2);
  ASSERT_TRUE(s.fnSave());

  // Const keeps [] from inserting a null for an absent key, which would upset the key count
  // checked further down.
  const json file = *w.file();
  EXPECT_EQ(file, s.savedData);
  EXPECT_EQ(file["likes"], 41);
  EXPECT_EQ(file["superLikes"], 12);
  EXPECT_EQ(file["receivedFirstSuperPrize"], false);
  // Lists are stored as JSON text inside a string, not as JSON arrays, so the comparison is with
  // the exact text, without spaces.
  EXPECT_EQ(file["receivedPrizes"], "[-4,-4]");
  EXPECT_EQ(file["lastOpenThing1"], 312);
  EXPECT_EQ(file["lastOpenThing3"], -404);
  EXPECT_EQ(file["lastOpenThingSp2"], 1702);
  EXPECT_EQ(file["receivedCollectiblesDress"], "[4,9]");
  EXPECT_EQ(file["receivedCollectiblesLip"], "[2]");
  EXPECT_EQ(file["receivedCollectiblesLashesShad"], "[]");
  EXPECT_EQ(file["openThingNumberEyes"], 0);
  for (W c : kWearCategories)
    EXPECT_EQ(file["openThingNumber" + likesCategoryKey(c)], oLikesThingsController::fnGetGeneralThingNumber(c));
  // Ten single keys (two like counts, the first super prize, the prize list and six codes), then
  // one list and one thing count for each of the 17 categories: 44 in all.
  EXPECT_EQ(file.size(), 10u + 17u + 17u) << "no key for category 5";

  // From here on s refers to a destroyed store, so the checks use only r, whose values can have
  // come from nowhere but the file.
  oLikesThingsController& r = w.restart(s);
  EXPECT_EQ(r.likes, 41);
  EXPECT_EQ(r.superLikes, 12);
  EXPECT_EQ(r.receivedPrizes, (std::vector<int>{kNone, kNone}));
  EXPECT_EQ(r.receivedCollectibles.at(cat(W::dress)), (std::vector<int>{4, 9}));
  EXPECT_EQ(r.receivedCollectibles.at(cat(W::lip)), (std::vector<int>{2}));
  // The shop gift's "new" badges survive the restart.
  EXPECT_EQ(std::vector<int>({r.lastOpenThing1, r.lastOpenThing2, r.lastOpenThing3,
                              r.lastOpenThingSp1, r.lastOpenThingSp2, r.lastOpenThingSp3}),
            (std::vector<int>{312, 1005, -404, 4, 1702, 1509}));
  EXPECT_TRUE(r.isNewThing(NewThingCode(17, 2)));
  EXPECT_TRUE(r.isNewThing(NewThingCode(3, 12)));
  // The whole code must match: index 13 in category 3 is not new although 312 is. Plain kNone
  // matches no slot either, as the empty pair was kept as -404.
  EXPECT_FALSE(r.isNewThing(NewThingCode(3, 13)));
  EXPECT_FALSE(r.isNewThing(kNone));
  EXPECT_TRUE(w.crashes().empty());
}

TEST(LikesStore, SavedCountsFollowTheListsUntilTheFirstSave) {
  StoreWorld w;
  oLikesThingsController& s = w.store();
  // Before any save the count is taken from the live list, so a push shows at once. The first save
  // cuts that tie: pushing 8 leaves the count at 1 until the second save makes it 2.
  s.receivedCollectibles[cat(W::hair)].push_back(7);
  EXPECT_EQ(s.savedCollectiblesCount(W::hair), 1) << "the loaded map holds the very lists";
  ASSERT_TRUE(s.fnSave());
  s.receivedCollectibles[cat(W::hair)].push_back(8);
  EXPECT_EQ(s.savedCollectiblesCount(W::hair), 1) << "after a save: what the save wrote";
  ASSERT_TRUE(s.fnSave());
  EXPECT_EQ(s.savedCollectiblesCount(W::hair), 2);
  EXPECT_EQ(s.savedCollectiblesCount(W::eyes), 0);
}

// A file as the store writes it: likes 40, two prizes, some "new" codes and collectibles.
json soundFile() {
  json m = {{"likes", 40},
            {"superLikes", 7},
            {"receivedFirstSuperPrize", true},
            {"receivedPrizes", "[-4,-4]"},
            {"lastOpenThing1", 312},
            {"lastOpenThing2", 1005},
            {"lastOpenThing3", 1503},
            {"lastOpenThingSp1", 204},
            {"lastOpenThingSp2", 1107},
            {"lastOpenThingSp3", -4}};
  for (W c : kWearCategories) {
    m["receivedCollectibles" + likesCategoryKey(c)] = "[]";
    // The 3 is a filler and not the catalogue's count (eyes has none). A store that corrected
    // counts on loading would break the later check that a whole file keeps its bytes.
    m["openThingNumber" + likesCategoryKey(c)] = 3;
  }
  // Set after the loop, which writes "[]" for every category and would wipe this list.
  m["receivedCollectiblesDress"] = "[4,9]";
  return m;
}

TEST(LikesStore, DamagedFilesTakeDefaultsForWhatCannotBeReadAndTheGameGoesOn) {
  // The member defaults are what soundFile() holds, so each case below changes only the fields
  // that its damage reaches.
  struct Expect {
    int likes = 40;
    bool firstSuperPrize = true;
    std::vector<int> prizes{-4, -4};
    int lastOpenThing2 = 1005;
    int lastOpenThingSp1 = 204;
    std::vector<int> dress{4, 9};
  };
  struct Case {
    const char* name;
    std::function<void(json&)> damage;  // on the sound file
    std::string rawText;                // or these bytes in place of the file
    Expect expect;
    std::vector<std::string> crashWords;  // words of the crash text; none: no crash event
  };
  // Every field is given here, as a file that fails its check yields nothing. The empty braces
  // make empty lists and do not fall back to the member defaults.
  Expect defaults{0, false, {}, kNone, kNone, {}};
  Expect lateDefaults;
  lateDefaults.firstSuperPrize = false;
  lateDefaults.lastOpenThingSp1 = kNone;
  Expect noPrizes;
  noPrizes.prizes = {};
  Expect wrongKinds;
  wrongKinds.likes = 0;
  wrongKinds.firstSuperPrize = false;
  wrongKinds.lastOpenThing2 = kNone;
  // The same as the default, written out because this case damages the dress list:
  // "[4,\"nine\",9]" must lose only the text entry and give 4 and 9.
  wrongKinds.dress = {4, 9};
  Expect noLikes;
  noLikes.likes = 0;
  const std::vector<Case> cases = {
      {"a file of an older version, without the late keys",
       [](json& m) {
         for (const char* k : {"receivedFirstSuperPrize", "lastOpenThingSp1", "lastOpenThingSp2",
                               "lastOpenThingSp3"})
           m.erase(k);
       },
       "", lateDefaults, {}},
      {"a list text cut short", [](json& m) { m["receivedPrizes"] = "[-4,-"; }, "", noPrizes,
       {"receivedPrizes"}},
      {"values of the wrong kind",
       [](json& m) {
         m["likes"] = "many";
         m["receivedFirstSuperPrize"] = "yes";
         m["lastOpenThing2"] = json::array({1});
         m["receivedCollectiblesDress"] = "[4,\"nine\",9]";  // the numbers stay
       },
       "", wrongKinds, {"likes", "receivedFirstSuperPrize", "lastOpenThing2",
                        "receivedCollectiblesDress"}},
      {"a key of the first version missing", [](json& m) { m.erase("likes"); }, "", noLikes,
       {"likes"}},
      {"a file that fails its check", nullptr, "EKVM1 12 00000000\nbm90IGEgbWFw\n", defaults,
       {"check"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWorld w;
    engine::Files& files = w.t->files();
    std::string before;
    // A null damage makes an empty function, which selects the raw bytes. Otherwise the altered
    // map goes through ProtectedMap::save, so the file passes its check and only its content is
    // bad.
    if (c.damage) {
      json m = soundFile();
      c.damage(m);
      ASSERT_TRUE(engine::ProtectedMap::save(files, kLikesThingsFile, m));
    } else {
      ASSERT_TRUE(files.writeText(kLikesThingsFile, c.rawText));
    }
    before = *w.t.readSaved(kLikesThingsFile);

    // A pointer, because each restart below puts a different store in its place.
    oLikesThingsController* s = &w.store();
    w.t.step(3);
    EXPECT_EQ(w.t->roomName(), "rm_menu") << "the game goes on";
    // A file that merely lacks the late keys is not damaged: it takes defaults with no report, no
    // ".bad" copy and no rewrite.
    const bool damaged = !c.crashWords.empty();
    // The first run checks what was salvaged from the file as given, the second what the next
    // start reads. Both must agree, so salvaged values have to survive the replacement of the
    // file.
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run == 0 ? "as loaded" : "after a restart");
      EXPECT_EQ(s->likes, c.expect.likes);
      // No case touches superLikes, so its 7 shows that one bad key does not cost the others. Only
      // the raw bytes, where nothing can be read, give 0.
      EXPECT_EQ(s->superLikes, c.rawText.empty() ? 7 : 0);
      EXPECT_EQ(s->receivedFirstSuperPrize, c.expect.firstSuperPrize);
      EXPECT_EQ(s->receivedPrizes, c.expect.prizes);
      EXPECT_EQ(s->lastOpenThing2, c.expect.lastOpenThing2);
      EXPECT_EQ(s->lastOpenThingSp1, c.expect.lastOpenThingSp1);
      EXPECT_EQ(s->receivedCollectibles.at(cat(W::dress)), c.expect.dress);
      s = &w.restart(*s);
    }
    const std::vector<std::string> crashes = w.crashes();
    // The loop has restarted the store twice by now, so one event over three starts means the
    // replaced file reads without complaint. The assert also guards crashes[0] below.
    ASSERT_EQ(crashes.size(), damaged ? 1u : 0u) << "one report, and none on the next start";
    for (const std::string& word : c.crashWords)
      EXPECT_NE(crashes[0].find(word), std::string::npos) << word << " in " << crashes[0];
    // The damaged file is kept aside; a sound one stands in its place.
    EXPECT_EQ(w.t.readSaved("SavedData/likesThingsData.json.bad"),
              damaged ? std::optional(before) : std::nullopt);
    if (damaged) {
      EXPECT_TRUE(engine::ProtectedMap::decode(*w.t.readSaved(kLikesThingsFile)).has_value());
    } else {
      EXPECT_EQ(w.t.readSaved(kLikesThingsFile), before) << "a whole file is not rewritten";
    }
  }
}

// A damaged file that cannot be kept aside ("<file>.bad" is taken by a folder) is the only copy
// of the progress: the store reports it and starts from what it could read, and no save of the
// run writes over it.
TEST(LikesStore, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  struct Case {
    const char* name;
    std::string rawText;  // these bytes in place of the file; empty: the sound file with bad likes
    int likes, superLikes;
    const char* crashWord;
  };
  const Case cases[] = {
      {"a file that fails its check", "EKVM1 12 00000000\nbm90IGEgbWFw\n", 0, 0, "kept aside"},
      {"a file with a key of the wrong kind", "", 0, 7, "likes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWorld w;
    engine::Files& files = w.t->files();
    // An empty rawText selects the sound file with one bad key, so superLikes is still read as 7
    // while likes falls to 0.
    if (c.rawText.empty()) {
      json m = soundFile();
      m["likes"] = "many";
      ASSERT_TRUE(engine::ProtectedMap::save(files, kLikesThingsFile, m));
    } else {
      ASSERT_TRUE(files.writeText(kLikesThingsFile, c.rawText));
    }
    ASSERT_TRUE(files.writeText(std::string(kLikesThingsFile) + ".bad/keep", "x"));
    const std::string before = *w.t.readSaved(kLikesThingsFile);

    oLikesThingsController& s = w.store();
    EXPECT_EQ(s.likes, c.likes);
    EXPECT_EQ(s.superLikes, c.superLikes);
    const std::vector<std::string> crashes = w.crashes();
    ASSERT_EQ(crashes.size(), 1u) << "the damage is reported";
    EXPECT_NE(crashes[0].find(c.crashWord), std::string::npos) << crashes[0];
    EXPECT_TRUE(w.t.logged("could not be kept aside") || w.t.logged("nor kept aside"));

    // Progress changes first, so a save that did go through would leave different bytes and the
    // comparison below would catch it.
    s.likes = 25;
    s.receivedCollectibles[cat(W::hair)].push_back(3);
    EXPECT_FALSE(s.fnSave()) << "a save over the only copy is refused";
    EXPECT_EQ(w.t.readSaved(kLikesThingsFile), before) << "the file is as it was";
  }
}

// The sound file that replaces a damaged one cannot be written (or the game is killed before it
// is): the damaged file is still there beside its copy, and the next start reads the same progress.
TEST(LikesStore, AFailedWriteOfTheSoundFileLosesNothing) {
  StoreWorld w;
  engine::Files& files = w.t->files();
  json m = soundFile();
  m["likes"] = "many";
  ASSERT_TRUE(engine::ProtectedMap::save(files, kLikesThingsFile, m));
  const std::string before = *w.t.readSaved(kLikesThingsFile);
  const std::filesystem::path target = *files.savePath(kLikesThingsFile);
  // Refuses only a rename onto the save file itself; the ".bad" copy can still be written. It has
  // to be set after the save above, which writes to the same target.
  files.setBeforeRenameHook([&](const std::filesystem::path&, const std::filesystem::path& to) { return to != target; });

  oLikesThingsController* s = &w.store();
  EXPECT_EQ(w.t.readSaved(kLikesThingsFile), before);
  EXPECT_EQ(w.t.readSaved(std::string(kLikesThingsFile) + ".bad"), before);
  // The hook stays in force, so the restart reads the damaged file once more and must salvage the
  // same values from it.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "as loaded" : "after a restart");
    EXPECT_EQ(s->superLikes, 7);
    EXPECT_EQ(s->receivedPrizes, (std::vector<int>{-4, -4}));
    EXPECT_EQ(s->receivedCollectibles.at(cat(W::dress)), (std::vector<int>{4, 9}));
    s = &w.restart(*s);
  }
}

}  // namespace
