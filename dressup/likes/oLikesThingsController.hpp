#pragma once
// The likes and collectibles store: the player's lasting progress outside the levels (likes
// banked towards the next prize, super likes, prizes taken, collectibles received per category,
// the things won last) and the fixed tables the dress-up and prize screens share. Created once by
// start-up, it lives for the whole run and keeps its state in "SavedData/likesThingsData.json".
//
// The file is read when the store is created; the fields are filled from it one frame later.
// A damaged file never stops the game: every key that is missing or cannot be read takes its
// default (a list keeps its items that are numbers), the file is kept aside as "<file>.bad", a
// sound file is written in its place and the analytics hear of it ("crash" with the error text).
// A damaged file that cannot be kept aside is the only copy of the progress: it is never written
// over in that run (the store starts from what it could read, and its saves report false).
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/stThing.hpp"
#include "frame/core/game.hpp"

inline constexpr std::string_view kLikesThingsFile = "SavedData/likesThingsData.json";

// The new-thing code of a thing: category number x 100 + attachment index. kNone stands for no
// thing; an empty prize slot (category and index kNone) gives -404, which matches no thing.
constexpr int NewThingCode(int category, int attachmentIndex) {
  return category * 100 + attachmentIndex;
}

class oLikesThingsController : public GameObject {
public:
  oLikesThingsController() { persistent = true; }
  const char* objectName() const override { return "oLikesThingsController"; }

  int likes = 0;
  int superLikes = 0;
  bool receivedFirstSuperPrize = false;
  // One entry per prize granted.
  std::vector<int> receivedPrizes;
  // Codes of the three things of the last prize, and of the last shop gift; kNone for none.
  int lastOpenThing1 = kNone, lastOpenThing2 = kNone, lastOpenThing3 = kNone;
  int lastOpenThingSp1 = kNone, lastOpenThingSp2 = kNone, lastOpenThingSp3 = kNone;
  // Category number as text ("0".."4", "6".."17") -> attachment indexes received, in order.
  // Writers append in place.
  std::map<std::string, std::vector<int>> receivedCollectibles;
  // Category number as text -> how many catalogue things of the category are collectibles.
  std::map<std::string, int> generalThingNumber;
  // Likes a chosen thing earns: by lock kind as text ("0".."3"), and "collection" for any
  // collectible whatever its lock kind.
  std::map<std::string, int> likesNumberForThing;
  // The category triples offered as prizes.
  std::vector<std::array<WearCategory, 3>> prizeCategories;
  // The file's map as loaded (its lists unpacked) or as last saved (lists as JSON texts).
  nlohmann::json savedData = nlohmann::json::object();

  // Writes every field into `savedData` and saves the whole map. False when the write failed.
  [[nodiscard]] bool fnSave();
  // The number of collectibles of the category in the catalogue.
  static int fnGetGeneralThingNumber(WearCategory category);

  // The likes the thing earns when chosen: the "collection" entry for a collectible, else the
  // entry of its lock kind.
  int likesForThing(const stThing& thing) const;
  // The code is one of the six last-opened codes (the thing shows "new").
  bool isNewThing(int code) const;
  // The received collectibles of the category as `savedData` counts them: the live list until
  // the first save of the run (the loaded map holds those very lists), after it the list that
  // save wrote. A missing entry counts none.
  int savedCollectiblesCount(WearCategory category) const;

  void onCreate() override;
  void onAlarm(int index) override;  // 0: the fields are filled from the map
  void onDestroy() override;
  void onDraw() override {}

private:
  void load();
  void fillFields();
  bool saved_ = false;  // fnSave has run in this run
};

// The save-file key of a category: its name with a capital first letter ("LashesShad").
std::string likesCategoryKey(WearCategory category);
