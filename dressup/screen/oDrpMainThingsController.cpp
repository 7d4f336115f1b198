/*
 * Turns one number, currentCategoryIndex, into the state of the whole screen. An alarm set in
 * onCreate() runs build(), which makes the widgets and sizes the girl; after that, moving the
 * index and firing user event 1 makes categoryChanged() look up the category and its group, refill
 * or hide the bars and restart the hints. User event 2 settles both arrows from the index and
 * completeCategoriesNumber. The zoom runs apart from this, one step per alarm, and the hint alarms
 * keep setting each other until fnHideHelp() stops them.
 */
#include "dressup/screen/oDrpMainThingsController.hpp"

#include <algorithm>
#include <cmath>

#include "dressup/background/oDrpMainBackground.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "dressup/taskbar/oDrpMainPrevTask.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "engine/core/object_type.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/sound/snd.hpp"
#include "frame/widgets/oHelp.hpp"
#include "dressup/leveltags/oDrpLevelTagsBar.hpp"

namespace {

// Depths of the screen's widgets.
constexpr int kBackgroundDepth = -10;
constexpr int kTagColumnDepth = -55;
constexpr int kTaskBarDepth = -60;
constexpr int kArrowDepth = -60;
constexpr int kColourBarDepth = -55;
constexpr int kThingBarDepth = -60;
constexpr int kGirlDepth = -50;

constexpr float kArrowInset = 70;
constexpr float kTagColumnInset = 30;
constexpr float kTaskBarY = 50;
// The girl's clothes scale: the room between the category bar and the things bar, less 100, per
// 1000 units, within these bounds.
constexpr float kMinGirlScale = 0.48f, kMaxGirlScale = 1.0f;
constexpr float kGirlAboveCentre = 110;
// The girl's hint on the next arrow comes back only after this long.
constexpr int kArrowHintRepeat = 999 * engine::kRoomSpeed;

// What the zoom aims at for one group. There is no x here, as the zoom leaves x alone.
struct ZoomTarget {
  float backgroundScale, backgroundY, girlScale, girlY;
};

}  // namespace

// --- the group table ---------------------------------------------------------------------------

std::optional<TaskGroup> oDrpMainThingsController::fnGetTaskCategory(int category) {
  return categoryTaskGroup(category);
}

// The switch has no default, so a group added to TaskGroup gets the 0 at the end until it has a
// delay of its own.
int oDrpMainThingsController::fnGetHelpDelayTime(int category) {
  const std::optional<TaskGroup> group = fnGetTaskCategory(category);
  if (!group) return 0;
  switch (*group) {
    case TaskGroup::clothes: return 5 * engine::kRoomSpeed;
    case TaskGroup::makeup: return 8 * engine::kRoomSpeed;
    case TaskGroup::accessories: return 12 * engine::kRoomSpeed;
  }
  return 0;
}

int oDrpMainThingsController::currentDelay() const {
  return currentCategory ? fnGetHelpDelayTime(static_cast<int>(*currentCategory)) : 0;
}

// No value and 0 differ: no value means the hint does not come back, while 0 is the delay of a
// category outside every group.
std::optional<int> oDrpMainThingsController::hintAgainDelay(Game& game) {
  if (!game.globals.showTutor) return std::nullopt;
  const auto* walk = game.first<oDrpMainThingsController>();
  if (!walk || !walk->currentCategory) return std::nullopt;
  return walk->currentDelay();
}

// Returns a fresh copy on each call, so build() and categoryChanged() test the index against the
// copy they hold before using it.
std::vector<WearCategory> oDrpMainThingsController::categories() const {
  const oDrpData* data = game().first<oDrpData>();
  return data ? data->levelCategories.everyone : std::vector<WearCategory>{};
}

// --- lifecycle -----------------------------------------------------------------------------------

void oDrpMainThingsController::onCreate() {
  currentCategoryIndex = 0;
  currentCategory.reset();
  completeCategoriesNumber = 0;
  currentTaskBarCategory.reset();
  previousTaskBarCategory.reset();
  revardThingsOpen.clear();
  // Each category name gets an empty list, so a lookup by name finds an entry even where nothing
  // was unlocked.
  for (WearCategory c : kWearCategories) revardThingsOpen[scDrpGirlGetCategoryName(c)] = {};
  // currentCategory stays empty until this alarm fires; zoomStep() and currentDelay() allow for
  // that.
  alarm[kBuildAlarm] = 1;
}

void oDrpMainThingsController::onAlarm(int index) {
  switch (index) {
    case kBuildAlarm: build(); break;
    case kZoomAlarm: zoomStep(); break;
    case kColourHintAlarm: colourHint(); break;
    case kArrowHintAlarm: arrowHint(); break;
    default: break;
  }
}

void oDrpMainThingsController::onUserEvent(int n) {
  if (n == kCategoryChangedEvent) categoryChanged();
  else if (n == kArrowStateEvent) arrowState();
}

// --- build ---------------------------------------------------------------------------------------

void oDrpMainThingsController::build() {
  Game& game = this->game();
  const Globals& gl = g();
  const engine::RoomDef& room = game.roomDef(game.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;

  // Order matters: both bars must exist before the girl is scaled, since her size comes from their
  // borders, and the arrows before arrowState(), which looks them up.
  game.create<oDrpMainBackground>(cx, cy, kBackgroundDepth);
  game.create<oDrpLevelTagsBar>(gl.view_x + kTagColumnInset, gl.view_y, kTagColumnDepth);
  auto& taskBar = game.create<oDrpMainTaskBarNew>(cx, gl.view_y + kTaskBarY, kTaskBarDepth);
  game.create<oDrpMainPrevTask>(gl.view_x + kArrowInset, gl.view_y, kArrowDepth);
  game.create<oDrpMainNextTask>(gl.view_x + gl.display_w - kArrowInset, gl.view_y, kArrowDepth);
  game.create<oDrpMainColorBar>(cx, gl.view_y + gl.display_h, kColourBarDepth);
  auto& thingBar = game.create<oDrpMainThingBar>(cx, gl.view_y + gl.display_h, kThingBarDepth);
  thingBar.fnShow();

  if (oDrpGirl* girl = game.first<oDrpGirl>()) {
    girl->playAnimation("idle2");
    girl->setDepth(kGirlDepth);
    // With the category bar ending at 120 and the things bar starting at 900, the room is 900 -
    // 100 - 120 = 680, a scale of 0.68. A things bar at 500 gives 0.28, raised to 0.48.
    // oDrpMainController::bannerLayout() repeats this formula with its own bounds, so the two must
    // change together.
    const float s = std::clamp(
        (thingBar.topBorder - 100 - taskBar.bottomBorder) / 1000.0f, kMinGirlScale, kMaxGirlScale);
    girl->image_xscale = girl->image_yscale = s;
    // fullGirlScale and startY are what zoomStep() returns her to when the player walks back to
    // the clothes.
    if (auto* screen = game.first<oDrpMainController>()) screen->fullGirlScale = s;
    girl->x = cx;
    girl->y = cy - kGirlAboveCentre + girl->fnGetOffsetY();
    girl->startY = girl->y;
  }

  const std::vector<WearCategory> list = categories();
  if (currentCategoryIndex >= 0 && currentCategoryIndex < static_cast<int>(list.size()))
    currentCategory = list[static_cast<std::size_t>(currentCategoryIndex)];
  currentTaskBarCategory =
      currentCategory ? fnGetTaskCategory(static_cast<int>(*currentCategory)) : std::nullopt;
  // The opening group counts as already reached. Left empty, this would make the first step to a
  // new category inside the same group pass for an arrival in a new group and hide the bars.
  previousTaskBarCategory = currentTaskBarCategory;
  arrowState();
}

// --- the walk ------------------------------------------------------------------------------------

void oDrpMainThingsController::categoryChanged() {
  Game& game = this->game();
  const Globals& gl = g();
  const std::vector<WearCategory> list = categories();
  // An index outside the list leaves the former category, bars and hints as they were.
  if (currentCategoryIndex < 0 || currentCategoryIndex >= static_cast<int>(list.size())) return;

  currentCategory = list[static_cast<std::size_t>(currentCategoryIndex)];
  currentTaskBarCategory = fnGetTaskCategory(static_cast<int>(*currentCategory));
  const float viewBottom = gl.view_y + gl.display_h;

  // Both tests are needed. Say makeup starts at position 5: reaching it with
  // completeCategoriesNumber at 5 is a first arrival and records makeup. Walking back to 4 changes
  // the group, but 4 is not 5, so the other branch runs; returning to 5 finds makeup already
  // recorded and runs it too.
  if (currentTaskBarCategory != previousTaskBarCategory &&
      currentCategoryIndex == completeCategoriesNumber) {
    // The first arrival in a new group: the bars go, the girl reacts, then the zoom.
    game.forEach<oDrpMainColorBar>([&](oDrpMainColorBar& bar) { bar.fnHide(viewBottom); });
    game.forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnHide(); });
    if (oDrpGirl* girl = game.first<oDrpGirl>()) {
      girl->image_speed = 1;
      engine::Random& random = game.random();
      // The group being left picks the reaction, so previousTaskBarCategory may change only after
      // this. One k serves both names, which pairs the sound with the animation.
      if (previousTaskBarCategory == TaskGroup::makeup) {
        const std::string k = std::to_string(random.irandomRange(1, 4));
        girl->playAnimation("emotion_" + k);
        snd(game, "mk_doll_4_emotion_" + k);
      } else {
        const std::string k = std::to_string(random.irandomRange(1, 8));
        girl->playAnimation("animation" + k);
        snd(game, "mk_doll_6_animation" + k);
      }
    }
    previousTaskBarCategory = currentTaskBarCategory;
    // Clothes has no event here; step 1 is reported by oDrpMainController::onCreate().
    if (currentTaskBarCategory == TaskGroup::makeup) sendVisitEvent(game, "6_step_2+enter");
    else if (currentTaskBarCategory == TaskGroup::accessories) sendVisitEvent(game, "8_step_3+enter");
  } else {
    // The things bar refills where it stands and the zoom follows.
    game.forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnShow(); });
    game.forEach<oDrpMainColorBar>([&](oDrpMainColorBar& bar) { bar.fnHide(viewBottom); });
    // Set even when the group is unchanged: with the girl already at her target scale, zoomStep()
    // just puts the exact values in place and ends.
    alarm[kZoomAlarm] = 1;
  }

  // Old hints go first; after fnShowHelp() below, this call would remove the new hint as well.
  fnHideHelp();
  game.forEach<oDrpMainTaskBarNew>(
      [](oDrpMainTaskBarNew& bar) { bar.alarm[oDrpMainTaskBarNew::kMarkAlarm] = 1; });
  if (gl.showTutor) {
    const int delay = currentDelay();
    game.forEach<oDrpMainThingBar>([delay](oDrpMainThingBar& bar) { bar.fnShowHelp(delay); });
  }
}

void oDrpMainThingsController::arrowState() {
  Game& game = this->game();
  const int n = static_cast<int>(categories().size());
  oDrpMainNextTask* next = game.first<oDrpMainNextTask>();
  oDrpMainPrevTask* prev = game.first<oDrpMainPrevTask>();
  if (next) {
    // With 5 categories and completeCategoriesNumber at 2, the arrow shows at positions 0 and 1
    // and is gone at 2, where nothing is chosen yet.
    const bool on = currentCategoryIndex + 1 < n && currentCategoryIndex < completeCategoriesNumber;
    next->visible = on;
    next->clickable = on;
  }
  if (prev) {
    const bool on = currentCategoryIndex > 0;
    prev->visible = on;
    prev->clickable = on;
  }
  // The last category, with a thing chosen in every one: the next arrow leads to photo mode.
  if (completeCategoriesNumber == n && currentCategoryIndex + 1 >= completeCategoriesNumber) {
    if (next) {
      next->visible = true;
      next->clickable = true;
      next->goToPhoto = true;
    }
    fnHideHelp();
  }
}

// --- the zoom ------------------------------------------------------------------------------------

void oDrpMainThingsController::zoomStep() {
  Game& game = this->game();
  oDrpGirl* girl = game.first<oDrpGirl>();
  // Returning here leaves the alarm unset, so the zoom stops until something sets it again.
  if (!girl || !currentCategory) return;
  const std::optional<TaskGroup> group = fnGetTaskCategory(static_cast<int>(*currentCategory));
  if (!group) return;

  // The targets of the group.
  const Globals& gl = g();
  const engine::RoomDef& room = game.roomDef(game.room());
  const float roomMiddle = room.height / 2.0f, viewMiddle = gl.view_y + gl.display_h / 2;
  ZoomTarget t{};
  switch (*group) {
    case TaskGroup::clothes: {
      // Without the values stored by build(), the girl's present scale and height become the
      // target, so she stays as she is.
      const oDrpMainController* screen = game.first<oDrpMainController>();
      t = {1.37f, roomMiddle,
           screen && screen->fullGirlScale ? *screen->fullGirlScale : girl->image_xscale,
           girl->startY ? *girl->startY : girl->y};
      break;
    }
    case TaskGroup::makeup: t = {2.74f, roomMiddle + 530, 1.4f, viewMiddle + 260 + 929}; break;
    case TaskGroup::accessories: t = {2.192f, roomMiddle + 255, 0.9f, viewMiddle + 240 + 370}; break;
  }

  auto eachBackground = [&](auto&& fn) {
    game.forEach<obj_bg>([&](obj_bg& bg) { fn(static_cast<engine::Instance&>(bg)); });
    game.forEach<oDrpMainBackground>(
        [&](oDrpMainBackground& bg) { fn(static_cast<engine::Instance&>(bg)); });
  };

  // The girl's scale sets the pace, 0.06 a frame; every other quantity covers its own
  // distance to its target over the frames left, so each moves only toward its target and all
  // arrive together.
  const float scaleLeft = t.girlScale - girl->image_xscale;
  if (std::fabs(scaleLeft) > kZoomScaleStep) {
    // From 0.6 to 1.4 the distance is 0.8, and 0.8 / 0.06 = 13.3 gives 13 frames. The first step
    // covers 1/13 of every other distance, the next 1/12, the thirteenth all that is left; one
    // more call sets the last 0.02 of scale. The test above keeps framesLeft at 1 or more, so
    // nothing is divided by zero.
    const float framesLeft = std::floor(std::fabs(scaleLeft) / kZoomScaleStep);
    const float step = scaleLeft > 0 ? kZoomScaleStep : -kZoomScaleStep;
    girl->image_xscale += step;
    girl->image_yscale += step;
    girl->y += (t.girlY - girl->y) / framesLeft;
    eachBackground([&](engine::Instance& bg) {
      const float s = bg.image_xscale + (t.backgroundScale - bg.image_xscale) / framesLeft;
      bg.image_xscale = bg.image_yscale = s;
      bg.y += (t.backgroundY - bg.y) / framesLeft;
    });
    const engine::SoundId closer = soundAsset(game, "g1_closer1");
    // Started again only once it has ended, so a long zoom does not pile up copies of the sound.
    if (!game.audio().isSoundPlaying(closer)) snd(game, "g1_closer1");
    // While this alarm is pending, oDrpMainController::bannerLayout() puts off its work, so a
    // banner cannot change the clothes target halfway through a zoom.
    alarm[kZoomAlarm] = 1;
  } else {
    // Setting the targets themselves removes the remainder smaller than a step, along with any
    // rounding error of the steps before.
    girl->image_xscale = girl->image_yscale = t.girlScale;
    girl->y = t.girlY;
    eachBackground([&](engine::Instance& bg) {
      bg.image_xscale = bg.image_yscale = t.backgroundScale;
      bg.y = t.backgroundY;
    });
  }
}

// --- hints ---------------------------------------------------------------------------------------

void oDrpMainThingsController::fnHideHelp() {
  // Both alarms must stop, since either one firing would start the cycle of hints again.
  alarm[kColourHintAlarm] = -1;
  alarm[kArrowHintAlarm] = -1;
  game().forEach<oDrpMainColorBar>([](oDrpMainColorBar& bar) { bar.fnHideHelp(); });
  game().forEach<oDrpMainThingBar>([](oDrpMainThingBar& bar) { bar.fnHideHelp(); });
}

void oDrpMainThingsController::colourHint() {
  fnHideHelp();
  if (g().showTutor)
    game().forEach<oDrpMainColorBar>([](oDrpMainColorBar& bar) { bar.fnShowHelp(5); });
  // Set after fnHideHelp(), which clears it. It runs with hints off too, so the cycle goes on and
  // shows hints again once showTutor is on.
  alarm[kArrowHintAlarm] = currentDelay();
}

void oDrpMainThingsController::arrowHint() {
  Game& game = this->game();
  fnHideHelp();
  if (g().showTutor)
    scShowHelpInstance(game, engine::objectType<oDrpMainNextTask>(), -1, 0, 0, 1, true,
                       std::nullopt, kArrowHintRepeat);
  const oDrpMainColorBar* colours = game.first<oDrpMainColorBar>();
  // With the colour bar on screen the two hints take turns; otherwise the arrow hint alone comes
  // round again.
  if (colours && colours->onScreen) alarm[kColourHintAlarm] = currentDelay();
  else alarm[kArrowHintAlarm] = currentDelay();
}
