// Each dialog drawn over a plain screen on the software canvas; the frames are kept as PNG files
// in the build tree's test output folder (test_output/dialogs) for a look by eye.
#include "dialog_fixture.hpp"
#include "dressup/level/oDrpData.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "frame/dialogs/oDlgPauseController.hpp"
#include "support/screenshots.hpp"

using namespace frame_test;

namespace {

// A plain screen: a light blue room with a few pale cards.
struct PlainScreen : GameObject {
  void onDraw() override {
    auto& g = game().graphics();
    g.drawRect(0, 0, 575, 1024, engine::makeColourRgb(150, 205, 250), 1);
    for (int k = 0; k < 4; ++k)
      g.drawRect(60, 120.0f + 220 * k, 515, 280.0f + 220 * k, engine::makeColourRgb(250, 250, 235), 1);
  }
};

using testing_support::Px;
Px at(const engine::Image& img, int x, int y) { return testing_support::pixelAt(img, x, y); }

struct DialogCase {
  const char* file;
  std::function<void(Game&)> open;
  bool hasText;
};

std::vector<DialogCase> dialogCases() {
  return {
      {"pause.png",
       [](Game& g) {
         g.create<oDrpData>(0, 0, 0).eventArg1 = "lvl";
         g.create<oDlgPauseController>(287.5f, 512, 0);
       },
       false},
      {"exit.png", [](Game& g) { g.create<oDlgExitController>(287.5f, 512, 0); }, true},
      {"no_internet.png", [](Game& g) { g.create<oDlgNoInetController>(287.5f, 512, 0); }, true},
      {"no_reward.png", [](Game& g) { g.create<oDlgNoRewardController>(287.5f, 512, 0); }, true},
      {"no_internet_ru.png",
       [](Game& g) {
         g.globals.current_mod = "ru";
         g.create<oDlgNoInetController>(287.5f, 512, 0);
       },
       true},
      {"exit_tr.png",
       [](Game& g) {
         g.globals.current_mod = "tr";
         g.create<oDlgExitController>(287.5f, 512, 0);
       },
       true},
  };
}

}  // namespace

TEST(DialogScreens, EachDialogOverAPlainScreen) {
  const std::vector<DialogCase> cases = dialogCases();
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.file);
    DialogWorld w(/*canvas=*/true);
    w.t->create<PlainScreen>(0, 0, 100);
    c.open(w.t.game());
    w.t.step(3);
    const engine::Image frame = testing_support::readFrame(w.t.game());
    ASSERT_EQ(frame.width, 575);
    ASSERT_EQ(frame.height, 1024);
    ASSERT_TRUE(testing_support::savePng(frame, "dialogs", c.file));
    // The screen behind is dimmed to 40 %: light blue (150, 205, 250) becomes (60, 82, 100).
    const Px dim = at(frame, 20, 20);
    EXPECT_NEAR(dim.r, 60, 3);
    EXPECT_NEAR(dim.g, 82, 3);
    EXPECT_NEAR(dim.b, 100, 3);
    // The frame is drawn at 0.8 (400 x 336) around the centre, undimmed: its pink fill just
    // inside its left edge, the dim just outside.
    const Px inside = at(frame, 287 - 190, 512);
    EXPECT_NEAR(inside.r, 255, 3);
    EXPECT_NEAR(inside.g, 236, 3);
    const Px outside = at(frame, 287 - 205, 512);
    EXPECT_LT(outside.r, 120);
    if (c.hasText) {
      // Dark text ink somewhere on the frame's middle band.
      int dark = 0;
      for (int y = 400; y < 600; ++y)
        for (int x = 100; x < 475; ++x) {
          const Px p = at(frame, x, y);
          if (p.r < 150 && p.g < 100 && p.b > 80 && p.b < 160) ++dark;
        }
      EXPECT_GT(dark, 100);
    }
  }
}

// The same dialogs with the generated package's pictures (test_output/dialogs_pack).
TEST(DialogScreens, EachDialogWithThePackagePictures) {
  for (const DialogCase& c : dialogCases()) {
    SCOPED_TRACE(c.file);
    FrameWorld w(testing_support::canvasOptions());
    w.t->create<PlainScreen>(0, 0, 100);
    c.open(w.t.game());
    w.t.step(3);
    const engine::Image frame = testing_support::readFrame(w.t.game());
    ASSERT_TRUE(testing_support::savePng(frame, "dialogs_pack", c.file));
    // No placeholder gear anywhere: every picture of the dialog came from the package.
    EXPECT_FALSE(w.t.logged("sprite load error")) << c.file;
  }
}
