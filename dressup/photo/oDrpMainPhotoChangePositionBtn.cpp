/*
 * Gives the girl another pose from the shared bag on a tap. Every check comes before the draw,
 * because a draw takes the pose out of the bag for good.
 */
#include "dressup/photo/oDrpMainPhotoChangePositionBtn.hpp"

#include <string_view>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/photo/drpPhotoPose.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/screen/visit_event.hpp"
#include "frame/sprites/loadSprite.hpp"

namespace {

// "to_photo_pose_1".."to_photo_pose_8" or "from_photo_pose_1".."from_photo_pose_8".
bool isPoseTransition(std::string_view a) {
  for (std::string_view prefix :
       {std::string_view("to_photo_pose_"), std::string_view("from_photo_pose_")}) {
    // Exactly one character may follow the prefix: "to_photo_pose_3" is 14 + 1 long and passes,
    // "to_photo_pose_12" fails. An empty name fails on length, before back() is reached.
    if (a.size() == prefix.size() + 1 && a.substr(0, prefix.size()) == prefix)
      return a.back() >= '1' && a.back() <= '8';
  }
  return false;
}

}  // namespace

void oDrpMainPhotoChangePositionBtn::onCreate() {
  oButtonParrent::onCreate();
  sprite_index = loadSprite(game(), "sprites/miniGames/dressup/main/photo/changePose.png",
                            "spMgDrpMainChangePose");
  image_xscale = image_yscale = 0.7f;
}

void oDrpMainPhotoChangePositionBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& game = this->game();
  oDrpMainPhotoController* photo = game.first<oDrpMainPhotoController>();
  if (!photo || photo->nextBtnPressed) return;
  oDrpGirl* girl = game.first<oDrpGirl>();
  if (!girl) return;
  // No pose while she moves between poses, and no report either.
  if (isPoseTransition(girl->animationName())) return;
  girl->fnChangePose(drawPhotoPose(game));
  // The photo button reads this flag: while it is false, taking the photo draws a pose itself.
  photo->poseChanged = true;
  sendVisitEvent(game, "11_pose_change");
}
