// The main menu's shop button: its icon cycle, its "new" badge and its way into the shop room.
#include <cmath>
#include <string>
#include <vector>

#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/entry/obj_btnShopNewIcon.hpp"
#include "shop_fixture.hpp"

using namespace shop_test;

namespace {

obj_btnShop& makeShopButton(ShopWorld& w) {
  return w.t->create<obj_btnShop>(w.g().view_x + w.g().display_w / 2,
                                  w.g().view_y + w.g().display_h - 45, -60);
}

}  // namespace

TEST(ShopMenuButton, IconCycle) {
  ShopWorld w;
  obj_btnShop& button = makeShopButton(w);
  EXPECT_EQ(button.curCategoryNameId, 0);
  EXPECT_FLOAT_EQ(button.curCategoryAlphaVal, 1);
  // Frame by frame after the creation: one frame of wait, ten of fading out, the next icon,
  // ten of fading in; then still until the next change two seconds after the first began.
  struct Frame {
    int frame;
    float alpha;
    int icon;
  };
  const Frame frames[] = {{1, 1, 0},     {2, 0.9f, 0},   {6, 0.5f, 0},  {10, 0.1f, 0},
                          {11, 0, 1},    {12, 0.1f, 1},  {20, 0.9f, 1}, {21, 1, 1},
                          {60, 1, 1},    {121, 1, 1},    {122, 0.9f, 1}, {131, 0, 2},
                          {141, 1, 2}};
  int at = 0;
  for (const Frame& f : frames) {
    w.t.step(f.frame - at);
    at = f.frame;
    SCOPED_TRACE("frame " + std::to_string(f.frame));
    EXPECT_NEAR(button.curCategoryAlphaVal, f.alpha, 1e-4);
    EXPECT_EQ(button.curCategoryNameId, f.icon);
    EXPECT_EQ(button.spBtnDynamicIcon,
              w.g().spriteCache.at("spBtnDynamicIcon" + button.spBtnDynamicIconsName[f.icon]));
  }
  // Every icon takes its turn in the list's order, and after "top" comes "bottom" again.
  std::vector<std::string> shown = {button.spBtnDynamicIconsName[button.curCategoryNameId]};
  while (shown.size() < 15) {
    w.t.step();
    const std::string& now = button.spBtnDynamicIconsName[button.curCategoryNameId];
    if (now != shown.back()) shown.push_back(now);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"dress", "earrings", "eyeliner", "eyes", "full", "glasses",
                                             "hairstyle", "lips", "necklaces", "shadows", "shoes", "top",
                                             "bottom", "brows", "dress"}));
  EXPECT_FALSE(w.t.logged("sprite load error"));
}

TEST(ShopMenuButton, TheBadgeFollowsIsHavingNewThings) {
  struct Case {
    const char* name;
    engine::OsType os;
    bool insertFlips;
  };
  for (const Case& c : {Case{"desktop: Insert flips it", engine::OsType::Desktop, true},
                        Case{"android: Insert does nothing", engine::OsType::Android, false}}) {
    SCOPED_TRACE(c.name);
    ShopWorld w({.os = c.os});
    obj_btnShop& button = makeShopButton(w);
    w.t.step();
    EXPECT_EQ(w.t->count<obj_btnShopNewIcon>(), 0u);
    button.isHavingNewThings = true;
    w.t.step();
    const auto* badge = w.t->first<obj_btnShopNewIcon>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->x, button.x + 110 / 3.0f + 15);
    EXPECT_FLOAT_EQ(badge->y, button.y);
    EXPECT_EQ(badge->depth(), -59);
    EXPECT_FLOAT_EQ(badge->image_xscale, 0.8f);
    w.t.step(3);
    EXPECT_EQ(w.t->count<obj_btnShopNewIcon>(), 1u) << "one badge, not one a frame";
    w.t.input().tapKey(engine::Key::Insert);
    w.t.step(2);
    EXPECT_EQ(button.isHavingNewThings, !c.insertFlips);
    EXPECT_EQ(w.t->count<obj_btnShopNewIcon>(), c.insertFlips ? 0u : 1u);
    button.isHavingNewThings = false;
    w.t.step();
    EXPECT_EQ(w.t->count<obj_btnShopNewIcon>(), 0u);
  }
}

// A tap goes straight to the shop room: no purge, no fade.
TEST(ShopMenuButton, GoesToTheShopRoomWithoutAFade) {
  ShopWorld w;
  obj_btnShop& button = makeShopButton(w);
  w.t.step(2);
  w.tapButton(button);
  ASSERT_EQ(w.t->roomName(), "rm_shop");
  EXPECT_FALSE(w.t->exists<obj_swap_room>());
  EXPECT_FALSE(w.t.logged("room: rm_free_res"));
  EXPECT_NE(w.shop(), nullptr);
}
