/*
 * Runs the tag strip as a chain of timers and animation ends. Timer 0 turns the current level's
 * tags into pictures, or leaves for the menu when the level's data does not fit. Timer 7 releases
 * the held band, and the step handler, on seeing the opening end, arms the first tag's timer. Each
 * finished tag arms the next, and the last one arms the task controller's fade timer.
 */
#include "levels/task/oDpTaskTags.hpp"

#include <algorithm>
#include <cmath>

#include "dressup/level/oDrpData.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "levels/task/oDrpTaskController.hpp"
#include "levels/task/task_drawing.hpp"

namespace {

constexpr int kFirstTagAlarm = 8;

// Rounds to whole tenths so float error cannot build up: 0.9 + 0.1 lands on exactly 1, which ends
// the fade after ten steps.
float addTenth(float alpha) {
  return std::min(1.0f, std::round((alpha + 0.1f) * 10) / 10);
}

}  // namespace

void oDpTaskTags::onCreate() {
  band_ = loadSkeletonLook(game(), kTaskTagBarFile, "spDressupTaskTagBar");
  if (band_) {
    band_->play("start");
    band_->setTime(0);  // waits on its first frame
  }
  alarm[0] = 3;
}

void oDpTaskTags::onAlarm(int index) {
  if (index == 0) {
    readTags();
  } else if (index == 7) {
    opening_ = true;
    if (band_) band_->hold(false);
    snd(game(), "fx_start_line");
  } else if (index >= kFirstTagAlarm && index < kFirstTagAlarm + kShownTags) {
    fadeInTag(index - kFirstTagAlarm);
  }
}

void oDpTaskTags::readTags() {
  Game& game = this->game();
  const oDrpData* data = game.first<oDrpData>();
  if (!data) {
    alarm[0] = 5;
    return;
  }
  const Globals& gl = g();
  const std::string key = levelKey(gl.levelSeria, gl.levelIndex);
  const auto record = gl.levelsData.find(key);
  // Compares addresses, not contents: the level object must point at the very record stored under
  // the current key.
  if (record == gl.levelsData.end() || data->level != &record->second) {
    backToMenu("no level record at " + key);
    return;
  }
  // Names are gathered first, so a tag without a name leaves tagsNumber and tagsArr untouched.
  std::vector<std::string> names;
  for (StyleTag tag : data->level->tags) {
    const auto name = gl.dressupTags.find(std::to_string(static_cast<int>(tag)));
    if (name == gl.dressupTags.end()) {
      backToMenu("level " + key + " has tag " + std::to_string(static_cast<int>(tag)) +
                 " without a name");
      return;
    }
    names.push_back(name->second);
  }
  tagsNumber = static_cast<int>(names.size());
  tagsArr.clear();
  for (const std::string& name : names)
    tagsArr.push_back(
        loadSprite(game, tagPicturePath(name, gl.current_mod), tagPictureCacheName(name)));
}

void oDpTaskTags::backToMenu(const std::string& why) {
  dlog(game(), "task screen: " + why + "; back to the main menu");
  room_goto_ext(game(), "rm_menu", kEffectCrossFade, true);
}

// Re-arms its own timer every frame. Opacity is 0 only on the first call, so the sound plays once;
// ten calls reach 1 and the eleventh hands on.
void oDpTaskTags::fadeInTag(int k) {
  float& alpha = tagAlpha(k);
  if (alpha < 1) {
    if (alpha == 0) tagSound(k) = snd(game(), "fx_start_tegs");
    alpha = addTenth(alpha);
    alarm[kFirstTagAlarm + k] = 1;
    return;
  }
  // With three tags, k = 2 fails 3 > 3 and goes to the controller; with five, k = 3 passes 5 > 4
  // but stops at the shown limit.
  if (tagsNumber > k + 1 && k + 1 < kShownTags) {
    alarm[kFirstTagAlarm + k + 1] = 1;
  } else if (oDrpTaskController* controller = game().first<oDrpTaskController>()) {
    controller->alarm[oDrpTaskController::kFadeAlarm] = 60;
  }
}

void oDpTaskTags::onStep() {
  if (!band_) return;
  if (!opening_) {
    band_->update(1);  // idle loops; the held first frame stays
    return;
  }
  if (stepOnce(*band_)) {
    opening_ = false;
    band_->play("idle");
    alarm[kFirstTagAlarm] = 10;
  }
}

std::pair<float, float> oDpTaskTags::tagOffset(int k) const {
  switch (k) {
    case 0: return {-115, -30};
    case 1: return {115, -30};
    case 2: return {tagsNumber == 3 ? 0.0f : -115.0f, 30};
    default: return {115, 30};
  }
}

float& oDpTaskTags::tagAlpha(int k) {
  switch (k) {
    case 0: return tag1;
    case 1: return tag2;
    case 2: return tag3;
    default: return tag4;
  }
}

engine::PlayId& oDpTaskTags::tagSound(int k) {
  switch (k) {
    case 0: return tag1Snd;
    case 1: return tag2Snd;
    case 2: return tag3Snd;
    default: return tag4Snd;
  }
}

void oDpTaskTags::onDraw() {
  engine::Graphics& gfx = game().graphics();
  if (band_) {
    engine::SkeletonDrawParams p;
    p.x = x;
    p.y = y;
    band_->draw(gfx, p);
  }
  const int shown = std::min(kShownTags, static_cast<int>(tagsArr.size()));
  for (int k = 0; k < shown; ++k) {
    // A missing picture is skipped without moving the others, since places depend on k and
    // tagsNumber.
    if (!game().sprites().exists(tagsArr[static_cast<std::size_t>(k)])) continue;
    const auto [dx, dy] = tagOffset(k);
    gfx.drawSprite(tagsArr[static_cast<std::size_t>(k)], 0, x + dx, y + dy, 1, 1, 0,
                   engine::c_white, tagAlpha(k));
  }
}
