// The tab protocol: the tab buttons shown only with a level selected, one active tab, the
// widgets of a hidden tab untouchable during and after the press lock of the tab press that hid
// them, and a selection cleared while a tab is shown.
#include <algorithm>

#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor/general/oMGDLDCBackgroundBar.hpp"
#include "editor_fixture.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "frame/touch/obj_mtPool.hpp"

using namespace editor_test;

namespace {

TEST(EditorTabs, ShownWithALevelOneActive) {
  Editor e;
  e.boot();
  e.enter();
  EditorTabButton* general = e.t.find<oMGDLDCGeneralBtn>();
  EditorTabButton* girlStart = e.t.find<oMGDLDCGirlStartBtn>();
  EditorTabButton* girlFinish = e.t.find<oMGDLDCGirlFinishBtn>();
  EditorTabButton* check = e.t.find<oMGDLDCCheckAttachmentBtn>();
  EXPECT_EQ(general->text, "general");
  EXPECT_EQ(check->text, "checkAttachment");
  // No level: only checkAttachment stands, and no tab is active.
  for (EditorTabButton* tab : {general, girlStart, girlFinish}) {
    EXPECT_FALSE(tab->visible) << tab->text;
    EXPECT_FALSE(tab->mt_enable) << tab->text;
  }
  EXPECT_TRUE(check->visible);
  for (EditorTabButton* tab : {general, girlStart, girlFinish, check}) EXPECT_FALSE(tab->active);
  // The general tab's widgets exist, hidden and deaf.
  auto* name = widget<oMGDLDCName>(e);
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->visible);
  EXPECT_FALSE(name->mt_enable);
  EXPECT_FALSE(name->mt_global);
  EXPECT_EQ(e.t->count<oMGDLDCTag>(), 16u);

  e.tapOn(*e.on(2, 3));
  for (EditorTabButton* tab : {general, girlStart, girlFinish, check}) EXPECT_TRUE(tab->visible);
  // The press, frame by frame from the finger down to the end of the press lock: a tab keeps its
  // size all the while (a standard button shrinks under the finger and grows back after).
  e.t.step(11);
  float smallest = general->image_xscale;
  e.t.touchDown(general->x, general->y);
  for (int f = 0; f < 4; ++f) {
    e.t.step(1);
    smallest = std::min(smallest, general->image_xscale);
  }
  e.t.touchUp();
  for (int f = 0; f < 14; ++f) {
    e.t.step(1);
    smallest = std::min(smallest, general->image_xscale);
  }
  EXPECT_FLOAT_EQ(smallest, 1) << "a tab does not shrink";
  EXPECT_TRUE(general->active);
  EXPECT_EQ(general->color, 32768);
  EXPECT_TRUE(name->visible);
  EXPECT_TRUE(name->mt_enable);
  EXPECT_TRUE(name->mt_global);
  e.showTab<oMGDLDCGirlFinishBtn>();
  EXPECT_FALSE(general->active);
  EXPECT_EQ(general->color, 16777215);
  EXPECT_TRUE(girlFinish->active);
  EXPECT_FALSE(name->visible);

  // A placed level dropped off the grid: the three tab buttons go, the active tab stays active.
  e.showTab<oMGDLDCGeneralBtn>();
  e.dragTo(*e.on(2, 3), 700, 650);
  EXPECT_EQ(e.selected(), nullptr);
  EXPECT_FALSE(general->visible);
  EXPECT_TRUE(general->active);
  EXPECT_TRUE(name->visible) << "the active tab's widgets stay on screen";
  // The next selection shows on it.
  e.tapOn(*e.on(0, 0));
  EXPECT_TRUE(general->visible);
  EXPECT_EQ(name->text, e.on(0, 0)->data.name);
}

TEST(EditorTabs, HiddenTabWidgetsStayUntouchableThroughThePressLock) {
  Editor e;
  e.boot();
  e.enter();
  e.tapOn(*e.on(2, 3));
  e.showTab<oMGDLDCGeneralBtn>();
  auto* name = widget<oMGDLDCName>(e);
  auto* cool = [&] {
    oMGDLDCTag* found = nullptr;
    e.t->forEach<oMGDLDCTag>([&](oMGDLDCTag& t) {
      if (t.tag == StyleTag::cool) found = &t;
    });
    return found;
  }();
  auto* background = widget<oMGDLDCBackground>(e);
  const LevelRecord before = *e.selected();

  // The press of another tab hides the general tab while its own press lock runs.
  e.t.step(11);
  auto* girlStart = e.t.find<oMGDLDCGirlStartBtn>();
  e.t.touchDown(girlStart->x, girlStart->y);
  e.t.step();
  obj_mtPool* pool = touchPool(e.t.game());
  ASSERT_TRUE(pool->lockRunning());
  EXPECT_FALSE(name->visible);
  e.t.touchUp();
  e.t.step();
  ASSERT_TRUE(pool->lockRunning());
  const std::vector<mtObj*> hidden = {name, cool, background};
  auto pressEverywhere = [&] {
    for (const mtObj* w : hidden) {
      float l, t, r, b;
      ASSERT_TRUE(w->bbox(&l, &t, &r, &b));
      e.t.tap((l + r) / 2, (t + b) / 2);
      e.t.step(12);
    }
  };
  // During the lock, and after it has ended.
  e.t.tap(cool->x, cool->y);
  e.t.step(14);
  ASSERT_FALSE(pool->lockRunning());
  pressEverywhere();
  for (const mtObj* w : hidden) {
    EXPECT_FALSE(w->mt_enable) << w->objectName();
    EXPECT_FALSE(w->visible) << w->objectName();
  }
  EXPECT_FALSE(name->active);
  EXPECT_FALSE(e.t->keyboardTaken());
  EXPECT_FALSE(cool->checked);
  EXPECT_EQ(e.t->count<oMGDLDCBackgroundBar>(), 0u);
  // Nothing of the general tab changed (the start-girl tab shown meanwhile may take presses there).
  const LevelRecord& now = *e.selected();
  EXPECT_EQ(now.name, before.name);
  EXPECT_EQ(now.phrase, before.phrase);
  EXPECT_EQ(now.background, before.background);
  EXPECT_EQ(now.clotheOrder, before.clotheOrder);
  EXPECT_EQ(now.tags, before.tags);
}

TEST(EditorTabs, TabsSaveAndHomeInATopBandClearOfTheStack) {
  struct Box {
    float l, t, r, b;
    bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  };
  auto box = [](const engine::Instance& i) {
    Box b{};
    EXPECT_TRUE(i.bbox(&b.l, &b.t, &b.r, &b.b)) << i.objectName();
    return b;
  };
  // The widest camera puts the stack furthest left, the reference camera furthest right.
  for (auto [w, h] : {std::pair{1366, 768}, std::pair{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Editor e;
    e.boot();
    e.enter(w, h);
    e.tapOn(*e.on(0, 0));  // every tab button shown
    e.t.step(2);
    std::vector<Box> band;
    e.t->forEach<EditorTabButton>([&](EditorTabButton& tab) { band.push_back(box(tab)); });
    band.push_back(box(*e.t.find<oMGDLDCSaveBtn>()));
    band.push_back(box(*e.t.find<obj_btnBackParental>()));
    ASSERT_EQ(band.size(), 6u);
    // A level button lying at the stack point (the shipped grid leaves no blank there).
    const oMGDLDCLevelBtn& any = *e.on(0, 1);
    const Box at = box(any);
    const float sx = e.t.g().view_x + 150 - any.x, sy = 80 - any.y;
    const Box stack{at.l + sx, at.t + sy, at.r + sx, at.b + sy};
    const Box firstLabel{e.t.g().view_x, 150, e.t.g().view_x + 250, 180};
    for (std::size_t k = 0; k < band.size(); ++k) {
      EXPECT_GE(band[k].l, 0);
      EXPECT_LE(band[k].r, 1366);
      EXPECT_GE(band[k].t, 0);
      EXPECT_LE(band[k].b, 100);
      EXPECT_FALSE(band[k].overlaps(stack)) << k;
      EXPECT_FALSE(band[k].overlaps(firstLabel)) << k;
      for (std::size_t j = k + 1; j < band.size(); ++j) EXPECT_FALSE(band[k].overlaps(band[j])) << k << " " << j;
    }
  }
}

}  // namespace
