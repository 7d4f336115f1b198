#pragma once
// The walk controller of the dress-up screen: it builds the screen's widgets, holds the player's
// place in the level's list of categories and the task group of that category, decides what a
// change of category does (the girl's reaction and the step analytics on the first arrival in a
// new group), zooms the picture onto the girl for each group, runs the tutorial hints on the
// next arrow and remembers the things a reward video unlocked during the visit.
//
// User event 1: the category changed (currentCategoryIndex was moved). User event 2: the arrow
// state. Alarm 1: the zoom (one step a frame while it runs). Alarms 5 and 6: the hints.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "frame/core/game.hpp"

class oDrpMainThingsController : public GameObject {
 public:
  const char* objectName() const override { return "oDrpMainThingsController"; }

  static constexpr int kBuildAlarm = 0, kZoomAlarm = 1, kColourHintAlarm = 5, kArrowHintAlarm = 6;
  static constexpr int kCategoryChangedEvent = 1, kArrowStateEvent = 2;
  // The girl's scale changes this much a frame while the zoom runs.
  static constexpr float kZoomScaleStep = 0.06f;

  // Position in the level's list of categories (`levelCategories.everyone` of oDrpData), the
  // category there and its group.
  int currentCategoryIndex = 0;
  std::optional<WearCategory> currentCategory;
  // How many categories from the list's start have been reached; the one at this position is
  // the frontier, the first with nothing chosen yet.
  int completeCategoriesNumber = 0;
  std::optional<TaskGroup> currentTaskBarCategory;
  // The group of the last first arrival.
  std::optional<TaskGroup> previousTaskBarCategory;
  // Per category name: the attachment ids a reward video unlocked during this visit.
  std::map<std::string, std::vector<int>> revardThingsOpen;

  // The category's task group; none for a number outside every group.
  static std::optional<TaskGroup> fnGetTaskCategory(int category);
  // The hint delay of the category's group, in frames (0 for no group).
  static int fnGetHelpDelayTime(int category);
  // The hint delay of the current category (0 with none).
  int currentDelay() const;
  // When a bar's hint shows again: with hints on and a category being dressed, that category's
  // delay; nothing otherwise.
  static std::optional<int> hintAgainDelay(Game& game);
  // Stops the hint alarms and removes the hints of the colour bar and of the things bar.
  void fnHideHelp();

  // The level's categories in walking order (empty without a current level).
  std::vector<WearCategory> categories() const;

  void onCreate() override;
  void onAlarm(int index) override;
  void onUserEvent(int n) override;
  void onDraw() override {}

 private:
  void build();
  void categoryChanged();
  void arrowState();
  void zoomStep();
  void colourHint();
  void arrowHint();
};
