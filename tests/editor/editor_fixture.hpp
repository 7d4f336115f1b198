#pragma once
// A booted game taken into the level-data editor at a chosen window size, with helpers that
// press, drag and right-click its widgets the way a mouse does and read the level file back.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dressup/level/level_file.hpp"
#include "editor/general/oMGDLDCBackground.hpp"
#include "editor/general/oMGDLDCClotheOrder.hpp"
#include "editor/general/oMGDLDCName.hpp"
#include "editor/general/oMGDLDCPhrase.hpp"
#include "editor/general/oMGDLDCTag.hpp"
#include "editor/grid/oMGDLDCController.hpp"
#include "editor/grid/oMGDLDCLevelBtn.hpp"
#include "editor/grid/oMGDLDCLevelBtnPlace.hpp"
#include "editor/grid/oMGDLDCSaveBtn.hpp"
#include "editor/tabs/oMGDLDCGeneralBtn.hpp"
#include "editor/tabs/oMGDLDCGirlStartBtn.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "support/harness.hpp"

namespace editor_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

inline constexpr const char* kEditorRoom = "rLevelCreateData";

struct Editor {
  // A game whose save area holds `levelFile` as its level file (none: the shipped one plays).
  explicit Editor(std::optional<std::string> levelFile = std::nullopt, HarnessOptions options = {})
      : t(std::move(options)) {
    if (levelFile) {
      EXPECT_TRUE(t->files().writeText(kLevelFile, *levelFile));
    }
  }

  TestGame t;

  void boot() {
    t.start();
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 1200));
    t.step(15);
  }

  // From the booted menu into the editor with a window of w x h pixels, until the grid, the
  // tabs' widgets and the list of backgrounds are there.
  void enter(int w = 1366, int h = 768) {
    t->setWindowSize(w, h);
    room_goto_ext(t.game(), kEditorRoom, kEffectNone, true);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == kEditorRoom; }, 60));
    t.step(5);
  }

  oMGDLDCController& ctl() { return *t.find<oMGDLDCController>(); }
  oMGDLDCLevelBtnPlace* cell(int series, int index) {
    oMGDLDCLevelBtnPlace* found = nullptr;
    t->forEach<oMGDLDCLevelBtnPlace>([&](oMGDLDCLevelBtnPlace& c) {
      if (c.series == std::to_string(series) && c.index == index) found = &c;
    });
    return found;
  }
  oMGDLDCLevelBtn* on(int series, int index) {
    oMGDLDCLevelBtnPlace* c = cell(series, index);
    return c ? t->get<oMGDLDCLevelBtn>(c->taskBtn) : nullptr;
  }
  // A blank button at the stack point (never placed), or nullptr.
  oMGDLDCLevelBtn* blank() {
    oMGDLDCLevelBtn* found = nullptr;
    t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
      if (!found && !b.placed() && b.x == b.xstart && b.y == b.ystart) found = &b;
    });
    return found;
  }
  LevelRecord* selected() { return editorSelectedRecord(t.game()); }

  // Waits out any press lock, then a press and release at a room point.
  void tapAt(float x, float y) {
    t.step(11);
    t.tap(x, y);
    t.step(2);
  }
  void tapOn(const engine::Instance& i) { tapAt(i.x, i.y); }
  // Presses where the centre of the instance's box lies.
  void tapBoxOf(const engine::Instance& i) {
    float l, tp, r, b;
    ASSERT_TRUE(i.bbox(&l, &tp, &r, &b));
    tapAt((l + r) / 2, (tp + b) / 2);
  }
  // Presses a level button at its middle, moves the pointer by (dx, dy) and lets go there.
  void dragBy(const engine::Instance& b, float dx, float dy) {
    const float x0 = b.x, y0 = b.y;
    t.touchDown(x0, y0);
    t.step();
    t.touchMove(x0 + dx / 2, y0 + dy / 2);
    t.step();
    t.touchMove(x0 + dx, y0 + dy);
    t.step();
    t.touchUp();
    t.step();
  }
  void dragTo(const engine::Instance& b, float x, float y) { dragBy(b, x - b.x, y - b.y); }
  // The same drag made fast: the last move and the release come in one frame, before the button
  // has followed the pointer there.
  void fastDragTo(const engine::Instance& b, float x, float y) {
    const float x0 = b.x, y0 = b.y;
    t.touchDown(x0, y0);
    t.step();
    t.touchMove((x0 + x) / 2, (y0 + y) / 2);
    t.step();
    t.touchMove(x, y);
    t.touchUp();
    t.step();
  }
  // The mouse's second button pressed and released at a room point.
  void rightClick(float x, float y) {
    float wx, wy;
    t->roomToWindow(x, y, &wx, &wy);
    t.input().setSecondButton(true, wx, wy);
    t.step();
    t.input().setSecondButton(false, wx, wy);
    t.step();
  }
  template <class Tab>
  void showTab() {
    tapOn(*t.find<Tab>());
    t.step(12);
  }
  void save() {
    tapOn(*t.find<oMGDLDCSaveBtn>());
    t.step(12);
  }
  nlohmann::json savedFile() {
    auto j = t.readSavedJson(kLevelFile);
    return j ? *j : nlohmann::json();
  }
  // Text typed on the keyboard in one frame, with a key that went down with it.
  void type(std::string_view text, std::optional<engine::Key> key = std::nullopt) {
    t.input().typeText(text);
    if (key) t.input().tapKey(*key);
    t.step(2);
  }
};

// The first of an editor's widgets of one kind (that `pick` takes), or nullptr.
template <class T>
T* widget(Editor& e, const std::function<bool(T&)>& pick = [](T&) { return true; }) {
  T* found = nullptr;
  e.t->forEach<T>([&](T& w) {
    if (!found && pick(w)) found = &w;
  });
  return found;
}

// The general tab's button of a style tag.
inline oMGDLDCTag* tag(Editor& e, StyleTag t) {
  return widget<oMGDLDCTag>(e, [t](oMGDLDCTag& w) { return w.tag == t; });
}

}  // namespace editor_test
