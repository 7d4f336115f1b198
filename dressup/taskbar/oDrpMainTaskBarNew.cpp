/*
 * Lays out one icon per level category in a row and keeps the row in step with the walk.
 * onCreate() sets the borders; alarms then build the icons and the scroller, mark the walk's
 * current icon and slide the row until that icon is centred. Icons are found by type, not by bar,
 * so the code relies on a single bar being on the screen.
 */
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"

#include <cmath>
#include <vector>

#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainTaskNew.hpp"
#include "dressup/taskbar/oDrpMainTaskScroll.hpp"

namespace {
// Icons stand this far right of the left edge before the first step, and halfway down the bar.
constexpr float kFirstIconInset = 80;
}  // namespace

void oDrpMainTaskBarNew::onCreate() {
  const Globals& gl = g();
  // Set here, ahead of the build alarm, because the walk controller reads bottomBorder right after
  // creating the bar.
  leftBorder = gl.view_x + 145;
  rightBorder = gl.view_x + gl.display_w - 105;
  topBorder = gl.view_y;
  bottomBorder = gl.view_y + kHeight;
  distanceBetwenElements = 80;
  alarm[kBuildAlarm] = 1;
}

void oDrpMainTaskBarNew::onAlarm(int index) {
  switch (index) {
    case kBuildAlarm: build(); break;
    case kMarkAlarm: markActive(); break;
    case kRecentreAlarm: recentre(); break;
    default: break;
  }
}

void oDrpMainTaskBarNew::build() {
  Game& game = this->game();
  const oDrpData* data = game.first<oDrpData>();
  const std::vector<WearCategory> list =
      data ? data->levelCategories.everyone : std::vector<WearCategory>{};
  const float iconY = topBorder + kHeight / 2;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int n = static_cast<int>(i);
    // With leftBorder at 145 the icons stand at 225, 305, 385 and so on. At bar depth -60 they
    // take -65, -66 and onwards; with 6 icons the scroller gets -71.
    auto& icon = game.create<oDrpMainTaskNew>(
        leftBorder + kFirstIconInset + distanceBetwenElements * static_cast<float>(n), iconY,
        depth() - 5 - n);
    icon.currentTask = list[i];
    icon.index = n;
    icon.bar = id();
  }
  alarm[kMarkAlarm] = 1;
  // In front of every icon.
  auto& scroll = game.create<oDrpMainTaskScroll>(leftBorder, topBorder,
                                                 depth() - 5 - static_cast<int>(list.size()));
  scroll.setArea(rightBorder - leftBorder, bottomBorder - topBorder);
  scroller = scroll.id();
}

void oDrpMainTaskBarNew::markActive() {
  const oDrpMainThingsController* walk = game().first<oDrpMainThingsController>();
  // With no walk controller the first icon is marked.
  const int current = walk ? walk->currentCategoryIndex : 0;
  game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& icon) {
    icon.isActive = icon.index == current;
    icon.image_xscale = icon.image_yscale = icon.isActive ? kActiveScale : kIdleScale;
  });
}

void oDrpMainTaskBarNew::recentre() {
  const oDrpMainThingsController* walk = game().first<oDrpMainThingsController>();
  oDrpMainTaskNew* active = nullptr;
  game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& icon) {
    if (!active && walk && icon.index == walk->currentCategoryIndex) active = &icon;
  });
  if (!active) return;
  // The move comes before the test: a centred strip moves at most one step.
  const float side = active->x < x ? 1.0f : active->x > x ? -1.0f : 0.0f;
  // The whole row moves, so the spacing holds; the alarm repeats the step until the active icon is
  // within kCentred of the bar's x.
  game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& icon) { icon.x += side * kRecentreStep; });
  if (std::fabs(active->x - x) > kCentred) alarm[kRecentreAlarm] = 1;
}

void oDrpMainTaskBarNew::placeTop(float top) {
  topBorder = top;
  bottomBorder = top + kHeight;
  // Only y changes, so the row keeps its sideways position. Before the build alarm there are no
  // icons to move, and build() then starts from the new topBorder.
  game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& icon) { icon.y = topBorder + kHeight / 2; });
  if (auto* scroll = game().get<oDrpMainTaskScroll>(scroller)) scroll->y = topBorder;
}

void oDrpMainTaskBarNew::onDestroy() {
  std::vector<oDrpMainTaskNew*> icons;
  // Collected first, so that no icon is destroyed while forEach is still going through them.
  game().forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew& icon) { icons.push_back(&icon); });
  for (oDrpMainTaskNew* icon : icons) icon->destroy();
}
