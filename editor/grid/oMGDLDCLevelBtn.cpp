/*
 * Moves a level button between stack and grid by dragging, and keeps the button and cell links in
 * agreement. A press starts following the pointer; the release decides between a click, which
 * snaps back and selects, and a drop, which looks for the nearest cell. The cell in turn dictates
 * the index and series stored in the record.
 */
#include "editor/grid/oMGDLDCLevelBtn.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/common/editor_look.hpp"
#include "editor/grid/grid_layout.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCLevelBtnPlace.hpp"

namespace {
constexpr int kTagsDelay = 3;
}  // namespace

oMGDLDCLevelBtnPlace* oMGDLDCLevelBtn::cell() const {
  return game().get<oMGDLDCLevelBtnPlace>(place);
}

void oMGDLDCLevelBtn::putOn(oMGDLDCLevelBtnPlace& target) {
  place = target.id();
  target.taskBtn = id();
  x = target.x;
  y = target.y;
}

void oMGDLDCLevelBtn::resetRecord() {
  data = newLevelRecord();
  read = levelRecordToJson(data);
}

void oMGDLDCLevelBtn::onCreate() {
  sprite_index = editorSprite(game(), "spr_editor_level");
  image_speed = 0;
  image_index = 0;
  resetRecord();
  alarm[kTagsAlarm] = kTagsDelay;
}

void oMGDLDCLevelBtn::onAlarm(int index) {
  // A record read without a tag list gets an empty one, which SAVE then writes.
  if (index == kTagsAlarm && read.is_object() && !read.contains("tags"))
    read["tags"] = nlohmann::json::array();
}

void oMGDLDCLevelBtn::onStep() {
  if (following) {
    x = mt_mouse_x + grabX;
    y = mt_mouse_y + grabY;
  }
  // Copied every step, so a moved or swapped record takes its new cell's position; without a cell
  // it keeps the last one.
  if (oMGDLDCLevelBtnPlace* c = cell()) {
    data.index = c->index;
    data.series = c->series;
  }
}

void oMGDLDCLevelBtn::onPress() {
  xStart = mt_mouse_x;
  yStart = mt_mouse_y;
  game().forEach<oMGDLDCLevelBtn>([](oMGDLDCLevelBtn& b) { b.image_index = 0; });
  image_index = 1;
  following = true;
  // Keeping the grab offset stops the button from jumping its origin to the pointer.
  grabX = x - mt_mouse_x;
  grabY = y - mt_mouse_y;
}

// released() clears following, so whichever release handler runs first ends the drag and the other
// does nothing.
void oMGDLDCLevelBtn::onReleaseOver() {
  if (following) released();
}

void oMGDLDCLevelBtn::onReleaseAnywhere() {
  if (following) released();
}

void oMGDLDCLevelBtn::released() {
  following = false;
  // Where the pointer let go, not where the last step left the button.
  x = mt_mouse_x + grabX;
  y = mt_mouse_y + grabY;
  lastPressClick =
      std::fabs(mt_mouse_x - xStart) < kClickSlop && std::fabs(mt_mouse_y - yStart) < kClickSlop;
  if (!lastPressClick) {
    drop();
    return;
  }
  if (oMGDLDCLevelBtnPlace* c = cell()) {
    x = c->x;
    y = c->y;
    if (oMGDLDCController* ctl = editorController(game())) ctl->select(*this);
  }
}

void oMGDLDCLevelBtn::drop() {
  Game& gm = game();
  oMGDLDCLevelBtnPlace* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  gm.forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& c) {
    const float d = (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y);
    if (d < best) {
      best = d;
      nearest = &c;
    }
  });
  bool lands = false;
  float l, t, r, b;
  if (nearest && bbox(&l, &t, &r, &b)) {
    // Distance from the cell's position to the box on each axis, zero inside it. With r at 140, a
    // cell at x 147 gives 7 and lands; one at 150 gives 10 and does not.
    const float outX = std::max({l - nearest->x, nearest->x - r, 0.0f});
    const float outY = std::max({t - nearest->y, nearest->y - b, 0.0f});
    lands = outX < kDropMargin && outY < kDropMargin;
  }
  oMGDLDCController* ctl = editorController(gm);
  oMGDLDCLevelBtnPlace* old = cell();
  if (!lands) {
    // xstart and ystart are where the instance was created, unlike xStart and yStart, which hold
    // the press position.
    x = xstart;
    y = ystart;
    if (old) {
      old->taskBtn = engine::noone;
      place = engine::noone;
      if (ctl) ctl->clearSelection();
    }
    return;
  }
  if (nearest != old) {
    auto* occupant = gm.get<oMGDLDCLevelBtn>(nearest->taskBtn);
    // Cleared before the swap, because putOn may then link the old cell to the occupant.
    if (old) old->taskBtn = engine::noone;
    if (occupant) {
      if (old) occupant->putOn(*old);  // the two swap
      else occupant->place = engine::noone;  // detached where it lies
    }
  }
  putOn(*nearest);
  if (ctl) ctl->select(*this);
}

void oMGDLDCLevelBtn::onSecondRelease() {
  if (!placed() || !lastPressClick) return;
  // The fresh record gets its index and series back from the cell in the next onStep.
  resetRecord();
  if (oMGDLDCController* ctl = editorController(game())) ctl->select(*this);
}
