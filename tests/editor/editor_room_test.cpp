// The editor room: its landscape fitting of camera, port and window, the window it gives back,
// the way in from the menu button and the ways out.
#include "editor/entry/oDrpLevelRedactor.hpp"
#include "editor/room/editor_view.hpp"
#include "editor_fixture.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "gates/parental/obj_btnBackParental.hpp"

using namespace editor_test;

namespace {

std::vector<std::string> roomsEntered(TestGame& t) {
  std::vector<std::string> out;
  for (const std::string& l : t->console().lines())
    if (l.rfind("room: ", 0) == 0) out.push_back(l.substr(6));
  return out;
}

TEST(EditorView, FittingOfWindows) {
  struct Case {
    int w, h;
    bool fits;
    float camX, camY, camW, camH;
    int portW, portH;
  };
  const Case cases[] = {
      {575, 1024, true, -0.854f, 0, 1367.71f, 768, 1024, 575},  // portrait: its landscape turn
      {2560, 1080, true, -37, 0, 1440, 768, 2025, 1080},        // too wide: narrowed
      {1366, 1024, true, 0, -16, 1366, 800, 1366, 800},         // too tall: lowered
      {1366, 768, true, 0, 0, 1366, 768, 1366, 768},            // the reference ratio itself
      {0, 768, false, 0, 0, 0, 0, 0, 0},
      {1366, 0, false, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const std::optional<EditorFit> fit = fitEditorView(c.w, c.h);
    ASSERT_EQ(fit.has_value(), c.fits);
    if (!fit) continue;
    EXPECT_NEAR(fit->camera.x, c.camX, 0.01);
    EXPECT_NEAR(fit->camera.y, c.camY, 0.01);
    EXPECT_NEAR(fit->camera.w, c.camW, 0.01);
    EXPECT_NEAR(fit->camera.h, c.camH, 0.01);
    EXPECT_EQ(fit->portW, c.portW);
    EXPECT_EQ(fit->portH, c.portH);
  }
}

TEST(EditorRoom, PortraitWindowTurnsLandscapeInsideAndPortraitAfter) {
  Editor e;
  e.boot();
  ASSERT_EQ(e.t->windowWidth(), 575);
  e.enter(575, 1024);
  Globals& g = e.t.g();
  EXPECT_EQ(e.t->windowWidth(), 1024);
  EXPECT_EQ(e.t->windowHeight(), 575);
  EXPECT_EQ(e.t->renderer().surfaceWidth(), 1024);
  EXPECT_EQ(e.t->renderer().surfaceHeight(), 575);
  // display_w and display_h hold the window's pixels here, not the camera's size.
  EXPECT_FLOAT_EQ(g.display_w, 1024);
  EXPECT_FLOAT_EQ(g.display_h, 575);
  EXPECT_NEAR(g.game_width, 1367.71, 0.01);
  EXPECT_FLOAT_EQ(g.game_height, 768);
  EXPECT_NEAR(g.view_x, -0.854, 0.001);
  EXPECT_FLOAT_EQ(g.view_y, 0);
  EXPECT_FLOAT_EQ(g.ref_width, 1366);
  EXPECT_FLOAT_EQ(g.max_height, 800);
  EXPECT_NEAR(e.t->view().w, 1367.71, 0.01);
  // A point of the room lands where the camera says in the landscape window.
  float wx, wy;
  e.t->roomToWindow(683, 384, &wx, &wy);
  EXPECT_NEAR(wx, 512, 0.5);
  EXPECT_NEAR(wy, 287.5, 0.5);

  // The back key does nothing here.
  e.t.pressBack();
  e.t.step(5);
  EXPECT_EQ(e.t->roomName(), kEditorRoom);

  // Home: the main menu, purged, in the portrait window again.
  e.t->console().clear();
  e.tapOn(*e.t.find<obj_btnBackParental>());
  ASSERT_TRUE(e.t.stepUntil([&] { return e.t->roomName() == "rm_menu"; }, 60));
  EXPECT_EQ(roomsEntered(e.t), (std::vector<std::string>{"rm_free_res", "rm_menu"}));
  EXPECT_EQ(e.t->windowWidth(), 575);
  EXPECT_EQ(e.t->windowHeight(), 1024);
  EXPECT_FLOAT_EQ(g.display_w, 575);
  EXPECT_FLOAT_EQ(g.view_x, 0);
  auto* window = dynamic_cast<engine::VirtualWindow*>(&e.t->windowSizer());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->requests(),
            (std::vector<engine::VirtualWindow::Size>{{1024, 575}, {575, 1024}}));
}

TEST(EditorRoom, WindowWithoutAreaKeepsThePreviousView) {
  Editor e;
  e.boot();
  const float displayW = e.t.g().display_w, gameW = e.t.g().game_width, viewX = e.t.g().view_x;
  const engine::View view = e.t->view();
  e.enter(0, 768);
  const Globals& g = e.t.g();
  EXPECT_FLOAT_EQ(g.display_w, displayW);
  EXPECT_FLOAT_EQ(g.game_width, gameW);
  EXPECT_FLOAT_EQ(g.view_x, viewX);
  EXPECT_FLOAT_EQ(e.t->view().w, view.w);
  EXPECT_FLOAT_EQ(e.t->view().h, view.h);
  EXPECT_EQ(e.t->windowWidth(), 0);
  // The editor lays out with those values all the same.
  EXPECT_EQ(e.t->count<oMGDLDCLevelBtn>(), 35u);
}

TEST(EditorRoom, MenuButtonCrossFadesIntoTheEditor) {
  Editor e;
  e.boot();
  auto& button = e.t->create<oDrpLevelRedactor>(e.t.g().view_x + 250, e.t.g().view_y + 50, -60);
  e.t.step(2);
  e.t->console().clear();
  e.tapOn(button);
  ASSERT_TRUE(e.t.stepUntil([&] { return e.t->roomName() == kEditorRoom; }, 60));
  EXPECT_EQ(roomsEntered(e.t), (std::vector<std::string>{"rm_free_res", kEditorRoom}));
  EXPECT_TRUE(e.t->exists<obj_swap_room>()) << "the cross-fade runs over the editor";
}

}  // namespace
