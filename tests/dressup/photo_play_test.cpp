// A child plays one shipped level with taps only, from the task screen to the prize room: the
// task screen's skip button, a thing in every category, the arrows, photo mode's buttons (a few
// poses, back to dressing and forward again, the photo). Afterwards the saved files and the
// analytics log hold the result: the level file, the portrait, the likes store, the album entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "engine/data/protected_map.hpp"
#include "engine/gfx/png_io.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"
#include "photo_fixture.hpp"

namespace {

using photo_test::isPoseTransition;

bool isReaction(std::string_view a) {
  return a.rfind("animation", 0) == 0 || a.rfind("emotion_", 0) == 0;
}

struct Child {
  Child() {
    t.start();
    EXPECT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu" && !changing(); }, 2000));
    t.step(2);  // the likes store has its fields
    t.g().showTutor = false;
    t.g().setting["run"] = 2;  // a later launch: no daily bonus on the prize screen
    rooms = {t->roomName()};
  }
  Game& game() { return t.game(); }
  bool changing() { return t->exists<obj_free_res>() || t->exists<obj_swap_room>(); }

  // Frames, noting every room the game is in after each.
  void note() {
    if (rooms.back() != t->roomName()) rooms.push_back(t->roomName());
  }
  bool until(const std::function<bool()>& pred, int maxFrames) {
    return t.stepUntil(
        [&] {
          note();
          return pred();
        },
        maxFrames);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      t.step(1);
      note();
    }
  }
  // A finger on the instance's place, then frames until the button acted and the touch lock is
  // over.
  void tap(const engine::Instance& i) {
    t.touchDown(i.x, i.y);
    run(1);
    t.touchUp();
    run(11);
  }

  // The next arrow, once it is offered and usable.
  void tapNext() {
    oDrpMainNextTask* next = t.find<oDrpMainNextTask>();
    ASSERT_TRUE(next);
    ASSERT_TRUE(until([&] { return next->visible && next->clickable && next->mt_enable; }, 600));
    run(1);
    tap(*next);
  }

  // The bar's tiles show things of the category and stand still in the bar.
  bool barOffers(const oDrpMainThingBar& bar, WearCategory category) {
    if (bar.tilesUsed == 0) return false;
    for (int n = 0; n < bar.tilesUsed; ++n) {
      const auto* tile = game().get<oDrpMainThingBtn>(bar.tiles[static_cast<std::size_t>(n)]);
      if (!tile || tile->thingData.category != category || tile->show_in < 1) return false;
    }
    return true;
  }

  // Waits until the dress-up screen offers things: the things bar is in, the girl's reaction
  // to a new group and the zoom are over.
  void waitForThings() {
    ASSERT_TRUE(until(
        [&] {
          const auto* bar = t.find<oDrpMainThingBar>();
          const auto* walk = t.find<oDrpMainThingsController>();
          const auto* girl = t.find<oDrpGirl>();
          return bar && walk && girl && bar->shown && walk->currentCategory && barOffers(*bar, *walk->currentCategory) && !isReaction(girl->animationName()) &&
                 walk->alarm[oDrpMainThingsController::kZoomAlarm] <= 0;
        },
        900));
  }

  // A tap on a tile of the current category: a free thing on show in the bar, one that carries a
  // tag of the level where the category has one. Returns the thing chosen.
  stThing tapTileOfCurrentCategory() {
    oDrpData* data = t.find<oDrpData>();
    const oDrpMainThingBar* bar = t.find<oDrpMainThingBar>();
    EXPECT_TRUE(data && bar);
    if (!data || !bar) return {};
    const std::vector<StyleTag>& wanted = data->level->tags;
    const oDrpMainThingBtn* pick = nullptr;
    for (int n = 0; n < bar->tilesUsed; ++n) {
      const oDrpMainThingBtn* shown = game().get<oDrpMainThingBtn>(bar->tiles[static_cast<std::size_t>(n)]);
      if (!shown) continue;
      const oDrpMainThingBtn& tile = *shown;
      const stThing& th = tile.thingData;
      if (tile.locked || th.collection || th.lockType != LockKind::free ||
          tile.y > bar->bottomBorder - 40 || tile.y < bar->topBorder + 40)
        continue;
      const bool tagged = std::any_of(th.tags.begin(), th.tags.end(), [&](StyleTag tag) {
        return std::find(wanted.begin(), wanted.end(), tag) != wanted.end();
      });
      if (!pick || (tagged && !std::any_of(pick->thingData.tags.begin(), pick->thingData.tags.end(),
                                            [&](StyleTag tag) {
                                              return std::find(wanted.begin(), wanted.end(), tag) !=
                                                     wanted.end();
                                            })))
        pick = &tile;
    }
    EXPECT_TRUE(pick) << "no free tile on show";
    if (!pick) return {};
    const stThing thing = pick->thingData;
    tap(*pick);
    return thing;
  }

  // The girl holds a pose after a change.
  void waitForPose() {
    const oDrpGirl* girl = t.find<oDrpGirl>();
    ASSERT_TRUE(
        until([&] { return std::string(girl->animationName()).rfind("photo_pose_", 0) == 0; }, 900))
        << girl->animationName();
  }

  // Every line of the analytics log: event name and attributes.
  std::vector<std::pair<std::string, nlohmann::json>> analyticsLog() {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    const auto text = t.readSaved(engine::SimulatedAnalytics::kLogFile);
    EXPECT_TRUE(text);
    if (!text) return out;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_object() || !j.contains("name")) continue;
      out.emplace_back(
          j["name"].get<std::string>(),
          j.contains("attributes")
              ? nlohmann::json::parse(j["attributes"].get<std::string>(), nullptr, false)
              : nlohmann::json());
    }
    return out;
  }

  testing_support::TestGame t;
  std::vector<std::string> rooms;
};

TEST(PhotoPlay, AChildPlaysALevelFromTheTaskScreenToThePrizeRoomWithTapsOnly) {
  Child c;
  Game& game = c.game();
  Globals& gl = c.t.g();
  gl.levelSeria = 0;
  gl.levelIndex = 0;
  const std::string key = levelKey(0, 0);
  ASSERT_TRUE(gl.levelsData.contains(key));
  ASSERT_FALSE(gl.levelsData.at(key).complete);
  room_goto_ext(game, "rMgDressupTask", kEffectNone, true);
  ASSERT_TRUE(c.until([&] { return c.t->roomName() == "rMgDressupTask"; }, 10));
  const int likesBefore = c.t.find<oLikesThingsController>()->likes;

  // The task screen: its skip button.
  ASSERT_TRUE(c.until([&] { return c.t.find<oDrpTaskNextBtn>() != nullptr; }, 300));
  c.run(2);
  c.tap(*c.t.find<oDrpTaskNextBtn>());
  ASSERT_TRUE(c.until([&] { return c.t->roomName() == "rMgDressupMain"; }, 120));
  oDrpData* data = c.t.find<oDrpData>();
  ASSERT_TRUE(data);
  const std::string visit = data->eventArg1;
  const std::vector<WearCategory> categories = data->levelCategories.everyone;
  ASSERT_GE(categories.size(), 2u);

  // A tile in every category, the next arrow after each.
  std::map<std::string, stThing> chosen;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    SCOPED_TRACE("category " + scDrpGirlGetCategoryName(categories[i]));
    c.waitForThings();
    ASSERT_EQ(c.t.find<oDrpMainThingsController>()->currentCategoryIndex, static_cast<int>(i));
    const stThing thing = c.tapTileOfCurrentCategory();
    chosen[thing.name] = thing;
    c.tapNext();
  }
  ASSERT_TRUE(c.until([&] { return c.t->exists<oDrpMainPhotoController>(); }, 60));
  c.run(2);

  // Photo mode: three poses, back to the last category, forward again, the photo.
  oDrpGirl* girl = c.t.find<oDrpGirl>();
  std::vector<int> poses;
  for (int i = 0; i < 3; ++i) {
    c.tap(*c.t.find<oDrpMainPhotoChangePositionBtn>());
    c.waitForPose();
    poses.push_back(girl->currentPoseIndex);
  }
  EXPECT_EQ(std::set<int>(poses.begin(), poses.end()).size(), 3u);
  c.tap(*c.t.find<oDrpMainPhotoBackBtn>());
  EXPECT_FALSE(c.t->exists<oDrpMainPhotoController>());
  EXPECT_EQ(c.t.find<oDrpMainThingsController>()->currentCategoryIndex,
            static_cast<int>(categories.size()) - 1);
  c.tapNext();
  ASSERT_TRUE(c.until([&] { return c.t->exists<oDrpMainPhotoController>(); }, 60));
  c.run(2);
  c.tap(*c.t.find<oDrpMainPhotoNextBtn>());
  ASSERT_TRUE(c.until([&] { return c.t->roomName() == "rMgDressupPrize"; }, 120));
  c.run(3);

  // The rooms, in order.
  EXPECT_EQ(c.rooms,
            (std::vector<std::string>{"rm_menu", "rm_free_res", "rMgDressupTask", "rm_free_res",
                                      "rMgDressupMain", "rm_free_res", "rMgDressupPrize"}));

  // The level file: this level complete, every other record as shipped.
  const auto levels = c.t.readSavedJson(kLevelFile);
  ASSERT_TRUE(levels);
  for (const auto& [k, record] : levels->items()) EXPECT_EQ(record["complete"], k == key) << k;
  // The chosen things, as the prize screen reads them from the current level.
  data = c.t.find<oDrpData>();
  ASSERT_TRUE(data);
  int likesByLevel = 0;
  for (WearCategory cat : categories) {
    const std::string name = scDrpGirlGetCategoryName(cat);
    ASSERT_TRUE(chosen.contains(name)) << name;
    EXPECT_EQ(data->checkedDressup.at(name), chosen[name].attachmentIndex) << name;
    EXPECT_EQ(data->lockType.at(name), "free") << name;
    likesByLevel += data->receivedLikes.at(name);
  }
  EXPECT_EQ(likesByLevel, 5 * static_cast<int>(categories.size())) << "a free thing earns 5";

  // The portrait: a 288 x 512 picture with the girl on it.
  const auto image = engine::loadImage(c.t->files(), drpGirlPortraitPath(0, 0));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 288);
  EXPECT_EQ(image->height, 512);

  // The likes store: this play's likes on top of those carried (or the grant when they reached
  // the target).
  const oDrpPrizeController* prize = c.t.find<oDrpPrizeController>();
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->likesByLevel, likesByLevel);
  const int earned = likesBefore + prize->likesByLevel + prize->likesByTags;
  const auto likes = engine::ProtectedMap::load(c.t->files(), kLikesThingsFile);
  ASSERT_TRUE(likes);
  EXPECT_EQ((*likes)["likes"], prize->getPrize ? 0 : earned);
  // The album: one entry of this level with this play's likes.
  const auto album = engine::ProtectedMap::load(c.t->files(), "album/photoData.json");
  ASSERT_TRUE(album);
  ASSERT_TRUE(album->contains("0"));
  EXPECT_EQ((*album)["0"][0], 0);
  EXPECT_EQ((*album)["0"][1], 0);
  EXPECT_EQ((*album)["0"][2], prize->likesByLevel + prize->likesByTags);

  // The analytics log: the walk and photo mode of the visit, in order.
  const std::string visitName = analyticsNamePrefix(game, visit) + "all_sessions";
  std::vector<std::string> actions;
  std::vector<nlohmann::json> visitAttributes;
  bool finish = false;
  const std::string seriesName = analyticsNamePrefix(game, gl.menuSerias.at("0")) + "all_sessions";
  for (const auto& [name, attributes] : c.analyticsLog()) {
    if (name == seriesName &&
        attributes == nlohmann::json{{"doll_1", {{"finish", std::to_string(gl.run_count)}}}})
      finish = true;
    if (name != visitName || !attributes.is_object() || attributes.empty()) continue;
    actions.push_back(attributes.begin().key());
    visitAttributes.push_back(attributes);
  }
  EXPECT_TRUE(finish);
  const auto at = [&](const std::string& a) {
    return static_cast<int>(std::find(actions.begin(), actions.end(), a) - actions.begin());
  };
  const auto count = [&](const std::string& a) {
    return static_cast<int>(std::count(actions.begin(), actions.end(), a));
  };
  EXPECT_EQ(count("10_photo_mode+enter"), 2);
  EXPECT_EQ(count("11_pose_change"), 3);
  EXPECT_EQ(count("11_photo_mode+tap_back"), 1);
  EXPECT_EQ(count("13_photo_mode+photo_success"), 1);
  EXPECT_EQ(count("101_exit_fail"), 0) << "the dress-up screen left for the prize: no exit events";
  EXPECT_LT(at("3_step_1+enter"), at("10_photo_mode+enter"));
  EXPECT_LT(at("10_photo_mode+enter"), at("11_pose_change"));
  EXPECT_LT(at("11_photo_mode+tap_back"), at("13_photo_mode+photo_success"));
  EXPECT_LT(at("13_photo_mode+photo_success"), at("12_photo_mode+clothes_category"));
  EXPECT_LT(at("12_photo_mode+clothes_category"), at("14_photo_mode+get_likes"));
  // The outfit summary: every thing free; the tags worn as the level's counters counted them.
  std::map<std::string, nlohmann::json> summary;
  for (const nlohmann::json& a : visitAttributes) {
    if (!a.contains("12_photo_mode+clothes_category")) continue;
    for (const auto& [kind, n] : a["12_photo_mode+clothes_category"].items()) summary[kind] = n;
  }
  EXPECT_EQ(summary,
            (std::map<std::string, nlohmann::json>{{"free", std::to_string(categories.size())},
                                                   {"reward", "0"},
                                                   {"collection", "0"},
                                                   {"paid", "0"}}));
  for (const auto& [tag, n] : data->tagsNumber) {
    if (n <= 0) continue;
    const nlohmann::json want = {{"12_photo_mode+tags", {{tag, std::to_string(n)}}}};
    EXPECT_NE(std::find(visitAttributes.begin(), visitAttributes.end(), want),
              visitAttributes.end())
        << tag;
  }
  // Each choice reported under its group.
  for (WearCategory cat : categories) {
    const std::string name = scDrpGirlGetCategoryName(cat);
    const auto group = oDrpMainThingsController::fnGetTaskCategory(static_cast<int>(cat));
    const std::string prefix = group == TaskGroup::makeup        ? "7_"
                               : group == TaskGroup::accessories ? "9_"
                                                                 : "4_";
    EXPECT_EQ(count(prefix + name + "_choose"), 1) << name;
  }
}

}  // namespace
