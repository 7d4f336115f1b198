/*
 * Counts how many of the things worn carry one style tag and pulses when that number rises.
 * fnUpdate recounts from the level object's checkedTags and compares the result with the count
 * stored there; a rise starts a chain of one-frame alarms in which grow re-arms itself up to the
 * top scale, top swaps the number picture and starts the sparks, and shrink returns to rest.
 * `change` stays true for the whole chain, and meanwhile fnUpdate leaves the number picture to it.
 */
#include "dressup/leveltags/oDrpLevelTag.hpp"

#include <algorithm>

#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeletal_look.hpp"

std::string tagPicturePath(std::string_view tagName, std::string_view language) {
  return "sprites/tags/" + std::string(tagName) + "/" + std::string(language) + ".png";
}

std::string tagPictureCacheName(std::string_view tagName) {
  return "spTag" + std::string(tagName);
}

std::string tagCountPicturePath(int count) {
  return "sprites/tags/x_" + std::to_string(count) + ".png";
}

void oDrpLevelTag::onCreate() {
  fnReset();
  scaleOnChange = 1;
  change = false;
  sparks_ = loadSkeletonLook(game(), kTagSparksFile, "spTagSparks", &sparksSprite_);
  if (sparks_) {
    sparks_->play("animation");
    sparks_->setTime(0);  // paused until the first rise
  }
  // The picture path needs tagName, which is set after creation, so loading waits a frame.
  alarm[0] = 1;
}

void oDrpLevelTag::fnReset() {
  tagsNumber.clear();
  for (const auto& [number, name] : g().dressupTags) tagsNumber[name] = 0;
}

int oDrpLevelTag::count() const {
  const auto it = tagsNumber.find(tagName);
  return it == tagsNumber.end() ? 0 : it->second;
}

void oDrpLevelTag::onAlarm(int index) {
  switch (index) {
    case 0: loadPictures(); break;
    case 1: grow(); break;
    case 2: top(); break;
    case 3: shrink(); break;
    default: break;
  }
}

void oDrpLevelTag::loadPictures() {
  Game& game = this->game();
  spTag = loadSprite(game, tagPicturePath(tagName, g().current_mod), tagPictureCacheName(tagName));
  const engine::SpriteInfo* info = game.sprites().info(spTag);
  spriteTagWidth = info ? static_cast<float>(info->width) : 0;
  for (int n = 0; n <= kMaxShownCount; ++n)
    numberSpritesArray[static_cast<std::size_t>(n)] =
        loadSprite(game, tagCountPicturePath(n), "spTag" + std::to_string(n));
  spNumber = numberSpritesArray[0];
  if (const oDrpMainController* controller = game.first<oDrpMainController>())
    y += controller->bannerOffsetY;
}

void oDrpLevelTag::fnUpdate() {
  fnReset();
  oDrpData* data = game().first<oDrpData>();
  if (!data) return;
  const auto& names = g().dressupTags;
  for (const auto& [category, tags] : data->checkedTags) {
    for (StyleTag tag : tags) {
      // dressupTags is keyed by the tag's number as text; a tag without an entry there is not
      // counted.
      const auto name = names.find(std::to_string(static_cast<int>(tag)));
      if (name != names.end()) ++tagsNumber[name->second];
    }
  }
  const int now = count();
  const auto stored = data->tagsNumber.find(tagName);
  // The old count comes from the level object, so a counter created later in the same visit does
  // not pulse for things already counted.
  if (now > (stored == data->tagsNumber.end() ? 0 : stored->second)) {
    // A rise during the growth needs no branch of its own, because top() reads the count when it
    // is reached.
    if (!change) {
      change = true;
      alarm[1] = 1;
    } else if (alarm[3] > 0) {
      // Shrinking back: the new rise grows it again from where it stands.
      alarm[3] = -1;
      alarm[1] = 1;
    }
  } else if (!change) {
    showCount();
  }
  data->tagsNumber[tagName] = now;
}

void oDrpLevelTag::showCount() {
  // A count of 12 shows the picture for 10; the clamp keeps the index inside the array.
  spNumber = numberSpritesArray[static_cast<std::size_t>(std::clamp(count(), 0, kMaxShownCount))];
}

void oDrpLevelTag::grow() {
  // From 1 the scale goes 1.07, 1.14, 1.21, 1.28; the fifth call finds it past 1.25, sets exactly
  // 1.25 and hands over to top().
  if (scaleOnChange < kTopScale) {
    scaleOnChange += kScaleStep;
    alarm[1] = 1;
  } else {
    scaleOnChange = kTopScale;
    alarm[2] = 1;
  }
  // grow() runs on several frames in a row, so the check keeps the sound from restarting on each
  // of them.
  if (!game().audio().isSoundPlaying(soundAsset(game(), "fx_tegs"))) snd(game(), "fx_tegs");
}

void oDrpLevelTag::top() {
  showCount();
  if (sparks_) sparks_->play("animation");
  alarm[3] = 1;
}

void oDrpLevelTag::shrink() {
  // 1.25 falls to 1.18, 1.11, 1.04 and 0.97; the next call restores exactly 1 and ends the chain.
  if (scaleOnChange > 1) {
    scaleOnChange -= kScaleStep;
    alarm[3] = 1;
    return;
  }
  scaleOnChange = 1;
  change = false;
  showCount();  // a drop during the shrink shows now
}

void oDrpLevelTag::onStep() {
  if (!sparks_ || sparks_->held()) return;
  if (sparks_->time() + 1.0f / engine::kRoomSpeed < sparks_->duration() - 1e-4f)
    sparks_->update(1);
  else
    sparks_->setTime(sparks_->duration() - 1e-4f);  // once: stops on its last frame
}

void oDrpLevelTag::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const float s = scaleOnChange;
  const float tagWidth = spriteTagWidth * defaultScale;
  gfx.drawSprite(spTag, 0, x + tagWidth / 2, y, defaultScale * s, defaultScale * s);
  gfx.drawSprite(spNumber, 0, x + tagWidth * s + 15, y, defaultScale * 0.9f * s,
                 defaultScale * 0.9f * s);
  if (sparks_) {
    engine::SkeletonDrawParams p;
    p.x = x + 80;
    p.y = y;
    p.xscale = p.yscale = s;
    sparks_->draw(gfx, p);
  }
}
