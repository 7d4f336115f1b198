// The main menu on the software canvas with the package's pictures and the girl's own portraits on
// finished levels: at the top, and scrolled down to the middle and to the last series. The frames
// are kept as PNG files in the build tree's test output folder (test_output/menu) for a look by
// eye.
#include <gtest/gtest.h>

#include "dressup/catalogue/catalogue.hpp"
#include "menu_fixture.hpp"
#include "support/screenshots.hpp"

using namespace menu_test;

namespace {

engine::Image shoot(TestGame& t, const char* file) {
  engine::Image frame = testing_support::readFrame(t.game());
  EXPECT_TRUE(testing_support::savePng(frame, "menu", file));
  return frame;
}

// The level finished in a look of its own: the preset girl of the level in a dress and a hairdo
// from the catalogue, her portrait taken as photo mode takes it.
void finish(MenuWorld& w, int seria, int index) {
  const LevelRecord& record = w.g().levelsData.at(levelKey(seria, index));
  nlohmann::json look = levelRecordToJson(record)["startDressup"];
  const auto dresses = scDressupGetThings(WearCategory::dress);
  const auto hairs = scDressupGetThings(WearCategory::hair);
  const int k = seria * 5 + index;
  const stThing& dress = dresses[static_cast<std::size_t>(k * 7) % dresses.size()];
  look["top"] = kNone;
  look["bottom"] = kNone;
  look["dress"] = dress.attachmentIndex;
  look["dressColor"] = dress.startThingColor;
  look["hair"] = hairs[static_cast<std::size_t>(k * 5) % hairs.size()].attachmentIndex;
  auto& girl = w.t->create<oDrpGirl>(287.5f, 900, 100);
  w.t.step(1);
  girl.applyStartLook(look);
  w.g().levelSeria = seria;
  w.g().levelIndex = index;
  girl.saveSprite = true;
  w.t.step(1);
  girl.destroy();
  w.g().levelsData.at(levelKey(seria, index)).complete = true;
  ASSERT_TRUE(w.game().files().existsInSave(drpGirlPortraitPath(seria, index)));
}

// Mean colourfulness (max - min channel) of a box of the frame.
double colourfulness(const engine::Image& img, float cx, float cy, int half = 25) {
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(cy) - half; y < static_cast<int>(cy) + half; ++y)
    for (int x = static_cast<int>(cx) - half; x < static_cast<int>(cx) + half; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const std::uint8_t* p = img.at(x, y);
      sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
      ++n;
    }
  return n ? sum / n : 0;
}

// Drags the list up by dy (held still before the release: no fling).
void scrollUp(MenuWorld& w, float dy) {
  const int frames = static_cast<int>(dy / 20);
  w.t.touchDown(287.5f, 800);
  w.t.step(1);
  for (int f = 1; f <= frames; ++f) {
    w.t.touchMove(287.5f, 800 - dy * f / frames);
    w.t.step(1);
  }
  w.t.step(1);
  w.t.touchUp();
  w.t.step(15);
}

}  // namespace

TEST(MenuScreens, TopMiddleAndEnd) {
  HarnessOptions o = options();
  o.makeRenderer = testing_support::makeGameCanvas;
  MenuWorld w(o);
  for (int i = 0; i < 5; ++i) finish(w, 0, i);
  for (int i = 0; i < 3; ++i) finish(w, 2, i);
  for (int i = 0; i < 4; ++i) finish(w, 4, i);
  for (int i = 0; i < 2; ++i) finish(w, 5, i);
  w.g().isBonusGiven = true;
  w.enter(10);

  struct Shot {
    const char* file;
    float scroll;
    int seria;  // a series in view: done tiles are in colour, locked ones grey
    int done, locked;
  };
  const Shot shots[] = {{"menu_top.png", 0, 0, 4, -1},
                        {"menu_series_2_3.png", 700, 2, 1, 4},
                        {"menu_series_4_5.png", 700, 5, 1, 4}};
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.file);
    if (s.scroll > 0) scrollUp(w, s.scroll);
    const engine::Image img = shoot(w.t, s.file);
    ASSERT_EQ(img.width, 575);
    const oMenuSeriaBtn* done = w.tile(s.seria, s.done);
    ASSERT_EQ(done->state, oMenuSeriaBtn::kComplete);
    EXPECT_GT(done->y, 150);
    EXPECT_LT(done->y, 880);
    // The dressed girl's top against the grey of a locked preset girl.
    const float chestY = done->y - 40;
    EXPECT_GT(colourfulness(img, done->x, chestY, 6), 40);
    if (s.locked >= 0) {
      const oMenuSeriaBtn* locked = w.tile(s.seria, s.locked);
      ASSERT_EQ(locked->state, oMenuSeriaBtn::kLocked);
      EXPECT_LT(colourfulness(img, locked->x, chestY, 6), 15);
    }
  }
}
