// The gate over the main menu and the panel in English, in Russian and offline with its dialog,
// drawn on the software canvas with the package's pictures. The frames are kept as PNG files in
// the build tree's test output folder (test_output/parental) for a look by eye.
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "gates/parental/captcha.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "gates/parental/oPrivasy.hpp"
#include "gates_fixture.hpp"
#include "support/screenshots.hpp"

using namespace gates_test;

namespace {

using testing_support::countNear;
using testing_support::pixelAt;
using testing_support::Px;

engine::Image shoot(TestGame& t, const char* file) {
  engine::Image frame = testing_support::readFrame(t.game());
  EXPECT_TRUE(testing_support::savePng(frame, "parental", file));
  return frame;
}

// A seed whose first question is 10 + 0 = ?.
constexpr std::uint64_t kWidestQuestionSeed = 17;

HarnessOptions canvas(bool network = true) {
  HarnessOptions o = testing_support::canvasOptions();
  o.network = network;
  return o;
}

}  // namespace

TEST(ParentalScreens, GateOverTheMenu) {
  TestGame t(canvas());
  bootToMenu(t);
  // The widest question there is: 10 + 0 = ?.
  t->random().reseed(kWidestQuestionSeed);
  captcha(t.game(), t.find<obj_btnParental>()->id(), 0);
  t.step(2);
  ASSERT_TRUE(t->exists<obj_captcha>());
  ASSERT_EQ(t.find<obj_captcha>()->task_string, "10 + 0 = ?");
  const engine::Image img = shoot(t, "gate_over_menu.png");
  ASSERT_EQ(img.width, 575);
  // Outside the frame the menu is dimmed to 40 %: nothing there is brighter than that.
  const Px dim = pixelAt(img, 20, 980);
  EXPECT_LT(dim.r, 110);
  EXPECT_LT(dim.b, 110);
  // The frame's pale fill is undimmed, and the answers' purple labels stand on the row below
  // the question.
  const Px fill = pixelAt(img, 287, 380);
  EXPECT_GT(fill.r, 230);
  EXPECT_GT(fill.b, 230);
  EXPECT_GT(countNear(img, 43, 530, 533, 615, {154, 85, 192}, 30), 200);
  // The question's white letters with their purple rim, all inside the frame's pale fill.
  EXPECT_GT(countNear(img, 100, 410, 475, 495, {255, 255, 255}, 4), 200);
  EXPECT_GT(countNear(img, 100, 410, 475, 495, {154, 85, 192}, 30), 200);
  EXPECT_EQ(countNear(img, 52, 410, 72, 495, {255, 255, 255}, 4), 0);
  EXPECT_EQ(countNear(img, 503, 410, 523, 495, {255, 255, 255}, 4), 0);
}

TEST(ParentalScreens, PanelInEnglishAndRussianAndOffline) {
  struct Case {
    const char* file;
    const char* lang;
    bool offline;
  };
  for (const Case& c : {Case{"panel_en.png", "en", false}, Case{"panel_ru.png", "ru", false},
                        Case{"panel_offline.png", "en", true}}) {
    SCOPED_TRACE(c.file);
    TestGame t(canvas(!c.offline));
    bootToMenu(t);
    t.g().current_mod = c.lang;
    t->room_goto(t->roomId("rm_parental"));
    t.step(3);
    if (c.offline) {
      press(t, *t.find<oPrivasy>(), 12);
      ASSERT_TRUE(t->exists<oDlgNoInetController>());
    }
    const engine::Image img = shoot(t, c.file);
    // The purple-hearts background behind (dimmed under the dialog).
    const Px bg = pixelAt(img, 10, 500);
    if (c.offline) {
      EXPECT_LT(bg.r, 110);
    } else {
      EXPECT_GT(bg.r, 190);
      EXPECT_GT(bg.b, 200);
    }
    // The rate button's orange and the dark heading ink.
    if (!c.offline) {
      EXPECT_GT(countNear(img, 120, 540, 455, 620, {255, 170, 90}, 40), 2000);
      EXPECT_GT(countNear(img, 50, 110, 525, 170, {92, 44, 112}, 30), 100);
    }
  }
}
