// The editor drawn on the software canvas with the package's pictures: the shipped grid with the
// general tab of a selected level, and the same with the picker of backgrounds open, in a window
// of the reference ratio and in a very wide one (narrowed to 1.875 : 1); the start-girl, finish
// and checker tabs of a selected level, the checker in its body and its face view. The frames are kept as
// PNG files in the build tree's test output folder (test_output/editor) for a look by eye.
#include "dressup/girl/oGirlParrent.hpp"
#include "editor/checker/oGirlChangeNumberPlus.hpp"
#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "editor/start/oMGDLDCGirlStart.hpp"
#include "editor/start/oMGDLDCNextGirl.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor_fixture.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/screenshots.hpp"

using namespace editor_test;

namespace {

using testing_support::Px;
Px at(const engine::Image& img, int x, int y) { return testing_support::pixelAt(img, x, y); }

engine::Image shoot(TestGame& t, const std::string& file) {
  engine::Image frame = testing_support::readFrame(t.game());
  EXPECT_TRUE(testing_support::savePng(frame, "editor", file));
  return frame;
}

TEST(EditorScreens, GridAndGeneralTabWithItsPicker) {
  struct Case {
    int w, h;
    int surfaceW, surfaceH;
    const char* name;
  };
  const Case cases[] = {{1366, 768, 1366, 768, "1366x768"}, {2560, 1080, 2025, 1080, "2560x1080"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions o;
    o.makeRenderer = [&c] {
      return engine::makeSdlRenderer(engine::SdlCanvasConfig{c.w, c.h, c.w, c.h});
    };
    Editor e(std::nullopt, o);
    e.boot();
    e.enter(c.w, c.h);
    // A level of the shipped grid selected, its general tab shown.
    e.tapOn(*e.on(1, 2));
    e.showTab<oMGDLDCGeneralBtn>();
    e.t.step(2);
    const engine::Image grid = shoot(e.t, std::string("grid_general_") + c.name + ".png");
    ASSERT_EQ(grid.width, c.surfaceW);
    ASSERT_EQ(grid.height, c.surfaceH);
    auto pixel = [&](const engine::Image& img, float rx, float ry) {
      float wx, wy;
      e.t->roomToWindow(rx, ry, &wx, &wy);
      return at(img, static_cast<int>(wx), static_cast<int>(wy));
    };
    const auto* general = e.t.find<oMGDLDCGeneralBtn>();
    const auto* girlStart = e.t.find<oMGDLDCGirlStartBtn>();
    // The active tab green, the others light, the room's own pale colour behind the grid.
    const Px active = pixel(grid, general->x - 90, general->y);
    EXPECT_GT(active.g, active.r + 50);
    EXPECT_GT(active.g, active.b + 50);
    const Px idle = pixel(grid, girlStart->x - 90, girlStart->y);
    EXPECT_GT(idle.r + idle.g + idle.b, 600);
    const Px room = pixel(grid, 700, 740);
    EXPECT_NEAR(room.r, 236, 3);
    EXPECT_NEAR(room.b, 244, 3);
    // The selected level highlighted (gold), another one pink.
    const Px picked = pixel(grid, e.on(1, 2)->x - 14, e.on(1, 2)->y - 14);
    const Px other = pixel(grid, e.on(1, 1)->x - 14, e.on(1, 1)->y - 14);
    EXPECT_GT(picked.g, other.g + 40);

    e.tapOn(*e.t.find<oMGDLDCBackground>());
    e.t.step(2);
    ASSERT_EQ(e.t->count<oMGDLDCBackgroundBtn>(), 16u);
    const engine::Image picker = shoot(e.t, std::string("general_picker_") + c.name + ".png");
    ASSERT_EQ(picker.width, c.surfaceW);
    // The room dimmed behind the thumbnails, which stand undimmed.
    const Px dim = pixel(picker, 700, 740);
    EXPECT_LT(dim.r + dim.g + dim.b, 3 * 120);
    const Px thumb = pixel(picker, 200, 150);
    EXPECT_GT(thumb.r + thumb.g + thumb.b, 3 * 150);
  }
}

}  // namespace

namespace {

// The other three tabs of a selected level, and the checker in both framings, in a window of the
// reference ratio.
TEST(EditorScreens, StartFinishAndCheckerTabs) {
  HarnessOptions o;
  o.makeRenderer = [] { return engine::makeSdlRenderer(engine::SdlCanvasConfig{1366, 768, 1366, 768}); };
  Editor e(std::nullopt, o);
  e.boot();
  e.enter(1366, 768);
  e.tapOn(*e.on(1, 2));
  auto pixel = [&](const engine::Image& img, float rx, float ry) {
    float wx, wy;
    e.t->roomToWindow(rx, ry, &wx, &wy);
    return at(img, static_cast<int>(wx), static_cast<int>(wy));
  };
  auto room = [](Px p) { return std::abs(p.r - 236) < 4 && std::abs(p.g - 238) < 4 && std::abs(p.b - 244) < 4; };
  // Pixels of a box of the room that are not the room's own colour.
  auto inked = [&](const engine::Image& img, float l, float t, float r, float b) {
    int n = 0;
    for (float y = t; y < b; y += 4)
      for (float x = l; x < r; x += 4) n += room(pixel(img, x, y)) ? 0 : 1;
    return n;
  };

  // girlStart: the preset of the level's face between the arrows.
  e.showTab<oMGDLDCGirlStartBtn>();
  e.t.step(2);
  const engine::Image start = shoot(e.t, "tab_girl_start.png");
  const auto* tab = e.t.find<oMGDLDCGirlStartBtn>();
  const auto* shown = tab->girl(tab->index);
  EXPECT_GT(inked(start, shown->x - 100, shown->y - 250, shown->x + 100, shown->y + 250), 1000);
  const auto* next = e.t.find<oMGDLDCNextGirl>();
  if (next->visible) {
    const Px arrow = pixel(start, next->x - 30, next->y - 25);
    EXPECT_GT(arrow.b, arrow.g + 40) << "violet";
  }

  // girlFinish: the toggles of the level's categories green.
  e.showTab<oMGDLDCGirlFinishBtn>();
  e.t.step(2);
  const engine::Image finish = shoot(e.t, "tab_girl_finish.png");
  int green = 0, white = 0;
  e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& t) {
    const Px p = pixel(finish, t.x - 45, t.y);
    const bool isGreen = p.g > p.r + 60 && p.g > p.b + 60;
    EXPECT_EQ(isGreen, t.color == 32768) << t.slotName;
    (isGreen ? green : white) += 1;
  });
  EXPECT_GT(green, 0);
  EXPECT_GT(white, 0);

  // checkAttachment: a top applied, in the body view, then the face view with hair 3.
  e.showTab<oMGDLDCCheckAttachmentBtn>();
  auto choose = [&](const char* label) {
    e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
      if (b.text == label) e.tapOn(b);
    });
  };
  choose("top");
  for (int k = 0; k < 2; ++k) e.tapOn(*e.t.find<oGirlChangeNumberPlus>());
  e.tapOn(*e.t.find<oGirlChangeNumberValue>());
  e.t.step(12);
  const engine::Image body = shoot(e.t, "tab_checker_body.png");
  const auto* girl = e.t.find<oMGDLDCCheckAttachmentBtn>();
  const float gx = e.t->get<oGirlParrent>(girl->oGirl)->x;
  EXPECT_GT(inked(body, gx - 80, 150, gx + 80, 700), 1000) << "the model girl";
  oGirlChangeSlotBtn* top = nullptr;
  e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
    if (b.text == "top") top = &b;
  });
  const Px active = pixel(body, top->x - 60, top->y);
  EXPECT_GT(active.g, active.r + 60) << "the chosen slot green";
  choose("hair");
  for (int k = 0; k < 3; ++k) e.tapOn(*e.t.find<oGirlChangeNumberPlus>());
  e.tapOn(*e.t.find<oGirlChangeNumberValue>());
  e.t.step(12);
  const engine::Image face = shoot(e.t, "tab_checker_face.png");
  EXPECT_GT(inked(face, gx - 150, 200, gx + 150, 760), 4000) << "her head, large";
}

}  // namespace
