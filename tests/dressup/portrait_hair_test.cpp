// The portrait file of a photo: every hair style, in every photo pose, fits inside the 288 x 512
// picture (nothing reaches its top edge, so no hair is cut flat). The portraits of the tallest
// hair styles in pose 6 are kept side by side (test_output/girl/portraits_pose_6.png) for a look
// by eye.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/level/LevelRecord.hpp"
#include "engine/gfx/png_io.hpp"
#include "girl_fixture.hpp"
#include "support/screenshots.hpp"

namespace {

// A start look with only a hair style on.
nlohmann::json lookWithHair(int hair) {
  nlohmann::json look = {{"menuIndex", 1}, {"face", 1}};
  for (const char* f :
       {"brow", "lashes", "lashesShad", "eyes", "lip", "top", "bottom", "full", "dress", "shoes",
        "print", "glasses", "bezel", "earring", "necklace", "bracelet"})
    look[f] = -4;
  for (const char* f :
       {"browColor", "lashesColor", "lashesShadColor", "eyesColor", "lipColor", "topColor",
        "bottomColor", "fullColor", "dressColor", "shoesColor"})
    look[f] = 16777215;
  look["hair"] = hair;
  look["hairColor"] = 3295089;
  return look;
}

// The lowest row from the top down to `rows` that holds a visible pixel; -1 when none does.
int inkInTopRows(const engine::Image& img, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y)[3] > 16) return y;
  return -1;
}

// The portrait the girl writes with a hair style on, in a photo pose reached the way photo mode
// asks for it.
engine::Image portrait(girl_test::GirlWorld& w, int hair, int pose) {
  w.t.g().levelSeria = 2;
  w.t.g().levelIndex = 3;
  girl_test::playLevel(w.t, levelRecordFromJson({{"startDressup", lookWithHair(hair)}}));
  auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, -50);
  girl.image_xscale = girl.image_yscale = 0.525f;
  w.t.step(1);
  girl.fnChangePose(pose);
  w.t.stepUntil([&] { return girl.currentPoseIndex == pose; }, 60);
  girl.saveSprite = true;
  w.t.step(1);
  auto img = engine::loadImage(w.game().files(), drpGirlPortraitPath(2, 3));
  girl.destroy();
  w.t.step(1);
  return img ? *img : engine::Image{};
}

}  // namespace

TEST(DrpGirlPortrait, EveryHairStyleFitsInEveryPose) {
  testing_support::HarnessOptions o;
  o.makeRenderer = testing_support::makeGameCanvas;
  girl_test::GirlWorld w(o);
  std::vector<int> hairs;
  for (const stThing& t : scDressupGetThings(WearCategory::hair)) hairs.push_back(t.attachmentIndex);
  ASSERT_FALSE(hairs.empty());
  std::vector<engine::Image> pose6;
  for (int pose = 1; pose <= 8; ++pose)
    for (int hair : hairs) {
      SCOPED_TRACE("hair " + std::to_string(hair) + " in pose " + std::to_string(pose));
      const engine::Image img = portrait(w, hair, pose);
      ASSERT_EQ(img.width, kPortraitWidth);
      ASSERT_EQ(img.height, kPortraitHeight);
      EXPECT_EQ(inkInTopRows(img, 3), -1) << "the hair reaches the portrait's top edge";
      if (pose == 6 && (hair == 11 || hair == 18)) pose6.push_back(img);
    }
  ASSERT_EQ(pose6.size(), 2u);
  // Side by side on white, for a look by eye.
  engine::Image sheet(2 * kPortraitWidth + 10, kPortraitHeight);
  std::fill(sheet.rgba.begin(), sheet.rgba.end(), 255);
  for (int i = 0; i < 2; ++i)
    for (int y = 0; y < kPortraitHeight; ++y)
      for (int x = 0; x < kPortraitWidth; ++x) {
        const std::uint8_t* p = pose6[i].at(x, y);
        std::uint8_t* q = sheet.at(i * (kPortraitWidth + 10) + x, y);
        for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>((p[c] * p[3] + 255 * (255 - p[3])) / 255);
      }
  EXPECT_TRUE(testing_support::savePng(sheet, "girl", "portraits_pose_6.png"));
}
