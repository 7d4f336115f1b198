// The girl's art in the pack against what the girl model names: every clothes slot shows a
// picture for something (a thing, top 0 or bottom 0, or the setup look), the model's pair rule
// finds top 0 and bottom 0, and a full's four full-only layers stay on over a top chosen next.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/girl/oGirlParrent.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "girl_fixture.hpp"

namespace {

using girl_test::GirlWorld;
using girl_test::holds;
using girl_test::shown;

// Whether the skeleton holds any picture for a slot, in any skin.
bool hasAnyPicture(const engine::SkeletonData& d, const std::string& slot) {
  const int s = d.findSlot(slot);
  if (s < 0) return false;
  for (const engine::Skin& skin : d.skins())
    if (static_cast<int>(skin.slots.size()) > s && !skin.slots[s].empty()) return true;
  return false;
}

const char* const kFullOnly[] = {"clothes/butt_unp_top", "clothes/body_back_vorot_unp",
                                 "clothes/arm_left2_back_f", "clothes/body_front_unp_f_98"};

}  // namespace

TEST(GirlArt, EveryClothesSlotTheModelNamesHasAPicture) {
  GirlWorld w;
  oGirlParrent& girl = w.model();
  w.t.step(1);
  const engine::SkeletonData& d = girl.skeleton().data();
  std::vector<std::string> bare;
  for (const std::string& slot : assets::girlSlotNames())
    if (slot.rfind("clothes/", 0) == 0 && !hasAnyPicture(d, slot)) bare.push_back(slot);
  EXPECT_TRUE(bare.empty()) << "slots without any picture: " << testing::PrintToString(bare);
}

TEST(GirlArt, APairNeverChosenHalfWearsTopZeroOrBottomZero) {
  GirlWorld w;
  const stThing top = scDressupGetThings(WearCategory::top).front();
  const stThing bottom = scDressupGetThings(WearCategory::bottom).front();
  struct Case {
    int bodySlot, number;
    const char* other;  // the main layer of the half never chosen
  };
  for (const Case& c : {Case{10, top.attachmentIndex, "clothes/butt"}, Case{11, bottom.attachmentIndex, "clothes/body"}}) {
    SCOPED_TRACE(c.other);
    oGirlParrent& girl = w.model();
    w.t.step(1);
    girl.fnSetAttachments(c.bodySlot, c.number);
    EXPECT_EQ(shown(w.game(), girl.skeleton(), c.other), std::string(c.other) + "_0");
    girl.destroy();
    w.t.step(1);
  }
}

TEST(GirlArt, AFullsOwnLayersStayOnOverATopChosenNext) {
  GirlWorld w;
  const stThing top = scDressupGetThings(WearCategory::top).front();
  for (const char* slot : kFullOnly) {
    SCOPED_TRACE(slot);
    // A full or dress of the catalogue with a picture on this layer.
    oGirlParrent& girl = w.model();
    w.t.step(1);
    bool found = false;
    for (WearCategory c : {WearCategory::full, WearCategory::dress}) {
      for (const stThing& t : scDressupGetThings(c)) {
        girl.fnSetAttachments(c == WearCategory::full ? 12 : 13, t.attachmentIndex);
        const std::string worn = shown(w.game(), girl.skeleton(), slot);
        if (worn.empty() || worn == "<empty>") continue;
        girl.fnSetAttachments(10, top.attachmentIndex);
        EXPECT_EQ(shown(w.game(), girl.skeleton(), slot), worn) << "over the top chosen next";
        EXPECT_EQ(shown(w.game(), girl.skeleton(), "clothes/body"),
                  "clothes/body_" + std::to_string(top.attachmentIndex));
        found = true;
        break;
      }
      if (found) break;
    }
    EXPECT_TRUE(found) << "no full or dress has a picture on this layer";
    girl.destroy();
    w.t.step(1);
  }
}
