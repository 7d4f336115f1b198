/*
 * Places a hint hand, shows and hides it on timers and pulses its scale. The show functions
 * destroy the old hint, create a new one and fill in its fields; only then does the setup alarm
 * find the spot and arm the show alarm. From there the show alarm rearms itself, while the hide
 * and pulse alarms end the showing and start the pulse. onStep follows the target and runs the
 * pulse through pulsePhase, and onDraw draws nothing while show is false.
 */
#include "frame/widgets/oHelp.hpp"

#include "frame/assets/asset_manifest.hpp"

#include <cmath>

#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/sound/obj_fsnd.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"

namespace {
constexpr float kScaleEpsilon = 1e-4f;
// Applies a size without losing the sign, so a mirrored -1 grown by 0.02 becomes -1.02.
float withSize(float scale, float size) { return scale < 0 ? -size : size; }
}  // namespace

void oHelp::onCreate() { sprite_index = loadSprite(game(), assets::resourceSpritePath({"spr_help_hand", 1}), "spHelpHand"); }

void oHelp::onAlarm(int index) {
  switch (index) {
    case kSetupAlarm: setup(); break;
    case kShowAlarm: startShowing(); break;
    case kHideAlarm: show = false; break;
    case kPulseAlarm: pulsePhase = 1; break;
    default: break;
  }
}

void oHelp::setup() {
  if (type == kTypeInstance) {
    engine::Instance* target = nullptr;
    const std::size_t n = target_object.count(game());
    if (instanceNumber == -1) {
      // The count is checked first because n - 1 is the highest number asked for, which with no
      // instance would be -1.
      if (n > 0) target = target_object.nth(game(), static_cast<std::size_t>(game().random().irandom(static_cast<int>(n) - 1)));
    } else if (instanceNumber >= 0) {
      target = target_object.nth(game(), static_cast<std::size_t>(instanceNumber));
    }
    if (!target) {
      // Told once; the hint goes on looking every frame.
      if (!missingReported_) dlog(game(), "oHelp: instance not exist ");
      missingReported_ = true;
      alarm[kSetupAlarm] = 1;
      return;
    }
    targetInstance = target->id();
    x = target->x + x_offset;
    y = target->y + y_offset;
    setDepth(target->depth() - 1);
  } else {
    x = x_offset;
    y = y_offset;
    setDepth(-100);
  }
  orient();
  alarm[kShowAlarm] = 1;
}

void oHelp::orient() {
  Game& gm = game();
  // Within 100 units of the bottom or right edge the hand is mirrored: with the view at 0 and 575
  // wide, x above 475 flips it. Only setup calls this, so a target that moves later does not turn
  // the hand.
  image_yscale = y > gm.globals.view_y + gm.globals.display_h - 100 ? -1 : 1;
  image_xscale = x > gm.globals.view_x + gm.globals.display_w - 100 ? -1 : 1;
}

void oHelp::startShowing() {
  // Rearmed before the dialog check, so an open dialog costs one showing and not the whole cycle.
  alarm[kShowAlarm] = repeat_time;
  if (game().exists<oDlgParrent>()) return;
  show = true;
  alarm[kHideAlarm] = show_time_length;
  if (pulsate) alarm[kPulseAlarm] = engine::kRoomSpeed;
  if (phrase_name) say_object = say(game(), *phrase_name);
  snd(game(), "fx_hand_help");
}

void oHelp::onStep() {
  if (type == kTypeInstance) {
    // When the target is gone the hand stays at its last place.
    if (engine::Instance* target = game().find(targetInstance)) {
      x = target->x + x_offset;
      y = target->y + y_offset;
    }
  }
  if (pulsePhase == 1) {
    const float size = std::fabs(image_xscale);
    if (size < scale_max - kScaleEpsilon) {
      image_xscale = withSize(image_xscale, size + scale_per_step);
      image_yscale = withSize(image_yscale, std::fabs(image_yscale) + scale_per_step);
    }
    // Tested after the step, so the tenth step from 1 to 1.2 also snaps the size and turns the
    // phase; the epsilon stops rounding from adding an eleventh.
    if (std::fabs(image_xscale) >= scale_max - kScaleEpsilon) {
      image_xscale = withSize(image_xscale, scale_max);
      image_yscale = withSize(image_yscale, scale_max);
      pulsePhase = 2;
    }
  } else if (pulsePhase == 2) {
    const float size = std::fabs(image_xscale);
    if (size > scale_start + kScaleEpsilon) {
      image_xscale = withSize(image_xscale, size - scale_per_step);
      image_yscale = withSize(image_yscale, std::fabs(image_yscale) - scale_per_step);
    }
    if (std::fabs(image_xscale) <= scale_start + kScaleEpsilon) {
      image_xscale = withSize(image_xscale, scale_start);
      image_yscale = withSize(image_yscale, scale_start);
      pulsePhase = 0;
    }
  }
}

void oHelp::onDraw() {
  if (show) drawSelf();
}

void oHelp::onDestroy() {
  // The phrase started last goes with the hint, if its instance still exists.
  if (engine::Instance* player = game().find(say_object)) player->destroy();
}

namespace {
oHelp& newHint(Game& game, int delay, bool pulsate, std::optional<std::string> phrase, int repeatTime) {
  scHideHelp(game);
  oHelp& h = game.create<oHelp>(0, 0, 0);
  h.pulsate = pulsate;
  h.phrase_name = std::move(phrase);
  h.repeat_time = repeatTime;
  h.alarm[oHelp::kSetupAlarm] = delay;
  return h;
}
}  // namespace

oHelp* scShowHelpInstance(Game& game, engine::ObjectType object, int instanceNumber, float xOffset,
                          float yOffset, int delay, bool pulsate, std::optional<std::string> phrase,
                          int repeatTime) {
  oHelp& h = newHint(game, delay, pulsate, std::move(phrase), repeatTime);
  h.type = oHelp::kTypeInstance;
  h.target_object = object;
  h.instanceNumber = instanceNumber;
  h.x_offset = xOffset;
  h.y_offset = yOffset;
  return &h;
}

oHelp* scShowHelpScreen(Game& game, float x, float y, int delay, bool pulsate,
                        std::optional<std::string> phrase, int repeatTime) {
  oHelp& h = newHint(game, delay, pulsate, std::move(phrase), repeatTime);
  h.type = oHelp::kTypeScreen;
  h.x_offset = x;
  h.y_offset = y;
  return &h;
}

void scHideHelp(Game& game) {
  game.forEach<oHelp>([](oHelp& h) { h.destroy(); });
}
