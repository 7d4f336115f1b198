/*
 * Sets up, updates and draws one icon of the category strip. Setup waits for alarm 0, because it
 * reads the index and category given to the icon and counts the icons existing at that moment.
 * From then on each step reads progress from oDrpMainThingsController, and a tap writes the new
 * index back there before raising its events, so their handlers find the new category. Drawing and
 * touch both look up the bar by id and give nothing without it.
 */
#include "dressup/taskbar/oDrpMainTaskNew.hpp"

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "engine/gfx/effects.hpp"
#include "frame/sprites/loadSprite.hpp"

namespace {
constexpr const char* kFolder = "sprites/miniGames/dressup/main/tasksBar/";
constexpr float kLineHalfHeight = 7;
constexpr float kBadgeOffset = 30;
}  // namespace

void oDrpMainTaskNew::onAlarm(int n) {
  oButtonParrent::onAlarm(n);
  if (n == 0) setUp();
}

void oDrpMainTaskNew::setUp() {
  Game& game = this->game();
  int icons = 0;
  game.forEach<oDrpMainTaskNew>([&](oDrpMainTaskNew&) { ++icons; });
  // All icons must exist by now: with 5 of them, index 4 is the last and gets no line.
  showLine = index != icons - 1;
  categoryName = scDrpGirlGetCategoryName(currentTask);
  spCategory = loadSprite(game, std::string(kFolder) + categoryName + ".png", "spMainTask" + categoryName);
  spComplete = loadSprite(game, std::string(kFolder) + "complete.png", "spMgDrpMainTasksBarComplete");
  spNotComplete =
      loadSprite(game, std::string(kFolder) + "notComplete.png", "spMgDrpMainTasksBarNotComplete");
  sprite_index = spCategory;
}

void oDrpMainTaskNew::onStep() {
  oButtonParrent::onStep();
  const oDrpMainThingsController* walk = game().first<oDrpMainThingsController>();
  // With completeCategoriesNumber at 2, icons 0 and 1 become done, while icon 2 can be tapped but
  // keeps its other badge.
  if (walk && index < walk->completeCategoriesNumber) isComplete = true;
}

void oDrpMainTaskNew::onUserEvent(int n) {
  if (n == kTapEvent) tap();
}

void oDrpMainTaskNew::tap() {
  oDrpMainThingsController* walk = game().first<oDrpMainThingsController>();
  if (!walk) return;
  // Only a reached category (done, or the first not done yet) that is not the current one.
  if (!(isComplete || index == walk->completeCategoriesNumber)) return;
  if (index == walk->currentCategoryIndex) return;
  walk->currentCategoryIndex = index;
  walk->event_user(oDrpMainThingsController::kCategoryChangedEvent);
  walk->event_user(oDrpMainThingsController::kArrowStateEvent);
}

bool oDrpMainTaskNew::pointOver(float px, float py) const {
  const auto* owner = game().get<oDrpMainTaskBarNew>(bar);
  // The left and top edges belong to the bar, the right and bottom ones do not.
  if (!owner || px < owner->leftBorder || px >= owner->rightBorder || py < owner->topBorder ||
      py >= owner->bottomBorder)
    return false;
  return oButtonParrent::pointOver(px, py);
}

void oDrpMainTaskNew::onDraw() {
  const auto* owner = game().get<oDrpMainTaskBarNew>(bar);
  if (!owner) return;
  engine::Graphics& gfx = game().graphics();
  gfx.setEffect(engine::shd_rectCutOutSmooth{
      {owner->leftBorder, owner->topBorder, owner->rightBorder, owner->bottomBorder},
      oDrpMainTaskBarNew::kSoftEdge});
  // Drawn first, so that the picture covers the line's start at the icon's centre.
  if (showLine)
    gfx.drawRect(x, y - kLineHalfHeight, x + owner->distanceBetwenElements, y + kLineHalfHeight,
                 engine::c_white, 1);
  gfx.drawSprite(spCategory, 0, x, y, image_xscale, image_yscale, 0, engine::c_white, image_alpha);
  // The offset shrinks with the icon: 22.5 at scale 0.75, 16.5 at 0.55.
  gfx.drawSprite(isComplete ? spComplete : spNotComplete, 0, x + kBadgeOffset * image_xscale,
                 y + kBadgeOffset * image_yscale, image_xscale, image_yscale, 0, engine::c_white,
                 image_alpha);
  gfx.resetEffect();
}
