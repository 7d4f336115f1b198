// The age gate drawn on the software canvas with the package's pictures, in English and German:
// the window without and with a year, and the wheel in its first-choice and later modes. The
// frames are kept as PNG files in the build tree's test output folder (test_output/age) for a
// look by eye.
#include "age_fixture.hpp"
#include "support/screenshots.hpp"

using namespace age_test;

namespace {

using testing_support::countNear;
using testing_support::pixelAt;
using testing_support::Px;

engine::Image shoot(TestGame& t, const std::string& file) {
  engine::Image frame = testing_support::readFrame(t.game());
  EXPECT_TRUE(testing_support::savePng(frame, "age", file));
  return frame;
}

constexpr Px kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{128, 128, 128};

}  // namespace

TEST(AgeScreens, WindowAndWheelInEnglishAndGerman) {
  for (const char* lang : {"en", "de"}) {
    SCOPED_TRACE(lang);
    HarnessOptions o = testing_support::canvasOptions();
    TestGame t(o);
    bootToMenu(t);
    t.g().current_mod = lang;
    ads(t).requestAge();
    t.step(2);
    const std::string suffix = std::string("_") + lang + ".png";

    // The window: white all over, the prompt's black lines above the field, the two black lines
    // of the field, "----" in it, the confirm button's green below.
    engine::Image img = shoot(t, "window_blank" + suffix);
    ASSERT_EQ(img.width, 575);
    EXPECT_EQ(countNear(img, 0, 900, 575, 1024, kWhite, 2), 575 * 124) << "the white layer";
    EXPECT_GT(countNear(img, 40, 240, 535, 400, kBlack, 60), 1500) << "the prompt";
    EXPECT_GT(countNear(img, 207, 458, 365, 464, kBlack, 30), 600) << "the field's top line";
    EXPECT_GT(countNear(img, 207, 560, 365, 565, kBlack, 30), 600) << "the field's bottom line";
    EXPECT_GT(countNear(img, 230, 490, 345, 535, kBlack, 60), 150) << "----";
    EXPECT_GT(countNear(img, 170, 620, 405, 690, {95, 211, 138}, 40), 3000) << "the confirm button";
    EXPECT_GT(countNear(img, 15, 5, 300, 35, {110, 199, 255}, 40), 40) << "the privacy link";

    // The wheel in its first-choice mode: the screen dimmed, the frame, "----" in the centre row
    // between two grey years.
    openWheel(t);
    t.step(2);
    img = shoot(t, "wheel_first" + suffix);
    const Px dimmed = pixelAt(img, 20, 980);
    EXPECT_LT(dimmed.r, 200);
    EXPECT_GT(dimmed.r, 150);
    EXPECT_GT(countNear(img, 217, 469, 355, 474, kBlack, 30), 400) << "the centre row's top line";
    EXPECT_GT(countNear(img, 230, 490, 345, 535, kBlack, 60), 150) << "---- in the centre row";
    EXPECT_GT(countNear(img, 220, 555, 355, 610, kGrey, 30), 150) << "the grey year below";
    EXPECT_GT(countNear(img, 180, 650, 400, 690, {70, 179, 243}, 40), 80) << "OK and Cancel";

    // A year chosen: the window shows it steadily.
    tapRows(t, 1);
    tapWheelButton(t, obj_age_input_btn::kOk);
    t.step(2);
    img = shoot(t, "window_year" + suffix);
    EXPECT_GT(countNear(img, 210, 485, 365, 540, kBlack, 60), 300) << "the year";

    // The wheel in its later mode, opened at that year.
    openWheel(t);
    t.step(2);
    img = shoot(t, "wheel_later" + suffix);
    EXPECT_GT(countNear(img, 210, 485, 365, 540, kBlack, 60), 300) << "the year in the centre row";
  }
}
