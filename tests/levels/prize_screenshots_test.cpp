// The prize screen drawn with the package's pictures on the software canvas at four moments of
// its show. The frames are kept in the build tree's test output folder (test_output/levels) for
// a look by eye.
#include <gtest/gtest.h>

#include "gates/parental/obj_btnBackParental.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "levels/prize/oDrpPrizeLikesBar.hpp"
#include "levels/prize/oDrpPrizeLikesHeart.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "levels/prize/obj_drpPrizeCoins.hpp"
#include "prize_fixture.hpp"
#include "support/screenshots.hpp"

using namespace prize_test;

namespace {

// By the values of the likes table these things make 5 + 16 + 5 + 16 = 42 likes and the tags 6
// more, far above the target on a first finished level.
Play photographed() {
  return {.series = 1,
          .index = 2,
          .worn = {{W::top, Worn::Free}, {W::bottom, Worn::Video}, {W::shoes, Worn::Free},
                   {W::hair, Worn::AlwaysOpen}},
          .tags = {StyleTag::cute, StyleTag::cool, StyleTag::glam},
          .tagsWorn = {{"cute", 2}, {"cool", 1}, {"glam", 3}},
          .girl = true};
}

engine::Image frame(PrizeWorld& w) { return testing_support::readFrame(w.t.game()); }

using testing_support::brightness;

// Pixels of a rectangle that differ clearly between two frames.
int changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  // The rectangle takes in x0 and y0 but not x1 and y1, and is clamped to the first frame alone,
  // so the second must be at least as large.
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x)
      n += std::abs(brightness(a, x, y) - brightness(b, x, y)) > 60;
  return n;
}

// Near-white pixels of a rectangle.
int white(const engine::Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) n += brightness(img, x, y) > 735;
  return n;
}

}  // namespace

TEST(PrizeScreens, FourMomentsOfTheShow) {
  // Reached: the photo, the counting, the gift.
  {
    PrizeWorld w({.canvas = true});
    w.completeLevels({});
    w.play(photographed());
    const oDrpPrizeController& s = *w.screen();
    ASSERT_TRUE(s.getPrize);
    // Early enough for the flash to cover the screen, and before the photo appears at frame 20.
    w.runTo(3);
    const engine::Image flash = frame(w);
    // Nine tenths of the 588800 pixels, that is 529920, must be near white.
    EXPECT_GT(white(flash, 0, 0, 575, 1024), 575 * 1024 * 9 / 10) << "the flash whitens it all";

    // By now the flash is gone (frame 53) and the photo has stopped bouncing (frame 32), so its
    // margins can be measured.
    w.runTo(60);
    const engine::Image photo = frame(w);
    keepPng("prize_1_photo.png", photo);
    // The reference is used again after the gift begins; that works because the photo is then
    // hidden, not destroyed.
    const oDrpPrizePhoto& p = *w.t->first<oDrpPrizePhoto>();
    // The white frame shows around the picture: its margins are white.
    EXPECT_GT(white(photo, static_cast<int>(p.frameLeft) + 2, static_cast<int>(p.frameTop) + 2,
                    static_cast<int>(p.frameRight) - 2, static_cast<int>(p.frameTop) + 8),
              200);

    w.runTo(100);
    const engine::Image counting = frame(w);
    keepPng("prize_2_counting.png", counting);
    const oDrpPrizeLikesBar& bar = *w.t->first<oDrpPrizeLikesBar>();
    // The heart shows the things' likes exactly, so the tags have not added theirs yet.
    EXPECT_EQ(w.t->first<oDrpPrizeLikesHeart>()->likesNumberDraw, s.likesByLevel);
    EXPECT_GT(bar.currentValue, 0) << "hearts have landed";
    // The bar has stood there since frame 20 and is in both frames, so the difference comes from
    // its filling.
    EXPECT_GT(changed(counting, photo, static_cast<int>(bar.x) - 170, static_cast<int>(bar.y) - 20,
                      static_cast<int>(bar.x) + 170, static_cast<int>(bar.y) + 20),
              300)
        << "the bar fills";

    ASSERT_TRUE(w.t.stepUntil([&] { return !w.t->first<oDrpPrizePhoto>()->visible; }, 400));
    w.t.step(30);
    const engine::Image gift = frame(w);
    keepPng("prize_3_gift.png", gift);
    const oDrpPrizePrizeBtn& box = *w.t->first<oDrpPrizePrizeBtn>();
    EXPECT_GT(changed(gift, counting, static_cast<int>(box.x) - 60, static_cast<int>(box.y) - 60,
                      static_cast<int>(box.x) + 60, static_cast<int>(box.y) + 60),
              2000)
        << "the box at the centre";
    // The same strip that held more than 200 white pixels while the photo was shown.
    EXPECT_LT(white(gift, static_cast<int>(p.frameLeft) + 2, static_cast<int>(p.frameTop) + 2,
                    static_cast<int>(p.frameRight) - 2, static_cast<int>(p.frameTop) + 8),
              50)
        << "the photo is gone";
    EXPECT_FALSE(w.t.logged("sprite load error"));
  }
  // Missed with ads on: the video offer, the next and the home buttons.
  {
    PrizeWorld w({.canvas = true});
    // Receiving these categories in full raises the target, and the weaker outfit below brings the
    // likes from 48 down to 4 x 5 + 1 = 21, so that the target is missed.
    for (W cat : {W::top, W::bottom, W::dress}) w.receiveAll(cat);
    w.completeLevels({});
    Play missed = photographed();
    for (auto& [category, kind] : missed.worn) kind = Worn::Free;
    missed.tagsWorn = {{"cute", 1}};
    w.play(missed);
    ASSERT_FALSE(w.screen()->getPrize);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->exists<oDrpPrizeGetPrizeAdsBtn>(); }, 400));
    w.t.step(2);
    // A baseline with the video button but neither of the others: the next button comes 120 frames
    // after the choice and the home button 50 after that. The limit of 200 below covers these 170
    // frames.
    const engine::Image offered = frame(w);
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->first<obj_btnBackParental>()->mt_enable; }, 200));
    w.t.step(2);
    const engine::Image buttons = frame(w);
    keepPng("prize_4_offer.png", buttons);
    const oDrpPrizeNextBtn& next = *w.t->first<oDrpPrizeNextBtn>();
    const obj_btnBackParental& home = *w.t->first<obj_btnBackParental>();
    // Of the 6400 pixels in this square more than 1500 must have changed, which the button
    // appearing there brings about.
    EXPECT_GT(changed(buttons, offered, static_cast<int>(next.x) - 40, static_cast<int>(next.y) - 40,
                      static_cast<int>(next.x) + 40, static_cast<int>(next.y) + 40),
              1500);
    EXPECT_GT(changed(buttons, offered, static_cast<int>(home.x) - 40, static_cast<int>(home.y) - 40,
                      static_cast<int>(home.x) + 40, static_cast<int>(home.y) + 40),
              1500);
    EXPECT_FALSE(w.t.logged("sprite load error"));
  }
}
