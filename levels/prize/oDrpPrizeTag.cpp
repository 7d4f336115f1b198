/*
 * Shows one matched style tag popping in on the prize screen and sends its likes on to the bar and
 * the heart. load reads the tag's count and pictures one frame after creation, or earlier if
 * fnRunHeartsAnimation is called first. That call splits the likes at the target, books them with
 * the controller at once and notes the frames at which the pop, the hearts and the surplus are
 * due. onStep carries these out, then plays the sparks once when the pop has settled.
 */
#include "levels/prize/oDrpPrizeTag.hpp"

#include <algorithm>

#include "dressup/level/oDrpData.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeletal_look.hpp"
#include "levels/prize/fly_likes.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"

namespace {
constexpr int kLoadAlarm = 0;
constexpr float kHiddenScale = 0.01f;
constexpr float kPopStep = 0.1f;
constexpr float kPopTop = 0.6f;
constexpr float kRestScale = 0.5f;
constexpr int kHeartsDelay = 20;
}  // namespace

void oDrpPrizeTag::onCreate() {
  visible = false;
  image_xscale = image_yscale = kHiddenScale;
  // Loading waits a frame because tagName, which picks the count and the picture, is not yet known
  // here.
  alarm[kLoadAlarm] = 1;
}

void oDrpPrizeTag::load() {
  if (loaded_) return;
  loaded_ = true;
  Game& game = this->game();
  if (const oDrpData* data = game.first<oDrpData>()) {
    auto it = data->tagsNumber.find(tagName);
    tagNumber = it == data->tagsNumber.end() ? 0 : it->second;
  }
  spTag = loadSprite(game, "sprites/tags/" + tagName + "/" + g().current_mod + ".png",
                     "spTag" + tagName);
  if (const engine::SpriteInfo* info = game.sprites().info(spTag))
    tagWidth = static_cast<float>(info->width);
  const std::string count = std::to_string(tagNumber);
  spCount = loadSprite(game, "sprites/tags/x_" + count + ".png", "spTag" + count);
  sparks_ = loadSkeletonLook(game, "sprites/tags/tag_sparks.json", "spTagSparks", &spSparks);
  if (sparks_) {
    sparks_->setEndHandler([this](std::string_view) { sparksEnded_ = true; });
    sparks_->play("animation");
    sparks_->setTime(0);  // paused on its first frame until the tag has popped in
  }
}

void oDrpPrizeTag::fnRunHeartsAnimation(int delay) {
  load();  // asked for before its first frame: its count is read now
  const int likes = tagNumber * g().likesPerTag;
  likesToPrize = likes;
  likesToSuperprize = 0;
  if (oDrpPrizeController* c = game().first<oDrpPrizeController>()) {
    // Only the room left below the target goes to the bar. With a target of 30, currentLikes at 26
    // and 6 likes here, 4 fly and 2 become super likes.
    likesToPrize = std::clamp(likes, 0, std::max(0, c->likesForPrize - c->currentLikes));
    likesToSuperprize = likes - likesToPrize;
    // Booked now, not when the hearts land, so the next tag started in the same frame sees the
    // room already taken.
    c->currentLikes += likesToPrize;
    c->currentSuperLikes += likesToSuperprize;
  }
  const std::uint64_t now = game().frameCount();
  const int wait = std::max(1, delay);
  popAt_ = now + wait;
  heartsAt_ = likesToPrize > 0 ? now + wait + kHeartsDelay : 0;
  // Waits 2 frames per like sent to the bar. Started at frame 100 with a delay of 10 and 4 such
  // likes, the tag pops at 110, its hearts leave at 130 and the surplus counts at 138. A time of 0
  // means nothing is due.
  superAt_ = likesToSuperprize > 0 ? now + wait + kHeartsDelay + 2 * likesToPrize : 0;
}

void oDrpPrizeTag::onAlarm(int index) {
  if (index == kLoadAlarm) load();
}

void oDrpPrizeTag::onStep() {
  Game& game = this->game();
  const std::uint64_t now = game.frameCount();
  if (popAt_ && now >= popAt_) {
    popAt_ = 0;
    visible = true;
    popPhase_ = PopPhase::Growing;
  }
  if (heartsAt_ && now >= heartsAt_) {
    heartsAt_ = 0;
    // Each heart that lands counts on the bar and on the heart's number.
    flyLikesToBar(game, x, y, likesToPrize, [&game](int value) {
      // Bar and heart are looked up at each landing, as either may be gone by then.
      if (auto* bar = game.first<oDrpPrizeLikesBar>()) bar->fnAddLike(value);
      if (auto* heart = game.first<oDrpPrizeLikesHeart>()) heart->likesNumberDraw += value;
    });
  }
  if (superAt_ && now >= superAt_) {
    superAt_ = 0;
    // The surplus does not fly; the heart's number jumps by it in one go.
    if (auto* heart = game.first<oDrpPrizeLikesHeart>()) heart->likesNumberDraw += likesToSuperprize;
  }
  if (popPhase_ == PopPhase::Growing) {
    // The scale runs 0.01, 0.11 and so on to 0.61, falls back through 0.51 to 0.41, and is then
    // set to exactly 0.5, nine steps in all.
    if (image_xscale < kPopTop) {
      image_xscale += kPopStep;
    } else {
      popPhase_ = PopPhase::Shrinking;
      image_xscale -= kPopStep;
    }
  } else if (popPhase_ == PopPhase::Shrinking) {
    if (image_xscale > kRestScale + 1e-4f) {
      image_xscale -= kPopStep;
    } else {
      image_xscale = kRestScale;
      popPhase_ = PopPhase::Done;
      if (sparks_) sparks_->play("animation");
    }
  }
  image_yscale = image_xscale;
  if (sparks_ && popPhase_ == PopPhase::Done && !sparks_->held()) {
    // Cleared before update, since the end handler raises it from there.
    sparksEnded_ = false;
    sparks_->update(1);
    // Played once: it stops on its last frame.
    if (sparksEnded_) sparks_->setTime(sparks_->duration() - 1.0f / engine::kRoomSpeed);
  }
}

void oDrpPrizeTag::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const float sc = image_xscale;
  // Offsets shrink and grow with the scale, so the picture and its count stay together during the
  // pop.
  gfx.drawSprite(spTag, 0, x - 70 * sc, y, sc, sc);
  gfx.drawSprite(spCount, 0, x - 35 * sc + tagWidth / 2 * sc, y, 1.1f * sc, 1.1f * sc);
  if (sparks_) {
    engine::SkeletonDrawParams p;
    p.x = x + 80;
    p.y = y;
    sparks_->draw(gfx, p);
  }
}
