// The level tag counters of the dress-up screen: one per level tag in a column, counting the
// things the girl wears now (put on, replaced, taken off), the rise celebrated frame by frame at
// the counter's places, and a level without tags.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "dressup/leveltags/oDrpLevelTagsBar.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/sound/snd.hpp"
#include "frame/startup/obj_start.hpp"
#include "girl_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

using girl_test::GirlWorld;
constexpr StyleTag kCute = StyleTag(3), kGlam = StyleTag(8), kCool = StyleTag(7);

// The screen controller as far as the counters read it: its banner offset, and nothing built.
struct BannerOnlyController : oDrpMainController {
  void onCreate() override {}
  void onAlarm(int) override {}
  void onUserEvent(int) override {}
  void onStep() override {}
  void onDraw() override {}
  void onRoomEnd() override {}
  void onDestroy() override {}
};

// A dress-up screen with the level's tags, a controller with the banner offset, and the column
// at the view's left edge + 30, its counters loaded.
struct TagWorld : GirlWorld {
  explicit TagWorld(std::vector<StyleTag> tags, float bannerOffsetY = 0,
                    testing_support::HarnessOptions options = {})
      : GirlWorld(std::move(options)) {
    setupStartTables(game());
    LevelRecord record = newLevelRecord();
    record.tags = std::move(tags);
    data = &girl_test::playLevel(t, record);
    t->create<BannerOnlyController>(0, 0, 0).bannerOffsetY = bannerOffsetY;
    t->create<oDrpLevelTagsBar>(t.g().view_x + 30, 0, -55);
    t.step(2);
    t->forEach<oDrpLevelTag>([&](oDrpLevelTag& c) { counters[c.tagName] = &c; });
  }
  // The thing tile's choice: the category's tags stored, then every counter recounts.
  void choose(const std::string& category, std::vector<StyleTag> tags) {
    data->checkedTags[category] = std::move(tags);
    t->forEach<oDrpLevelTag>([](oDrpLevelTag& c) { c.fnUpdate(); });
  }
  bool playing(std::string_view sound) {
    return t->audio().isSoundPlaying(soundAsset(game(), sound));
  }
  engine::SpriteId countPicture(int n) {
    return loadSprite(game(), tagCountPicturePath(n), "spTag" + std::to_string(n));
  }
  oDrpData* data;
  std::map<std::string, oDrpLevelTag*> counters;
};

}  // namespace

// The counts follow what she wears in every category: a rise is celebrated, a drop shows at
// once, a replacement with the same tags changes nothing.
TEST(LevelTags, CountsFollowWhatSheWearsNow) {
  struct Want {
    int count;
    bool rise;
  };
  struct Step {
    const char* what;
    std::map<std::string, std::vector<StyleTag>> chosen;
    std::map<std::string, Want> want;  // by tag name; tags the level lacks are left out
  };
  const std::vector<Step> steps = {
      {"a cute top",
       {{"top", {kCute}}},
       {{"cute", {1, true}}, {"glam", {0, false}}, {"cool", {0, false}}}},
      {"cute and glam shoes",
       {{"shoes", {kCute, kGlam}}},
       {{"cute", {2, true}}, {"glam", {1, true}}, {"cool", {0, false}}}},
      {"the top replaced by another cute one",
       {{"top", {kCute}}},
       {{"cute", {2, false}}, {"glam", {1, false}}, {"cool", {0, false}}}},
      {"the top replaced by a cool one",
       {{"top", {kCool}}},
       {{"cute", {1, false}}, {"glam", {1, false}}, {"cool", {1, true}}}},
      {"the shoes taken off",
       {{"shoes", {}}},
       {{"cute", {0, false}}, {"glam", {0, false}}, {"cool", {1, false}}}},
      {"eleven cute things",
       {{"top", {kCute}},
        {"bottom", {kCute}},
        {"dress", {kCute}},
        {"shoes", {kCute}},
        {"brow", {kCute}},
        {"lip", {kCute}},
        {"hair", {kCute}},
        {"print", {kCute}},
        {"glasses", {kCute}},
        {"bezel", {kCute}},
        {"earring", {kCute}}},
       {{"cute", {11, true}}, {"glam", {0, false}}, {"cool", {0, false}}}},
  };
  const std::vector<std::vector<StyleTag>> levels = {{kCute}, {kCute, kGlam, kCool}};
  for (const auto& tags : levels) {
    SCOPED_TRACE(std::to_string(tags.size()) + " tags");
    TagWorld w(tags);
    ASSERT_EQ(w.counters.size(), tags.size());
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      std::map<std::string, engine::SpriteId> shownBefore;
      for (auto& [name, c] : w.counters) shownBefore[name] = c->spNumber;
      for (const auto& [category, chosen] : s.chosen) w.choose(category, chosen);
      for (auto& [name, c] : w.counters) {
        SCOPED_TRACE(name);
        const Want& want = s.want.at(name);
        EXPECT_EQ(c->count(), want.count);
        EXPECT_EQ(w.data->tagsNumber.at(name), want.count) << "the level object's count";
        EXPECT_EQ(c->change, want.rise);
        if (want.rise)
          EXPECT_EQ(c->spNumber, shownBefore[name]) << "the new number waits for the top";
        else
          EXPECT_EQ(c->spNumber, w.countPicture(std::min(want.count, 10))) << "shown at once";
      }
      w.t.step(12);
      for (auto& [name, c] : w.counters) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(c->change);
        EXPECT_FLOAT_EQ(c->scaleOnChange, 1);
        EXPECT_EQ(c->spNumber, w.countPicture(std::min(s.want.at(name).count, 10)));
      }
    }
    // The other tags of the level object stay 0; each counter counts all sixteen for itself.
    for (const auto& [name, n] : w.data->tagsNumber)
      if (!w.counters.contains(name)) {
        EXPECT_EQ(n, 0) << name;
      }
    for (auto& [name, c] : w.counters) EXPECT_EQ(c->tagsNumber.size(), 16u);
  }
}

// Three counters under the banner, one rising frame by frame: it grows, shows the new number at
// its largest with sparkles and a sound, and shrinks back; drawn at its places with the number
// pictures. A second rise while it grows changes nothing but the number shown.
TEST(LevelTags, RiseFrameByFrameAtTheCountersPlaces) {
  TagWorld w({kCute, kGlam, kCool}, 40);
  const std::vector<std::string> order = {"cute", "glam", "cool"};
  for (std::size_t k = 0; k < order.size(); ++k) {
    oDrpLevelTag* c = w.counters.at(order[k]);
    EXPECT_FLOAT_EQ(c->x, 30);
    EXPECT_FLOAT_EQ(c->y, 150 + 40.0f * k + 40) << "40 apart, under the banner";
    EXPECT_EQ(c->depth(), -60);
    EXPECT_EQ(c->spTag, loadSprite(w.game(), tagPicturePath(order[k], "en"), "spTag" + order[k]));
    EXPECT_NE(c->spTag, sprGear(w.game()));
    EXPECT_EQ(c->spNumber, w.countPicture(0));
  }
  oDrpLevelTag& glam = *w.counters.at("glam");
  ASSERT_TRUE(glam.sparks());
  EXPECT_TRUE(glam.sparks()->held()) << "the sparkles wait";
  std::vector<engine::DrawRecord> log;
  w.game().renderer().setDrawLog(&log);
  const float tagW = glam.spriteTagWidth;
  const engine::SpriteInfo* numberInfo = w.t->sprites().info(w.countPicture(1));
  ASSERT_TRUE(numberInfo);

  w.choose("top", {kGlam});
  const std::vector<float> scales = {1.07f, 1.14f, 1.21f, 1.28f, 1.25f, 1.25f,
                                     1.18f, 1.11f, 1.04f, 0.97f, 1};
  for (std::size_t f = 0; f < scales.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    if (f == 1) w.choose("shoes", {kGlam});  // a further rise while it grows
    log.clear();
    w.t.step(1);
    const float s = scales[f];
    EXPECT_NEAR(glam.scaleOnChange, s, 1e-4f);
    EXPECT_EQ(glam.change, f + 1 < scales.size());
    const int shown = f < 5 ? 0 : 2;
    EXPECT_EQ(glam.spNumber, w.countPicture(shown));
    EXPECT_EQ(!glam.sparks()->held(), f >= 5) << "the sparkles from the top on";
    if (f < 5) {
      EXPECT_TRUE(w.playing("fx_tegs"));
    }
    // The tag picture and the number, at the counter's scale.
    auto drawn = [&](engine::SpriteId sprite) {
      const engine::TextureHandle tex = w.t->sprites().frameTexture(sprite, 0);
      engine::RectF box{};
      for (const auto& r : log)
        if (r.texture == tex && std::abs(r.bounds.y + r.bounds.h / 2 - glam.y) < 5) box = r.bounds;
      return box;
    };
    const engine::RectF tag = drawn(glam.spTag), number = drawn(glam.spNumber);
    EXPECT_NEAR(tag.x + tag.w / 2, 30 + tagW * 0.7f / 2, 0.5f);
    EXPECT_NEAR(tag.y + tag.h / 2, glam.y, 0.5f);
    EXPECT_NEAR(tag.w, tagW * 0.7f * s, 0.5f);
    EXPECT_NEAR(number.x + number.w / 2, 30 + tagW * 0.7f * s + 15, 0.5f);
    EXPECT_NEAR(number.w, numberInfo->width * 0.7f * 0.9f * s, 0.5f);
  }
  w.t.step(40);
  EXPECT_TRUE(glam.sparks()->held()) << "played once, stopped on its last frame";
  EXPECT_FLOAT_EQ(glam.scaleOnChange, 1);
  // The other counters never moved.
  EXPECT_EQ(w.counters.at("cute")->spNumber, w.countPicture(0));
  EXPECT_FLOAT_EQ(w.counters.at("cool")->scaleOnChange, 1);
  w.game().renderer().setDrawLog(nullptr);
}

// A rise while the counter shrinks back grows it again; a drop during a rise shows at the top;
// either way it comes to rest at scale 1 showing the latest count.
TEST(LevelTags, RisesAndDropsDuringARiseEndAtRest) {
  struct Case {
    const char* what;
    int frame;  // of the second choice, after the first rise began
    std::vector<StyleTag> second;
    int count;
  };
  const Case cases[] = {
      {"a rise while it shrinks", 8, {kGlam, kGlam}, 2},
      {"a drop while it grows", 2, {}, 0},
      {"a drop while it shrinks", 8, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TagWorld w({kGlam});
    oDrpLevelTag& glam = *w.counters.at("glam");
    w.choose("top", {kGlam});
    w.t.step(c.frame);
    w.choose("top", c.second);
    float largest = glam.scaleOnChange;
    int frames = 0;
    while (glam.change && frames < 30) {
      w.t.step(1);
      largest = std::max(largest, glam.scaleOnChange);
      ++frames;
    }
    EXPECT_FALSE(glam.change);
    EXPECT_LT(frames, 20);
    EXPECT_FLOAT_EQ(glam.scaleOnChange, 1);
    EXPECT_EQ(glam.spNumber, w.countPicture(c.count));
    EXPECT_EQ(w.data->tagsNumber.at("glam"), c.count);
    if (c.count > 1) {
      EXPECT_GT(largest, 1.2f) << "the second rise grows it again";
    }
  }
}

// A level without tags has no counters, and the level object's counts stay as they were.
TEST(LevelTags, ALevelWithoutTagsHasNoCounters) {
  TagWorld w({});
  EXPECT_TRUE(w.counters.empty());
  w.data->tagsNumber["cute"] = 2;
  w.data->checkedTags["top"] = {kCute};
  w.t.step(20);
  EXPECT_EQ(w.t->count<oDrpLevelTag>(), 0u);
  EXPECT_EQ(w.data->tagsNumber.at("cute"), 2);
}

// The column on the software canvas for a look by eye (test_output/girl/level_tags.png): three
// counters at 2, 1 and 0, the middle one at the top of its rise, sparkling.
TEST(LevelTagScreens, ThreeCountersOneRising) {
  testing_support::HarnessOptions o = testing_support::canvasOptions();
  TagWorld w({kCute, kGlam, kCool}, 0, o);
  w.t->create<obj_bg>(0, 0, 2).onRoomStart();
  w.choose("top", {kCute});
  w.choose("shoes", {kCute});
  w.t.step(12);
  w.choose("hair", {kGlam});
  w.t.step(8);  // past the top, the sparkles out
  oDrpLevelTag& glam = *w.counters.at("glam");
  EXPECT_GT(glam.scaleOnChange, 1);
  EXPECT_EQ(glam.spNumber, w.countPicture(1));
  const engine::Image frame = testing_support::readFrame(w.t.game());
  girl_test::keepPng("level_tags.png", frame);
  // Each tag picture's middle shows at its counter's place.
  for (const auto& [name, c] : w.counters) {
    const std::uint8_t* p =
        frame.at(static_cast<int>(c->x + c->spriteTagWidth * 0.35f), static_cast<int>(c->y));
    EXPECT_GT(p[0] + p[1] + p[2], 100) << name;
  }
}
