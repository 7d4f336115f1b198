#pragma once
// The current level: one visit of one level from the task screen through the dress-up screen to
// the prize screen. It holds the record being played, its task categories in walking order, the
// background picture, the analytics category of every event of the visit and what the player
// chose in each category. It survives the start of the task, dress-up, prize and purge rooms
// and destroys itself at the start of any other room, so it lives through one or more levels
// played in a row and ends on the main menu, the album or any other screen.
#include <map>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/level/LevelRecord.hpp"
#include "frame/core/game.hpp"

// The task categories of a level record, each list in the fixed walking order; `everyone` is
// the three groups one after the other, the order in which the dress-up screen walks them.
struct LevelCategories {
  std::vector<WearCategory> clothe;
  std::vector<WearCategory> makeup;
  std::vector<WearCategory> accessory;
  std::vector<WearCategory> everyone;

  bool operator==(const LevelCategories&) const = default;
};

class oDrpData : public GameObject {
public:
  const char* objectName() const override { return "oDrpData"; }

  // The level records (the global `levelsData`) and the record being played, one of them. Until
  // the level is resolved, and for a position that holds no record, `level` is a blank record
  // that belongs to this object and is never saved. Both stay valid while the object lives: the
  // records are replaced only at start-up and in the level-data editor, where no visit runs.
  LevelsData* levels = nullptr;
  LevelRecord* level = nullptr;
  LevelCategories levelCategories;
  // The analytics category of every event of the visit; empty until the level is resolved.
  std::string eventArg1;
  // The level's background picture (origin at its centre). Loaded outside the sprite loader's
  // cache, so purged room changes keep it; spr_gear when it could not be loaded.
  engine::SpriteId spLevelBackground{};
  // Screen-size snapshot of the dressed girl, made when the photo is taken; owned and deleted
  // here. None until then.
  engine::SpriteId spLevelFinishedGirl{};

  // Per category name: the attachment index of the chosen thing; per colour key (category name
  // + "Color"): the chosen colour. kNone until chosen.
  std::map<std::string, int> checkedDressup;
  // Per category name: the chosen thing's tags (empty until chosen).
  std::map<std::string, std::vector<StyleTag>> checkedTags;
  // Per category name: the likes the chosen thing earned (0 until chosen).
  std::map<std::string, int> receivedLikes;
  // Per category name: the chosen thing's lock string, "free", "ads", "buy", "monet" or
  // "collection"; "" until chosen.
  std::map<std::string, std::string> lockType;
  // Per tag name ("classic" .. "christmas"): how many chosen things carry the tag.
  std::map<std::string, int> tagsNumber;

  // The first incomplete level from (series, index) on, cyclically over every series of
  // `menuSerias`; the current level position moves to it. With none incomplete: the record at
  // the given position, and the position stays there.
  LevelRecord* fnGetNextUncompleteLevel(int series, int index);
  // The record's task categories: each category its task look asks for, by group.
  static LevelCategories fnGetLevelCategories(const LevelRecord& record);
  // The analytics summary of the outfit: how many things of each lock kind, then each tag worn.
  void fnSendDressupEvents();

  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int index) override;  // 0: resolve the level and reset the visit
  void onDestroy() override;
  void onDraw() override {}

private:
  void resolve();
  void resetVisit();  // every per-visit record back to its start value
  engine::RoomId room_pre() const;
  LevelRecord* recordAt(int series, int index);
  LevelRecord blank_;
};

// The task screen's level object: creates it unless one exists already (a row of levels), so
// exactly one stands from the task screen's first frame.
oDrpData& placeDrpData(Game& game);
