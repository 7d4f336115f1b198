// The simulated adverts as the player sees them, on the software canvas with the generated
// package: the curtain closing, the interstitial behind it, the reward video and the banner with
// its frame. The frames are kept in the build tree (test_output/ads) for a look by eye.
#include "ads_fixture.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/screenshots.hpp"

using namespace ads_test;

namespace {

constexpr engine::Colour kScreen = engine::makeColourRgb(150, 205, 250);

// A plain screen: a light blue room with a few pale cards.
struct PlainScreen : GameObject {
  void onDraw() override {
    auto& g = game().graphics();
    g.drawRect(0, 0, 575, 1024, kScreen, 1);
    for (int k = 0; k < 4; ++k)
      g.drawRect(60, 120.0f + 220 * k, 515, 280.0f + 220 * k, engine::makeColourRgb(250, 250, 235), 1);
  }
};

using testing_support::Px;

class Shots {
public:
  explicit Shots(AdsWorld& w) : w_(w) {
    testing_support::testOutputDir("ads");
  }
  // Saves the frame drawn last and keeps it for pixel checks.
  void take(const char* file) {
    frame_ = testing_support::readFrame(w_.t.game());
    ASSERT_TRUE(testing_support::savePng(frame_, "ads", file));
  }
  Px at(int x, int y) const { return testing_support::pixelAt(frame_, x, y); }

private:
  AdsWorld& w_;
  engine::Image frame_;
};

void expectNear(Px p, int r, int g, int b, int tolerance = 4) {
  EXPECT_NEAR(p.r, r, tolerance);
  EXPECT_NEAR(p.g, g, tolerance);
  EXPECT_NEAR(p.b, b, tolerance);
}

AdsOptions canvasOptions() {
  AdsOptions o;
  o.makeRenderer = testing_support::makeGameCanvas;
  o.script.showFrames = 120;
  return o;
}

void addFont(AdsWorld& w) {
  w.t.g().font = w.t->graphics().addFont(w.t->files(), "Tirvofont-Regular.ttf", 90);
  ASSERT_TRUE(w.t->graphics().fontExists(w.t.g().font));
}

// Asks for an interstitial while none is loaded, which brings the load forward to 2 s, and
// runs until it is loaded.
void loadSoon(AdsWorld& w) {
  w.ads->fnShowInter();
  w.waitForInterstitial();
}

}  // namespace

TEST(AdsScreens, TheInterstitialBehindTheCurtain) {
  AdsWorld w(canvasOptions());
  addFont(w);
  w.t->create<PlainScreen>(0, 0, 100);
  loadSoon(w);
  Shots shots(w);

  w.ads->fnShowInter();
  // Closing in: the drapes come in from both sides over the dimmed screen.
  w.t.step(22);
  shots.take("curtain_closing.png");
  const Px drape = shots.at(20, 750);
  EXPECT_GT(drape.r, 180);
  EXPECT_LT(drape.g, 150);
  expectNear(shots.at(287, 750), 60, 82, 100);
  // Closed, its heart growing: the interstitial is asked for when this ends.
  w.t.step(14);
  shots.take("curtain_closed.png");
  EXPECT_GT(shots.at(287, 750).r, 180);

  // The interstitial plays over it, a full-screen card.
  w.t.step(6 + 30);
  ASSERT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "idle_open");
  shots.take("interstitial.png");
  expectNear(shots.at(5, 1000), 30, 110, 150);   // the card's background
  expectNear(shots.at(100, 500), 255, 246, 220); // its middle panel
  expectNear(shots.at(287, 300), 255, 200, 60);  // the panel's band
  // The time it has run: a quarter of its bar.
  expectNear(shots.at(57 + 460 / 4 - 5, 826), 255, 200, 60);
  expectNear(shots.at(57 + 460 / 4 + 5, 826), 40, 48, 110);

  // Closed by the player: the drapes part again.
  w.t.step(90 + 8);
  ASSERT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "close");
  shots.take("curtain_opening.png");
  EXPECT_GT(shots.at(20, 750).r, 180);
  expectNear(shots.at(287, 750), 60, 82, 100);
  w.t.step(22);
  EXPECT_FALSE(w.curtainUp());
  w.t.step(1);
  shots.take("after.png");
  expectNear(shots.at(20, 750), 150, 205, 250);
}

TEST(AdsScreens, TheRewardVideoAndTheBanner) {
  AdsWorld w(canvasOptions());
  addFont(w);
  w.t->create<PlainScreen>(0, 0, 100);
  Shots shots(w);

  w.ads->fnShowReward();
  w.t.step(60);
  shots.take("reward_video.png");
  expectNear(shots.at(5, 1000), 92, 36, 120);

  w.waitForBanner();
  w.go("rMgDressupTask");
  w.t->create<PlainScreen>(0, 0, 100);
  w.t.step(45);
  ASSERT_TRUE(w.ext->bannerOnScreen());
  shots.take("banner.png");
  // The 320 x 50 banner at the top centre, its AD mark on the left.
  expectNear(shots.at(135, 5), 255, 200, 60);
  expectNear(shots.at(300, 45), 255, 246, 220);
  // Below it a solid edge one unit high, a soft glow, then the screen.
  expectNear(shots.at(300, 50), 233, 255, 166);
  const Px glow = shots.at(300, 53);
  EXPECT_GT(glow.r, 160);
  EXPECT_LT(glow.r, 225);
  EXPECT_GT(glow.g, 225);
  expectNear(shots.at(300, 60), 150, 205, 250);
}

// The closed curtain covers the whole view, whatever the window's shape: the reference area, a
// tall phone whose view reaches above and below the room, and a tablet whose view reaches past
// its sides. No pixel of the screen behind shows anywhere, edges and corners included.
TEST(AdsScreens, TheClosedCurtainCoversTheWholeViewOnEveryShape) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {
      {"575x1024", 575, 1024}, {"1080x2332", 1080, 2332}, {"1536x2048", 1536, 2048}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsOptions o = canvasOptions();
    o.windowW = c.w;
    o.windowH = c.h;
    o.makeRenderer = [&c] {
      return engine::makeSdlRenderer(engine::SdlCanvasConfig{c.w, c.h, c.w, c.h});
    };
    AdsWorld w(o);
    w.t->create<PlainScreen>(0, 0, 100);
    loadSoon(w);
    w.ads->fnShowInter();
    w.t.step(36);
    ASSERT_EQ(w.t->first<oInterBackgroundAnimation>()->animation(), "open");
    Shots shots(w);
    shots.take((std::string("curtain_closed_") + c.name + ".png").c_str());
    const engine::Image frame = testing_support::readFrame(w.t.game());
    ASSERT_GT(frame.width, 0);
    // The drapes, their gold bands, the valance and the heart are all warm; the dimmed screen
    // and the clear colour beyond the room are not.
    int uncovered = 0, firstRow = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (testing_support::pixelAt(frame, x, y).r < 150) {
          ++uncovered;
          if (firstRow < 0) firstRow = y;
        }
    EXPECT_EQ(uncovered, 0) << "first uncovered row " << firstRow << " of " << frame.height;
  }
}
