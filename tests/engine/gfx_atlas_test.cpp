// Where small pictures go on the shared atlas pages: no two places (with their gutters) overlap,
// every place stays on its page, space given back is used again, and a page that holds nothing
// more is given back whole.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/gfx/atlas_packer.hpp"

namespace {

using engine::AtlasPacker;

struct Placed {
  AtlasPacker::Place at;
  bool live = true;
};

// The place with its gutter.
AtlasPacker::Rect withGutter(const AtlasPacker& packer, const AtlasPacker::Place& p) {
  const int g = packer.gutter();
  return {p.x - g, p.y - g, p.w + 2 * g, p.h + 2 * g};
}

bool overlap(const AtlasPacker::Rect& a, const AtlasPacker::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

::testing::AssertionResult sound(const AtlasPacker& packer, const std::vector<Placed>& all) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i].live) continue;
    const AtlasPacker::Rect r = withGutter(packer, all[i].at);
    if (r.x < 0 || r.y < 0 || r.x + r.w > packer.pageSize() || r.y + r.h > packer.pageSize())
      return ::testing::AssertionFailure() << "picture " << i << " leaves its page";
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!all[j].live || all[j].at.page != all[i].at.page) continue;
      if (overlap(r, withGutter(packer, all[j].at)))
        return ::testing::AssertionFailure() << "pictures " << i << " and " << j << " overlap";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(AtlasPacker, PlacesAreApartAndOnTheirPage) {
  AtlasPacker packer(256, 2);
  std::vector<Placed> all;
  bool fresh = false;
  all.push_back({packer.place(60, 60, &fresh)});
  EXPECT_TRUE(fresh);
  EXPECT_EQ(all[0].at.page, 0);
  EXPECT_EQ(all[0].at.x, 2);  // its first texel lies inside the gutter
  for (int i = 0; i < 40; ++i) {
    all.push_back({packer.place(10 + i % 7 * 9, 12 + i % 5 * 11, &fresh)});
    ASSERT_GE(all.back().at.page, 0);
    EXPECT_EQ(all.back().at.w, 10 + i % 7 * 9);
  }
  EXPECT_TRUE(sound(packer, all));
  EXPECT_GE(packer.livePages(), 2u);  // forty pictures do not fit one small page
}

TEST(AtlasPacker, PicturesTooBigForAQuarterPageAreNotPlaced) {
  AtlasPacker packer(256, 2);
  struct Case {
    int w, h;
    bool fits;
  } cases[] = {{124, 124, true}, {125, 10, false}, {10, 125, false}, {0, 5, false}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(packer.fits(c.w, c.h), c.fits);
    bool fresh = true;
    const AtlasPacker::Place p = packer.place(c.w, c.h, &fresh);
    EXPECT_EQ(p.page >= 0, c.fits);
    if (!c.fits) {
      EXPECT_FALSE(fresh);
    }
  }
}

TEST(AtlasPacker, FreedSpaceIsUsedAgainAndEmptyPagesGoBack) {
  AtlasPacker packer(256, 2);
  bool fresh = false;
  const AtlasPacker::Place a = packer.place(100, 100, &fresh);
  const AtlasPacker::Place b = packer.place(100, 100, &fresh);
  EXPECT_EQ(a.page, b.page);
  EXPECT_EQ(packer.pictures(a.page), 2);
  EXPECT_FALSE(packer.release(a));  // b still lives there
  const AtlasPacker::Place c = packer.place(100, 100, &fresh);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(c.page, a.page);
  EXPECT_EQ(c.x, a.x);
  EXPECT_EQ(c.y, a.y);
  EXPECT_FALSE(packer.release(b));
  EXPECT_TRUE(packer.release(c));  // the last one: the page goes back
  EXPECT_EQ(packer.livePages(), 0u);
  EXPECT_FALSE(packer.release(c));  // given back twice: nothing happens
  const AtlasPacker::Place d = packer.place(120, 120, &fresh);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(d.page, a.page);  // the page number is used again
}

// Pictures come and go as rooms load and purge theirs: the layout stays sound, and once all
// are gone no page is kept.
TEST(AtlasPacker, StaysSoundThroughManyPlacesAndReleases) {
  AtlasPacker packer(512, 2);
  std::mt19937 rng(7);
  std::vector<Placed> all;
  for (int step = 0; step < 3000; ++step) {
    const bool add = all.empty() || rng() % 3 != 0;
    if (add) {
      bool fresh = false;
      const int w = 1 + static_cast<int>(rng() % 120), h = 1 + static_cast<int>(rng() % 120);
      all.push_back({packer.place(w, h, &fresh)});
      ASSERT_GE(all.back().at.page, 0);
    } else {
      Placed& p = all[rng() % all.size()];
      if (p.live) packer.release(p.at), p.live = false;
    }
    if (step % 250 == 0) {
      ASSERT_TRUE(sound(packer, all)) << "at step " << step;
    }
  }
  EXPECT_TRUE(sound(packer, all));
  for (Placed& p : all)
    if (p.live) packer.release(p.at), p.live = false;
  EXPECT_EQ(packer.livePages(), 0u);
}

}  // namespace
