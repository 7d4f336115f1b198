// The walk through a level's categories on the dress-up screen: the arrows and what they offer
// at every position, the first arrival in a new group (the girl's reaction and the step
// analytics), and the tutorial hints on the next arrow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dressup/palettes/oDrpMainColorBar.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/sound/snd.hpp"
#include "frame/widgets/oHelp.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::Screen;
using screen_test::ScreenOptions;
using screen_test::W;

// Waits until the next arrow's stars are over (the arrow state follows them).
void settle(Screen& s) {
  ASSERT_TRUE(s.t.stepUntil([&] { return !s.next->drawStars; }, 120));
  s.t.step(1);
}

// Ends a reaction of the girl now, if one plays.
void endReaction(Screen& s) {
  const std::string a(s.girl->animationName());
  if (a.rfind("animation", 0) == 0 || a.rfind("emotion_", 0) == 0) girl_test::endAnimation(s.t, *s.girl);
}

TEST(DressupWalk, TheArrowsOfferOnlyReachedCategoriesAndLeadIntoPhotoModeFromTheLast) {
  // Two clothes, one make-up and one accessory category.
  Screen s(screen_test::levelAsking({W::top, W::shoes, W::lip, W::glasses}));
  ASSERT_EQ(s.categories(), 4);
  using Act = std::function<void(Screen&)>;
  const Act choose = [](Screen& w) { w.choose(); };
  const Act next = [](Screen& w) { w.tapNext(); };
  const Act prev = [](Screen& w) { w.tapOn(*w.prev); };
  struct Step {
    const char* what;
    Act act;
    int index, complete;
    bool nextShown, toPhoto, prevShown;
    // The analytics the step sends ("" none).
    const char* event;
    // The stars and their sound come with this tap.
    bool stars = false;
  };
  const std::vector<Step> steps = {
      {"at the start: no arrow", nullptr, 0, 0, false, false, false, ""},
      {"a thing chosen: the next arrow", choose, 0, 1, true, false, false, ""},
      {"next: the first tap after a new category has stars", next, 1, 1, false, false, true,
       "5_tap_next_1", true},
      {"back to the first category", prev, 0, 1, true, false, false, "-1_tap_back"},
      {"a thing chosen again changes nothing", choose, 0, 1, true, false, false, ""},
      {"forward over a done category: no stars", next, 1, 1, false, false, true, "5_tap_next_1"},
      {"the second thing", choose, 1, 2, true, false, true, ""},
      {"into make-up", next, 2, 2, false, false, true, "5_tap_next_2", true},
      {"the make-up thing", choose, 2, 3, true, false, true, ""},
      {"onto the last category", next, 3, 3, false, false, true, "5_tap_next_3", true},
      {"the last thing: the next arrow leads to photo mode", choose, 3, 4, true, true, true, ""},
      {"back from the last category", prev, 2, 4, true, true, true, "-1_tap_back"},
      {"forward again: stars, since the last category was just completed", next, 3, 4, true, true,
       true, "5_tap_next_3", true},
      {"into photo mode", next, 3, 4, false, true, true, "5_tap_next_4"},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    s.clearEvents();
    if (st.act) st.act(s);
    endReaction(s);
    EXPECT_EQ(s.next->drawStars, st.stars);
    if (st.stars) {
      EXPECT_TRUE(s.t->audio().isSoundPlaying(soundAsset(s.game(), "fx_free_click_cat")));
      EXPECT_EQ(s.next->starsAnimation(), "animation");
      EXPECT_FALSE(s.next->clickable);  // usable again when the stars end
    }
    settle(s);
    EXPECT_EQ(s.walk->currentCategoryIndex, st.index);
    EXPECT_EQ(s.walk->completeCategoriesNumber, st.complete);
    EXPECT_EQ(*s.walk->currentCategory, s.data->levelCategories.everyone[st.index]);
    if (std::string(st.event) == "5_tap_next_4") {
      // The step into photo mode: the screen fades to white.
      EXPECT_TRUE(s.screen->goToPhoto || s.t->exists<oDrpMainPhotoController>());
      EXPECT_EQ(s.next->toPhotoEvent, 1);
    } else {
      EXPECT_EQ(s.next->visible, st.nextShown);
      EXPECT_EQ(s.next->clickable, st.nextShown);
      EXPECT_EQ(s.next->mt_enable, st.nextShown);
    }
    EXPECT_EQ(s.next->goToPhoto, st.toPhoto);
    EXPECT_EQ(s.prev->visible, st.prevShown);
    EXPECT_EQ(s.prev->clickable, st.prevShown);
    const std::vector<std::string> events = s.visitEvents();
    if (*st.event) {
      EXPECT_NE(std::find(events.begin(), events.end(), st.event), events.end());
    } else {
      for (const std::string& e : events) EXPECT_EQ(e.find("_tap_"), std::string::npos) << e;
    }
  }
  // Taps on arrows that are not offered do nothing: photo mode is open, the walk stays.
  ASSERT_TRUE(s.t.stepUntil([&] { return s.t->exists<oDrpMainPhotoController>(); }, 30));
  s.next->clickable = true;
  s.tapOn(*s.prev);
  s.tapOn(*s.next);
  EXPECT_EQ(s.walk->currentCategoryIndex, 3);
  EXPECT_EQ(s.t->count<oDrpMainPhotoController>(), 1u);
}

TEST(DressupWalk, ASingleCategoryLeadsStraightIntoPhotoMode) {
  Screen s(screen_test::levelAsking({W::dress}));
  EXPECT_FALSE(s.next->visible);
  EXPECT_FALSE(s.prev->visible);
  s.choose();
  EXPECT_TRUE(s.next->visible);
  EXPECT_TRUE(s.next->goToPhoto);
  s.tapNext();
  EXPECT_TRUE(s.screen->goToPhoto);
  EXPECT_EQ(s.walk->currentCategoryIndex, 0);
  const auto events = s.visitEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "5_tap_next_1"), events.end());
}

// Walks a level forward (a thing in each category), once back from the first category of each
// later group and forward again, and records the reactions and the step analytics.
TEST(DressupWalk, TheFirstArrivalInANewGroupMakesTheGirlReactOnce) {
  struct Case {
    const char* name;
    std::vector<W> asks;
    // The reaction family at each first arrival, in order ("animation" or "emotion_").
    std::vector<std::string> reactions;
    std::vector<std::string> stepEvents;
  };
  const Case cases[] = {
      {"clothes, make-up, accessories", {W::top, W::lip, W::glasses},
       {"animation", "emotion_"}, {"6_step_2+enter", "8_step_3+enter"}},
      {"make-up and accessories", {W::brow, W::eyes, W::earring}, {"emotion_"}, {"8_step_3+enter"}},
      {"clothes and accessories", {W::bottom, W::hair, W::necklace}, {"animation"},
       {"8_step_3+enter"}},
      {"clothes only", {W::top, W::bottom, W::shoes}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s(screen_test::levelAsking(c.asks));
    auto* things = s.t.find<oDrpMainThingBar>();
    auto* colours = s.t.find<oDrpMainColorBar>();
    ASSERT_TRUE(things && colours);
    std::vector<std::string> reactions;
    auto stepEvents = [&] {
      std::vector<std::string> out;
      for (const std::string& e : s.visitEvents())
        if (e.find("_step_") != std::string::npos && e != "3_step_1+enter") out.push_back(e);
      return out;
    };
    const int n = s.categories();
    for (int i = 0; i < n; ++i) {
      s.choose();
      if (i + 1 == n) break;
      colours->onScreen = true;
      s.tapNext();
      const std::string a(s.girl->animationName());
      const bool reacts = a.rfind("animation", 0) == 0 || a.rfind("emotion_", 0) == 0;
      EXPECT_FALSE(colours->onScreen);  // the colour bar goes down at every change
      EXPECT_EQ(colours->hideBarY, s.t.g().view_y + s.t.g().display_h);
      if (!reacts) {
        // Within a group the things bar refills where it stands and the zoom follows at once.
        EXPECT_TRUE(things->shown);
        EXPECT_EQ(a, "idle2");
        continue;
      }
      const std::string family = a.substr(0, a.size() - 1);
      const int k = a.back() - '0';
      reactions.push_back(family);
      EXPECT_GE(k, 1);
      EXPECT_LE(k, family == "emotion_" ? 4 : 8);
      const std::string sound = family == "emotion_" ? "mk_doll_4_emotion_" : "mk_doll_6_animation";
      EXPECT_TRUE(s.t->audio().isSoundPlaying(soundAsset(s.game(), sound + a.back()))) << a;
      EXPECT_FALSE(things->shown);  // out while she reacts
      EXPECT_EQ(s.girl->image_speed, 1);
      girl_test::endAnimation(s.t, *s.girl);
      EXPECT_EQ(s.girl->animationName(), "idle2");
      EXPECT_TRUE(things->shown);
      EXPECT_EQ(s.walk->previousTaskBarCategory, s.walk->currentTaskBarCategory);
      // Back into the group before and forward again (once the stars have made the arrows
      // usable): no reaction, no step event.
      const std::size_t before = stepEvents().size();
      settle(s);
      s.tapOn(*s.prev);
      EXPECT_EQ(s.girl->animationName(), "idle2");
      s.tapNext();
      EXPECT_EQ(s.girl->animationName(), "idle2");
      EXPECT_EQ(stepEvents().size(), before);
    }
    EXPECT_EQ(reactions, c.reactions);
    EXPECT_EQ(stepEvents(), c.stepEvents);
  }
}

}  // namespace
