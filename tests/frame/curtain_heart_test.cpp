// The interstitial curtain's heart, drawn on the software canvas with the generated package: no
// speck in the middle while the drapes come in, and the whole heart on the closed curtain. The
// two frames are kept side by side (test_output/fit/Curtain.png) for a look by eye.
#include "ads_fixture.hpp"
#include "support/screenshots.hpp"

using namespace ads_test;

namespace {

// Pixels of the heart's gold inside a box around the screen's middle.
int goldAround(const engine::Image& img, int half) {
  return testing_support::countNear(img, 287 - half, 512 - half, 287 + half, 512 + half, {255, 210, 63}, 40);
}

// "open" lasts 0.7 s.
constexpr int kOpenFrames = 42;

}  // namespace

TEST(CurtainHeart, NoSpeckWhileClosingAndTheWholeHeartOnceClosed) {
  AdsOptions o;
  o.makeRenderer = testing_support::makeGameCanvas;
  o.script.showFrames = 120;
  AdsWorld w(o);
  w.ads->fnShowInter();
  w.waitForInterstitial();
  w.ads->fnShowInter();
  ASSERT_TRUE(w.curtainUp());
  w.t.step(2);
  const engine::Image closing = testing_support::readFrame(w.t.game());
  EXPECT_EQ(goldAround(closing, 40), 0) << "nothing in the middle while the drapes come in";
  // The last frames of "open": the drapes have met and the heart has grown (the interstitial
  // comes over it once "open" has ended).
  w.t.step(kOpenFrames - 3);
  ASSERT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "open");
  const engine::Image closed = testing_support::readFrame(w.t.game());
  EXPECT_GT(goldAround(closed, 110), 8000) << "the heart at its own size on the closed curtain";
  EXPECT_TRUE(testing_support::savePng(testing_support::contactSheet({closing, closed}, 2), "fit", "Curtain.png"));
}
