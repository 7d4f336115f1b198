// The coin counter: where it sits, how it pulses, the number it shows and how it steps down
// below the advertising banner.
#include <gtest/gtest.h>

#include "dressup/level/LevelRecord.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/coins/add_fly_money.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "shop/coins/obj_CoinInfoPanel.hpp"
#include "shop/coins/pulse_curve.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

// The menu's counter at the top right of the view.
obj_CoinInfoPanel& menuPanel(TestGame& t) {
  return t->create<obj_CoinInfoPanel>(t.g().view_x + t.g().display_w, t.g().view_y + 50, -77);
}

TEST(CoinPanel, SitsInsideTheTopRightCorner) {
  TestGame t;
  t->setWindowSize(1080, 2520);  // a tall phone: the view grows downwards and upwards
  t.startAt("rm_menu");
  obj_CoinInfoPanel& panel = menuPanel(t);
  const engine::SpriteInfo* bar = t->sprites().info(panel.sprite_index);
  ASSERT_NE(bar, nullptr);
  const float right = t.g().view_x + t.g().display_w;
  EXPECT_FLOAT_EQ(panel.x, right - bar->width / 2.0f);
  EXPECT_FLOAT_EQ(panel.x + bar->width * 0.8f / 2, right - bar->width / 10.0f);
  EXPECT_FLOAT_EQ(panel.y, t.g().view_y + 50);
  EXPECT_FLOAT_EQ(panel.image_xscale, 0.8f);
  EXPECT_FLOAT_EQ(panel.start_image_yscale, 0.8f);
  t.step();
  EXPECT_FLOAT_EQ(panel.y, t.g().view_y + 50) << "it rests where it was made";
}

TEST(CoinPanel, PulseCurveStartsAndEndsAtOne) {
  EXPECT_FLOAT_EQ(pulseFactor(0), 1);
  EXPECT_FLOAT_EQ(pulseFactor(1), 1);
  float peak = 0;
  for (int k = 1; k < 20; ++k) peak = std::max(peak, pulseFactor(k / 20.0f));
  EXPECT_GT(peak, 1.05f) << "a pulse that shows";
  EXPECT_LT(peak, 1.5f);
  EXPECT_EQ(ac_pulse().channelCount(), 1);
}

TEST(CoinPanel, PulseTimeline) {
  TestGame t;
  t.startAt("rm_menu");
  obj_CoinInfoPanel& panel = menuPanel(t);
  t.step();
  panel.start_pulse();
  std::vector<float> scales;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame == 10) panel.start_pulse();  // ignored: one is running
    t.step();
    ASSERT_FLOAT_EQ(panel.image_xscale, panel.image_yscale);
    scales.push_back(panel.image_xscale);
  }
  // 31 frames of rest x curve, four beats in 30 frames, the last frame at rest.
  for (int k = 0; k <= 30; ++k) {
    SCOPED_TRACE(k);
    const float phase = (k * 4 % 30) / 30.0f;
    EXPECT_FLOAT_EQ(scales[k], 0.8f * pulseFactor(phase));
  }
  EXPECT_GT(scales[2], 0.8f * 1.05f) << "mid-beat it is larger";
  EXPECT_FLOAT_EQ(scales[30], 0.8f);
  for (int k = 31; k < 40; ++k) EXPECT_FLOAT_EQ(scales[k], 0.8f) << "no restart, no extra frames";
  EXPECT_FALSE(panel.pulse);

  // Idle again, a new call pulses again from its start.
  panel.start_pulse();
  t.step(3);
  EXPECT_FLOAT_EQ(panel.image_xscale, 0.8f * pulseFactor(8 / 30.0f));
}

TEST(CoinPanel, TheNumberFollowsTheCoinsAsTheyLand) {
  TestGame t;
  t.startAt("rm_menu");
  t.g().coins = 5;
  obj_CoinInfoPanel& panel = menuPanel(t);
  t.step();
  EXPECT_EQ(panel.shownText(), "5");
  add_fly_money(t.game(), 15, 1, 100, 800);
  std::vector<int> shown;
  for (int frame = 0; frame < 100; ++frame) {
    t.step();
    ASSERT_EQ(panel.shownText(), std::to_string(t.g().coins)) << "drawn afresh every frame";
    const int n = std::stoi(panel.shownText());
    if (shown.empty() || shown.back() != n) shown.push_back(n);
  }
  // Every value from 5 to 20 was on screen: one coin at a time.
  std::vector<int> expected;
  for (int n = 5; n <= 20; ++n) expected.push_back(n);
  EXPECT_EQ(shown, expected);
}


// A mediation whose banner is up exactly when the test says so.
class BannerSwitch : public engine::SimulatedAdMediation {
public:
  explicit BannerSwitch(bool* up) : up_(up) {}
  bool bannerOnScreen() const override { return *up_; }

private:
  bool* up_;
};

TEST(CoinPanel, StepsDownBelowTheBanner) {
  struct Case {
    const char* name;
    bool service;
    bool banner;
    bool photo;
    float below;  // how far below its resting height
  };
  const Case cases[] = {
      {"no advertising service", false, false, false, 0},
      {"no banner", true, false, false, 0},
      {"banner shown", true, true, false, 12 + 90},
      {"banner shown on the prize screen", true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    bool bannerUp = false;
    t->setAdMediation(std::make_unique<BannerSwitch>(&bannerUp));
    // A level to play, so the task screen stays.
    t.g().levelSeria = t.g().levelIndex = 0;
    t.g().levelsData[levelKey(0, 0)] = newLevelRecord();
    t.startAt(c.photo ? "rMgDressupPrize" : "rMgDressupTask");
    mediation* ads = nullptr;
    if (c.service) {
      ads = &t->create<mediationIronSource>(0, 0, -1);
      ads->yy_pad = 12;
      ads->bannerH = 90;
    }
    if (c.photo) t->create<oDrpPrizePhoto>(200, 400, -40);
    obj_CoinInfoPanel& panel = menuPanel(t);
    const float rest = panel.restingY;
    t.step();
    EXPECT_FLOAT_EQ(panel.y, rest);
    bannerUp = ads && c.banner;
    t.step();
    EXPECT_FLOAT_EQ(panel.y, rest + c.below);
    t.step(5);
    EXPECT_FLOAT_EQ(panel.y, rest + c.below) << "it stays there while the banner shows";
    bannerUp = false;
    t.step();
    EXPECT_FLOAT_EQ(panel.y, rest) << "back on the frame the banner goes";
  }
}

}  // namespace
