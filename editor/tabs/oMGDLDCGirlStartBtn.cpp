/*
 * Stacks the preset girls on one spot and lets index decide which of them is visible. girls
 * follows the order of kStartPresets, so index names both the girl and her preset. show sets index
 * from the selected level, stepPreset moves it and writes the new look to the level, and onStep
 * then hides the arrow that has nowhere to go.
 */
#include "editor/tabs/oMGDLDCGirlStartBtn.hpp"

#include "editor/common/editor_widgets.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/room/editor_view.hpp"
#include "editor/start/oMGDLDCGirlStart.hpp"
#include "editor/start/oMGDLDCNextGirl.hpp"
#include "editor/start/oMGDLDCPrevGirl.hpp"
#include "editor/start/start_presets.hpp"

namespace {

constexpr int kWidgetDepth = -55;
// Around the room's centre: the arrows either side of the preset on show.
constexpr float kNextDx = 375, kPrevDx = -125;
constexpr float kGirlDx = 125, kGirlDy = 50;

}  // namespace

void oMGDLDCGirlStartBtn::onCreate() {
  EditorTabButton::onCreate();
  text = "girlStart";
  active = false;
  color = 16777215;
  girls.clear();
  index = 0;
  Game& gm = game();
  const EditorPoint centre = editorRoomCentre(gm);
  auto& next = gm.create<oMGDLDCNextGirl>(centre.x + kNextDx, centre.y, kWidgetDepth);
  auto& prev = gm.create<oMGDLDCPrevGirl>(centre.x + kPrevDx, centre.y, kWidgetDepth);
  nextArrow = next.id();
  prevArrow = prev.id();
  widgets.push_back(nextArrow);
  widgets.push_back(prevArrow);
  for (int k = 0; k < kStartPresetCount; ++k) {
    auto& g = gm.create<oMGDLDCGirlStart>(centre.x + kGirlDx, centre.y + kGirlDy, kWidgetDepth);
    g.dressAs(kStartPresets[static_cast<std::size_t>(k)], k);
    girls.push_back(g.id());
    widgets.push_back(g.id());
  }
  // Everything starts off the screen, arrows included, until show brings it back.
  for (engine::InstanceId w : widgets)
    if (engine::Instance* i = gm.find(w)) hideEditorWidget(gm, *i);
}

oMGDLDCGirlStart* oMGDLDCGirlStartBtn::girl(int position) const {
  if (position < 0 || position >= static_cast<int>(girls.size())) return nullptr;
  return game().get<oMGDLDCGirlStart>(girls[static_cast<std::size_t>(position)]);
}

void oMGDLDCGirlStartBtn::showOnly(int position) {
  // One girl ends up visible for a valid position; a position out of range hides them all.
  for (int k = 0; k < static_cast<int>(girls.size()); ++k)
    if (oMGDLDCGirlStart* g = girl(k)) g->visible = k == position;
}

void oMGDLDCGirlStartBtn::onStep() {
  EditorTabButton::onStep();
  // With no level selected the rule does not run, so both arrows stay as show left them, and
  // stepPreset itself stops at the ends.
  if (active && editorSelectedRecord(game())) applyArrowRule();
}

void oMGDLDCGirlStartBtn::applyArrowRule() {
  Game& gm = game();
  auto set = [&](engine::InstanceId arrow, bool shown) {
    engine::Instance* i = gm.find(arrow);
    if (!i) return;
    if (shown) showEditorWidget(gm, *i);
    else hideEditorWidget(gm, *i);
  };
  set(nextArrow, index < kStartPresetCount - 1);
  set(prevArrow, index > 0);
}

void oMGDLDCGirlStartBtn::show() {
  Game& gm = game();
  if (LevelRecord* record = editorSelectedRecord(gm); record && record->startDressup.face) {
    const int match = startPresetOfFace(*record->startDressup.face);
    // A face that fits no preset leaves index where it was, so the girl shown last stays.
    if (match >= 0) index = match;
  }
  for (engine::InstanceId arrow : {nextArrow, prevArrow})
    if (engine::Instance* i = gm.find(arrow)) showEditorWidget(gm, *i);
  showOnly(index);
}

void oMGDLDCGirlStartBtn::stepPreset(int direction) {
  const int to = index + direction;
  // From the first preset, 0 - 1 = -1 returns before index or the level changes.
  if (to < 0 || to >= kStartPresetCount) return;
  index = to;
  showOnly(index);
  LevelRecord* record = editorSelectedRecord(game());
  oMGDLDCGirlStart* shown = girl(index);
  // The level's own copy: nothing in the editor changes a preset's look afterwards.
  if (record && shown) record->startDressup = shown->startDressup;
}
