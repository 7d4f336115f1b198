// The prize screen's widgets on their own: where the tags stand, the decorations that go by
// themselves, a heart with nothing to count, the video button's pulse, and the home button
// under a wide banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/ads/mediation.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/prize/oDrpPrizeConfetti.hpp"
#include "levels/prize/oDrpPrizeDecorRainbow.hpp"
#include "levels/prize/oDrpPrizeDecorSparks.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"
#include "levels/prize/oDrpPrizeTag.hpp"
#include "levels/prize/oDrpPrizeTagsBar.hpp"
#include "prize_fixture.hpp"

using namespace prize_test;

// Each case builds its own PrizeWorld, so no tags carry over from the case before. The i-th tag
// found is compared with the i-th style given and the i-th place, so the tags must be created in
// the order of the list.
TEST(PrizeWidgets, WhereTheTagsStand) {
  struct Case {
    const char* name;
    std::vector<StyleTag> tags;
    std::vector<std::pair<float, float>> places;  // relative to the strip
  };
  using T = StyleTag;
  const Case cases[] = {
      {"one tag: upper left", {T::cute}, {{-50, -17}}},
      {"two: side by side", {T::cute, T::cool}, {{-50, -17}, {90, -17}}},
      {"three: two above, the third centred below", {T::cute, T::cool, T::glam},
       {{-50, -17}, {90, -17}, {0, 17}}},
      {"four: two by two", {T::cute, T::cool, T::glam, T::warm},
       {{-50, -17}, {90, -17}, {-50, 17}, {90, 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    w.completeLevels({});
    w.play({.worn = {{W::top, Worn::Free}}, .tags = c.tags});
    // By frame 22 the tags must exist but not yet be shown; the visibility check below depends on
    // stopping inside that gap.
    w.runTo(22);
    const oDrpPrizeTagsBar* strip = w.t->first<oDrpPrizeTagsBar>();
    ASSERT_NE(strip, nullptr);
    // The loop dereferences nth(i) without a null check, so a wrong count has to end the test
    // here.
    ASSERT_EQ(w.t->count<oDrpPrizeTag>(), c.places.size());
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      const oDrpPrizeTag* tag = w.t->nth<oDrpPrizeTag>(i);
      EXPECT_FLOAT_EQ(tag->x - strip->x, c.places[i].first) << i;
      EXPECT_FLOAT_EQ(tag->y - strip->y, c.places[i].second) << i;
      // The name table is keyed by the style's enum number written as decimal text.
      EXPECT_EQ(tag->tagName, w.g().dressupTags.at(std::to_string(static_cast<int>(c.tags[i]))));
      EXPECT_EQ(tag->depth(), strip->depth() - 5);
      EXPECT_FALSE(tag->visible) << "hidden until its turn";
    }
  }
}

TEST(PrizeWidgets, DecorationsAndAHeartWithNothingToCount) {
  PrizeWorld w;
  w.completeLevels({});
  w.play({});
  // The outfit is empty, so the level must earn no likes; the heart checks below mean nothing
  // otherwise.
  ASSERT_EQ(w.screen()->likesByLevel, 0);
  w.runTo(20);
  ASSERT_TRUE(w.t->exists<oDrpPrizeConfetti>());
  ASSERT_TRUE(w.t->exists<oDrpPrizeDecorSparks>());
  bool pulsed = false;
  // The heart is looked up anew on each frame, as it need not exist on all of them. The flag
  // gathers over the whole run, so a scale change lasting a single frame still counts as a pulse.
  for (int f = 0; f < 600; ++f) {
    w.t.step();
    if (const oDrpPrizeLikesHeart* h = w.t->first<oDrpPrizeLikesHeart>()) {
      pulsed |= h->currentScale != oDrpPrizeLikesHeart::kStartScale;
      EXPECT_EQ(h->likesNumberDraw, 0);
    }
  }
  EXPECT_FALSE(pulsed) << "nothing counted, no pulse";
  EXPECT_FALSE(w.t->exists<oDrpPrizeConfetti>()) << "played once, gone";
  EXPECT_FALSE(w.t->exists<oDrpPrizeDecorSparks>());
  EXPECT_TRUE(w.t->exists<oDrpPrizeDecorRainbow>()) << "for as long as the screen lasts";
}

TEST(PrizeWidgets, TheVideoButtonPulsesAtTenSecondsEvenAfterATap) {
  PrizeWorld w({.os = engine::OsType::Android});
  // The cast is to a reference, so it throws if the world runs on any other mediation than the
  // simulated one.
  auto& sim = dynamic_cast<engine::SimulatedAdMediation&>(w.game().adMediation());
  sim.script().videoEnd = {"close"};
  w.receive(W::top, 8);
  w.receive(W::bottom, 8);
  w.receive(W::dress, 4);
  w.completeLevels({});
  w.play({.worn = {{W::top, Worn::Free}, {W::bottom, Worn::Free}, {W::shoes, Worn::Free},
                   {W::hair, Worn::Free}}});
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<oDrpPrizeGetPrizeAdsBtn>(); }, 400));
  const long made = w.since();
  // This reference is used up to the last checks, so the same button instance has to outlive the
  // tap and the video.
  const oDrpPrizeGetPrizeAdsBtn& b = *w.t->first<oDrpPrizeGetPrizeAdsBtn>();
  EXPECT_FLOAT_EQ(b.image_xscale, 0.7f);
  w.t.step(60);
  const auto asked = [&] {
    return std::count(sim.calls().begin(), sim.calls().end(), std::string("showRewardedVideo ''"));
  };
  // Counting the difference keeps requests made before the tap out of the result.
  const auto before = asked();
  w.t.tap(b.x, b.y);
  w.t.step(8);
  EXPECT_EQ(asked(), before + 1) << "the video is asked for";
  EXPECT_FALSE(w.t->exists<oInstancePulse>());
  // Ten seconds are 600 frames, counted from the button's appearance and not from the tap.
  // Checking frame 599 and then 600 pins the start to one exact frame, so a tap that restarted the
  // wait would fail here.
  w.runTo(made + 599);
  EXPECT_FALSE(w.t->exists<oInstancePulse>());
  w.runTo(made + 600);
  const oInstancePulse* pulse = w.t->first<oInstancePulse>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_EQ(pulse->id(), b.oPulse);
  // The pulse grows by 3 percent: from a start scale of 0.7 it would peak at 0.721.
  EXPECT_FLOAT_EQ(pulse->finish_scale, pulse->start_scale * 1.03f);
}

TEST(PrizeWidgets, TheHomeButtonUnderAWideBanner) {
  struct Case {
    const char* name;
    bool banner;
    float bannerW;
    float below;  // how far below its place
  };
  const Case cases[] = {
      {"no banner", false, 500, 0},
      {"a narrow banner beside it", true, 300, 0},
      {"a banner too wide to pass", true, 500, 12 + 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrizeWorld w;
    w.completeLevels({});
    w.play({.worn = {{W::top, Worn::Free}}});
    mediation* ads = w.t->first<mediation>();
    ASSERT_NE(ads, nullptr);
    // The sizes are set before the key goes down, because the banner is reported on that very
    // frame.
    ads->yy_pad = 12;
    ads->bannerH = 90;
    ads->bannerW = c.bannerW;
    // The service reports its banner on the frame the Alt key goes down.
    w.t.input().setKey(engine::Key::LeftAlt, c.banner);
    w.t.step();
    const obj_btnBackParental& home = *w.t->first<obj_btnBackParental>();
    EXPECT_FLOAT_EQ(home.y, w.g().view_y + 64 + c.below);
    EXPECT_EQ(w.screen()->bannerOnDisplay, c.banner);
    // The offset is 102 for the 300-wide banner too, although the home button stays in place
    // there: the offset follows the banner being shown, while the button's move also depends on
    // its width.
    EXPECT_FLOAT_EQ(w.screen()->bannerOffsetY, c.banner ? 102 : 0);
    w.t.input().setKey(engine::Key::LeftAlt, false);
    // One step after the release is enough for the same button instance to be back at 64 below the
    // view's top.
    w.t.step();
    EXPECT_FLOAT_EQ(home.y, w.g().view_y + 64) << "back when the banner goes";
  }
}
