/*
 * A tap arrives as the button's action event and locks the arrow, then either moves the walk's
 * index and fires its category event or starts the fade into photo mode. The lock, clickable, is
 * lifted through the walk's arrow-state event: at once on a plain tap, or when the star burst
 * ends. onStep() passes the lock to the parent button and runs the stars.
 */
#include "dressup/taskbar/oDrpMainNextTask.hpp"

#include <string>

#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "dressup/taskbar/arrow_height.hpp"
#include "dressup/taskbar/oDrpMainTaskBarNew.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeletal_look.hpp"

namespace {
constexpr const char* kStarsAnimation = "animation";
}  // namespace

void oDrpMainNextTask::onCreate() {
  oButtonParrent::onCreate();
  clickable = true;
  goToPhoto = false;
  nextCategoryFirstTime = true;
  toPhotoEvent = 0;
  drawStars = false;
  Game& game = this->game();
  spArrow = loadSprite(game, "sprites/miniGames/dressup/main/arrowNext.png", "spMainArrowNext");
  sprite_index = spArrow;
  stars_ = loadSkeletonLook(game, "sprites/miniGames/dressup/main/stars_knopki.json",
                            "spMainArrowNextStars", &spStars);
  if (stars_) {
    stars_->play(kStarsAnimation);
    stars_->setFrame(0);  // stopped at its first frame until used
    stars_->setEndHandler([this](std::string_view) { starsEnded_ = true; });
  }
}

std::string_view oDrpMainNextTask::starsAnimation() const {
  return stars_ ? stars_->animation() : std::string_view();
}

void oDrpMainNextTask::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index != 0) return;
  if (auto height = arrowHeight(game())) y = *height;
}

void oDrpMainNextTask::onStep() {
  // Copied before the parent's step, so the parent works with the current lock.
  mt_enable = clickable;
  oButtonParrent::onStep();
  if (stars_) {
    // The end handler only raises this flag. starsEnded() rewinds the same skeleton, so it waits
    // until update() has returned.
    starsEnded_ = false;
    stars_->update(1);
    if (starsEnded_) starsEnded();
  }
}

void oDrpMainNextTask::onUserEvent(int n) {
  if (n == kActionEvent) action();
}

void oDrpMainNextTask::action() {
  Game& game = this->game();
  if (game.exists<oDrpMainPhotoController>() || !clickable) return;
  oDrpMainThingsController* walk = game.first<oDrpMainThingsController>();
  if (!walk) return;
  clickable = false;
  // goToPhoto stays set after walking back, hence the second test: with 5 categories complete,
  // position 4 gives 5 >= 5 and photo mode, while position 2 gives 3 >= 5, false, and a normal
  // move.
  if (goToPhoto && walk->currentCategoryIndex + 1 >= walk->completeCategoriesNumber) {
    if (auto* screen = game.first<oDrpMainController>()) screen->event_user(1);
    toPhotoEvent = 1;
  } else {
    walk->currentCategoryIndex += 1;
    walk->event_user(oDrpMainThingsController::kCategoryChangedEvent);
    game.forEach<oDrpMainTaskBarNew>(
        [](oDrpMainTaskBarNew& bar) { bar.alarm[oDrpMainTaskBarNew::kRecentreAlarm] = 1; });
    toPhotoEvent = 0;
  }
  if (nextCategoryFirstTime) {
    snd(game, "fx_free_click_cat");
    nextCategoryFirstTime = false;
    drawStars = stars_ && stars_->play(kStarsAnimation);
    if (drawStars) {
      stars_->setSpeed(1);
    } else {
      // Stars that could not be loaded never end: the arrow is usable again at once.
      walk->event_user(oDrpMainThingsController::kArrowStateEvent);
    }
  } else {
    walk->event_user(oDrpMainThingsController::kArrowStateEvent);
  }
  // Starting the fade does not stop these alarms, so a hint could otherwise come up while the
  // stars play.
  walk->alarm[oDrpMainThingsController::kColourHintAlarm] = -1;
  walk->alarm[oDrpMainThingsController::kArrowHintAlarm] = -1;
  // Moving from position 2 to 3 reports 3; leaving position 4 for photo mode keeps the index at 4
  // and adds 1, reporting 5.
  sendVisitEvent(game, "5_tap_next_" + std::to_string(walk->currentCategoryIndex + toPhotoEvent));
}

void oDrpMainNextTask::starsEnded() {
  stars_->setFrame(0);
  drawStars = false;
  Game& game = this->game();
  // At the last category the arrow-state event would make the arrow visible and clickable again
  // during photo mode.
  if (game.exists<oDrpMainPhotoController>()) return;
  if (auto* walk = game.first<oDrpMainThingsController>())
    walk->event_user(oDrpMainThingsController::kArrowStateEvent);
}

void oDrpMainNextTask::onDraw() {
  engine::Graphics& gfx = game().graphics();
  gfx.drawSprite(spArrow, 0, x, y, image_xscale, image_yscale, 0, engine::c_white, image_alpha);
  if (drawStars && stars_) drawSkeletonAt(game(), *stars_, *this);
}
