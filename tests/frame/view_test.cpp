// Screen fitting: the camera for each window shape, the globals every layout reads, and touches
// mapped into room coordinates through the same fitting.
#include <gtest/gtest.h>

#include "frame/view/setup_view.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

struct FitCase {
  int w, h;
  float camW, camH, viewX, viewY;
};
const FitCase kFits[] = {
    {540, 960, 576, 1024, -0.5f, 0},
    {575, 1100, 575, 1100, 0, -38},
    {768, 1024, 768, 1024, -96.5f, 0},
    {800, 450, 800, 1024, -112.5f, 0},   // landscape desktop window
    {500, 1300, 575, 1440, 0, -208},
    {575, 1024, 575, 1024, 0, 0},
    {2000, 1000, 800, 1024, -112.5f, 0},  // wider than 800:1024
    {300, 1440, 575, 1440, 0, -208},      // taller than 575:1440
    {1080, 2400, 575, 1277.7778f, 0, -126.8889f},
};

TEST(ScreenFitting, CameraPerWindow) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const engine::View v = fitCamera(c.w, c.h);
    EXPECT_NEAR(v.w, c.camW, 1e-3);
    EXPECT_NEAR(v.h, c.camH, 1e-3);
    EXPECT_NEAR(v.x, c.viewX, 1e-3);
    EXPECT_NEAR(v.y, c.viewY, 1e-3);

    TestGame t;
    t->setWindowSize(c.w, c.h);
    setup_view(t.game());
    const Globals& g = t.g();
    EXPECT_EQ(g.game_width, 575);
    EXPECT_EQ(g.game_height, 1024);
    EXPECT_NEAR(g.display_w, c.camW, 1e-3);
    EXPECT_NEAR(g.display_h, c.camH, 1e-3);
    EXPECT_NEAR(g.view_x, c.viewX, 1e-3);
    EXPECT_NEAR(g.view_y, c.viewY, 1e-3);
    EXPECT_NEAR(g.currentDisplayRatio, static_cast<float>(c.h) / c.w, 1e-5);
    EXPECT_NEAR(t->view().w, c.camW, 1e-3);
    // One surface pixel per game unit.
    EXPECT_EQ(t->renderer().surfaceWidth(), static_cast<int>(std::lround(c.camW)));
    EXPECT_EQ(t->renderer().surfaceHeight(), static_cast<int>(std::lround(c.camH)));
  }
}

TEST(ScreenFitting, TouchesLandInRoomCoordinates) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TestGame t;
    t->setWindowSize(c.w, c.h);
    t.startAt("rm_menu");  // the menu's creation runs the fitting
    float rx, ry;
    t->windowToRoom(c.w / 2.0f, c.h / 2.0f, &rx, &ry);
    EXPECT_NEAR(rx, 287.5, 1e-2);
    EXPECT_NEAR(ry, 512, 1e-2);
    // Outside the aspect range the engine shows the capped camera letter-boxed.
    const float aspect = static_cast<float>(c.w) / c.h;
    if (aspect > 800.0f / 1024 + 1e-4f || aspect < 575.0f / 1440 - 1e-4f) continue;
    // The window's corners are the visible area's corners, its centre the reference centre.
    t->windowToRoom(0, 0, &rx, &ry);
    EXPECT_NEAR(rx, c.viewX, 1.0);
    EXPECT_NEAR(ry, c.viewY, 1.0);
    t->windowToRoom(static_cast<float>(c.w), static_cast<float>(c.h), &rx, &ry);
    EXPECT_NEAR(rx, c.viewX + c.camW, 1.0);  // the surface is a whole number of pixels
    EXPECT_NEAR(ry, c.viewY + c.camH, 1.0);

    // A finger on the window, read back as a touch position in the room.
    t.input().setTouch(0, true, c.w * 0.25f, c.h * 0.75f);
    t.step();
    EXPECT_NEAR(t->device_mouse_x(0), c.viewX + c.camW * 0.25f, 1.0);
    EXPECT_NEAR(t->device_mouse_y(0), c.viewY + c.camH * 0.75f, 1.0);
  }
}

TEST(ScreenFitting, LaterRoomsShowTheCameraAsLastFitted) {
  TestGame t;
  t->setWindowSize(768, 1024);
  t.start();
  t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 10);
  t->room_goto(t->roomId("rMgDressupTask"));
  t.step();
  EXPECT_EQ(t->roomName(), "rMgDressupTask");
  EXPECT_NEAR(t->view().x, -96.5f, 1e-3);
  EXPECT_NEAR(t->view().w, 768, 1e-3);
}

}  // namespace
