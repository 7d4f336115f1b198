// The dress-up girl: her start look from the level record, her rooms, her layout, and the two
// snapshots of the photo (the prize sprite and the portrait file).
#include <fstream>

#include "dressup/girl/girl_sprites.hpp"
#include "dressup/level/oDrpData.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/startup/level_records.hpp"
#include "girl_fixture.hpp"

namespace {

using girl_test::GirlWorld;
using girl_test::holds;
using girl_test::shown;

constexpr int kWhite = 16777215;

oDrpData& levelData(GirlWorld& w, const nlohmann::json& startDressup) {
  return girl_test::playLevel(w.t, levelRecordFromJson({{"startDressup", startDressup}}));
}

// A start look with nothing on and every colour white.
nlohmann::json plainLook() {
  nlohmann::json look = {{"menuIndex", 1}, {"face", -4}};
  for (const char* f :
       {"brow", "lashes", "lashesShad", "eyes", "lip", "hair", "top", "bottom", "full", "dress",
        "shoes", "print", "glasses", "bezel", "earring", "necklace", "bracelet"})
    look[f] = -4;
  for (const char* f :
       {"browColor", "lashesColor", "lashesShadColor", "eyesColor", "lipColor", "hairColor",
        "topColor", "bottomColor", "fullColor", "dressColor", "shoesColor"})
    look[f] = kWhite;
  return look;
}

std::string text(const nlohmann::json& v) {
  return v.is_string() ? v.get<std::string>() : std::to_string(v.get<int>());
}

}  // namespace

// Every shipped level's start look: skin, things and colours as its record gives them.
TEST(DrpGirlStartLook, EveryShippedLevel) {
  GirlWorld w;
  // The looks as the package's level file writes them, played through the level records.
  const auto file = w.game().files().readPackageText(kLevelFile);
  ASSERT_TRUE(file);
  const nlohmann::json records = nlohmann::json::parse(*file);
  const std::optional<LevelsData> levels = readShippedLevels(w.game());
  ASSERT_TRUE(levels);
  ASSERT_GE(records.size(), 30u);
  ASSERT_EQ(levels->size(), records.size());
  for (auto it = records.begin(); it != records.end(); ++it) {
    SCOPED_TRACE(it.key());
    const nlohmann::json& look = (*it)["startDressup"];
    auto& data = girl_test::playLevel(w.t, levels->at(it.key()));
    auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, 0);
    const std::size_t before = w.game().console().lines().size();
    w.t.step(1);
    EXPECT_EQ(w.game().console().lines().size(), before) << "a shipped look is put on whole";
    engine::SkeletonInstance& sk = girl.skeleton();
    EXPECT_EQ(sk.skin(), text(look["face"]));
    // The body parts show the face skin's own pictures.
    for (const char* part : {"body", "skin_arm_left1"}) {
      const engine::SkeletonData& d = sk.data();
      const int own = d.findAttachment(d.findSkin(text(look["face"])), d.findSlot(part), part);
      ASSERT_GE(own, 0) << part;
      ASSERT_NE(sk.attachment(part), nullptr) << part;
      EXPECT_EQ(sk.attachment(part)->sprite, d.attachments()[static_cast<std::size_t>(own)].sprite)
          << part;
    }
    auto expectThing = [&](const char* slot, const std::string& name) {
      EXPECT_EQ(shown(w.game(), sk, slot), holds(sk, slot, name) ? name : "<empty>") << slot;
    };
    expectThing("clothes/body", "clothes/body_" + text(look["top"]));
    expectThing("clothes/butt", "clothes/butt_" + text(look["bottom"]));
    expectThing("mk_brow_l", "mk_brow_l_" + text(look["brow"]));
    expectThing("eyelids_1", "eyelids_1_" + text(look["lashes"]));
    expectThing("mk_eyes", "mk_eyes_" + text(look["eyes"]));
    expectThing("mk_lip_top", "mk_lip_top_" + text(look["lip"]));
    expectThing("mk_hair_up", "mk_hair_up_" + text(look["hair"]));
    EXPECT_NE(shown(w.game(), sk, "clothes/body"), "<empty>");
    EXPECT_NE(shown(w.game(), sk, "mk_hair_up"), "<empty>");
    // The hair colour tints the brows after the brow colour.
    EXPECT_EQ(sk.slotColour("mk_hair_up"), look["hairColor"].get<engine::Colour>());
    EXPECT_EQ(sk.slotColour("mk_brow_l"), look["hairColor"].get<engine::Colour>());
    EXPECT_EQ(sk.slotColour("mk_eyes"), look["eyesColor"].get<engine::Colour>());
    EXPECT_EQ(sk.slotColour("eyelids_1"), look["lashesColor"].get<engine::Colour>());
    EXPECT_EQ(sk.slotColour("mk_lip_top"), look["lipColor"].get<engine::Colour>());
    girl.destroy();
    data.destroy();
  }
}

// Start looks built to show the order of the fields, white colours, and fields that cannot be
// put on: each is left out with one line, the rest of the look is still put on. The looks go
// through a level record; the one with fields a record cannot carry is handed to the girl as
// the level file's JSON.
TEST(DrpGirlStartLook, OrderWhiteAndUnknownFields) {
  struct Case {
    const char* what;
    nlohmann::json changes;
    std::vector<std::pair<std::string, std::string>> shows;
    std::vector<std::pair<std::string, engine::Colour>> colours;
    std::vector<std::string> logged;
    bool asJson = false;
  };
  const engine::Colour eyesOwn = 0xF1D90D;  // the skeleton's own eye colour
  const std::vector<Case> cases = {
      {"full, then the dress over the same slots",
       {{"full", 23}, {"dress", 4}, {"fullColor", 0x0000FF}, {"dressColor", 0x00FF00}},
       {{"clothes/body", "clothes/body_f_4"}, {"clothes/butt", "<empty>"}},
       {{"clothes/body", 0x00FF00}, {"clothes/butt", 0x00FF00}},
       {}},
      {"top and bottom, then a full over both",
       {{"top", "ss_2"},
        {"bottom", "ss_2"},
        {"full", 23},
        {"topColor", 0x0000FF},
        {"fullColor", 0x00FF00}},
       {{"clothes/body", "clothes/body_f_23"}, {"clothes/leg_left1", "clothes/leg_left1_f_23"}},
       {{"clothes/body", 0x00FF00}},
       {}},
      {"brow colour, then hair colour over the brows",
       {{"brow", 11}, {"hair", 6}, {"browColor", 0x0000FF}, {"hairColor", 0x00FF00}},
       {{"mk_brow_l", "mk_brow_l_11"}, {"mk_hair_up", "mk_hair_up_6"}},
       {{"mk_brow_l", 0x00FF00}, {"mk_hair_up", 0x00FF00}},
       {}},
      {"painted shadows, eyes and lips; white keeps the skeleton's own colour",
       {{"lashesShad", 5}, {"eyes", 4}, {"lip", 101}, {"lashesShadColor", 0x0000FF}},
       {{"shadow_col_1", "shadow_col_1_5"},
        {"mk_eyes", "mk_eyes_4"},
        {"mk_lip_top", "<empty>"},
        {"mk_dec_lip_top", "<empty>"}},
       {{"shadow_col_1", 0x0000FF}, {"mk_eyes", eyesOwn}},
       {}},
      {"accessories",
       {{"shoes", 5},
        {"print", 1},
        {"glasses", 10},
        {"bezel", 2},
        {"earring", 1},
        {"necklace", 10},
        {"bracelet", 3}},
       {{"clothes/foot_left_top", "clothes/foot_left1_5"},
        {"print", "print_1"},
        {"glasses", "glasses_10"},
        {"bezel", "bezel_2"},
        {"earring_left", "earring_left_1"},
        {"necklace_front", "necklace_10"},
        {"bracelet_left", "bracelet_left_3"}},
       {},
       {}},
      {"fields it cannot put on are left out, the rest is put on",
       {{"hat", 3},
        {"hair", true},
        {"brow", 2.5},
        {"eyesColor", "blue"},
        {"lipColor", -100},
        {"top", "ss_3"},
        {"bottom", "ss_3"},
        {"face", 2}},
       {{"clothes/body", "clothes/body_ss_3"},
        {"mk_hair_up", "mk_hair_up_6"},
        {"mk_brow_l", "mk_brow_l_11"}},
       {{"mk_eyes", eyesOwn}},
       {"field \"hat\"", "start look brow 2.5", "start look hair true",
        "start look eyesColor \"blue\"", "start look lipColor -100"},
       true},
  };
  GirlWorld w;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    nlohmann::json look = plainLook();
    for (auto it = k.changes.begin(); it != k.changes.end(); ++it) look[it.key()] = *it;
    auto& data = levelData(w, k.asJson ? plainLook() : look);
    auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, 0);
    const std::size_t before = w.game().console().lines().size();
    w.t.step(1);
    if (k.asJson) girl.applyStartLook(look);
    engine::SkeletonInstance& sk = girl.skeleton();
    for (const auto& [slot, name] : k.shows) EXPECT_EQ(shown(w.game(), sk, slot), name) << slot;
    for (const auto& [slot, colour] : k.colours) EXPECT_EQ(sk.slotColour(slot), colour) << slot;
    const auto& lines = w.game().console().lines();
    ASSERT_EQ(lines.size() - before, k.logged.size());
    for (std::size_t i = 0; i < k.logged.size(); ++i)
      EXPECT_NE(lines[before + i].find(k.logged[i]), std::string::npos) << lines[before + i];
    EXPECT_EQ(sk.skin(), look["face"] == -4 ? "1" : text(look["face"]));
    girl.destroy();
    data.destroy();
  }
}

// The first start look keeps the task screen's intro and the skeleton as they are; a later one
// (the dress-up screen's restart) rebuilds the skeleton and plays "idle2", and the top and bottom
// remembered from before the restart still pair.
TEST(DrpGirlStartLook, FirstRunKeepsTheIntroLaterRunsRebuild) {
  GirlWorld w;
  nlohmann::json look = plainLook();
  look["face"] = 4;
  look["top"] = "ss_5";
  look["hair"] = 7;
  look["hairColor"] = 0x3322AA;
  levelData(w, look);
  auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, -55);
  girl.playAnimation("think");  // the task screen's intro
  girl.skeleton().setSlotColour("mk_eyes", 0x00FF00);
  EXPECT_TRUE(girl.is_created);
  w.t.step(1);
  engine::SkeletonInstance& sk = girl.skeleton();
  EXPECT_FALSE(girl.is_created);
  EXPECT_EQ(girl.animationName(), "think");
  EXPECT_EQ(sk.slotColour("mk_eyes"), 0x00FF00u) << "no rebuild on the first run";
  EXPECT_EQ(sk.skin(), "4");
  EXPECT_EQ(shown(w.game(), sk, "clothes/body"), "clothes/body_ss_5");
  EXPECT_EQ(shown(w.game(), sk, "clothes/butt"), "clothes/butt_0") << "bottom 0 with the first top";
  EXPECT_EQ(sk.slotColour("mk_hair_up"), 0x3322AAu);

  // Played: a bottom and a full chosen, eyes recoloured.
  girl.fnSetAttachments(11, 21);
  girl.fnSetAttachments(12, 23);
  girl.fnSetAttachmentsColor(5, 0x0000FF);
  girl.alarm[0] = 2;  // the dress-up screen's restart
  w.t.step(2);
  EXPECT_EQ(girl.animationName(), "idle2");
  EXPECT_EQ(sk.slotColour("mk_eyes"), 0xF1D90Du) << "the skeleton's own colour again";
  EXPECT_EQ(shown(w.game(), sk, "clothes/body"), "clothes/body_ss_5");
  EXPECT_EQ(shown(w.game(), sk, "clothes/butt"), "clothes/butt_21")
      << "the bottom from before the restart";
  EXPECT_EQ(shown(w.game(), sk, "clothes/body_takeup"), "clothes/body_takeup") << "rebuilt";
  EXPECT_EQ(shown(w.game(), sk, "mk_hair_up"), "mk_hair_up_7");
  EXPECT_EQ(sk.skin(), "4");

  // A restart while she holds a photo pose: she stands again, so the next pose starts from
  // standing rather than from the pose she held before.
  girl.currentPoseIndex = 3;
  girl.playAnimation("photo_pose_3");
  girl.alarm[0] = 2;
  w.t.step(2);
  EXPECT_EQ(girl.currentPoseIndex, kNone);
  girl.fnChangePose(5);
  EXPECT_EQ(girl.animationName(), "to_photo_pose_5");
}

// She lives through the task screen, the purge room and the dress-up screen (restarts too) and
// ends herself in any other room.
TEST(DrpGirlRooms, KeptOnlyFromTaskToDressup) {
  struct Case {
    std::vector<const char*> rooms;
    bool alive;
  };
  const std::vector<Case> cases = {
      {{"rm_free_res", "rMgDressupMain"}, true},
      {{"rMgDressupMain", "rMgDressupMain"}, true},
      {{"rMgDressupTask"}, true},
      {{"rMgDressupMain", "rMgDressupPrize"}, false},
      {{"rm_menu"}, false},
      {{"rAlbum"}, false},
  };
  testing_support::TestGame t;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rooms.back());
    t.startAt("rMgDressupTask");
    const engine::InstanceId id = t->create<oDrpGirl>(girl_test::kRoomCx, 900, -55).id();
    for (const char* room : k.rooms) {
      t->room_goto(t.game().roomId(room));
      t.step(1);
    }
    EXPECT_EQ(t->exists(id), k.alive);
    if (auto* girl = t->get<oDrpGirl>(id)) girl->destroy();
  }
}

// She stands with her feet on her y: drawn half her height above it, at any scale.
TEST(DrpGirlLayout, OffsetFollowsTheScale) {
  GirlWorld w;
  auto& girl = w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, 0);
  for (float s : {1.0f, 0.48f, 0.525f}) {
    SCOPED_TRACE(s);
    girl.image_xscale = girl.image_yscale = s;
    EXPECT_FLOAT_EQ(girl.fnGetOffsetY(), 510 * s);
    // The lowest drawn pixel of her setup pose (the feet) lies on her y.
    const engine::RectF box = girl.skeleton().bounds(s, s);
    EXPECT_NEAR(girl.y - girl.fnGetOffsetY() + box.y + box.h, girl.y, 8 * s);
  }
}

// Where the shadow and the skeleton are drawn: the model stands its skeleton's middle on its y
// with the shadow 100 lower; the dress-up girl stands her feet and a shadow twice as large on it.
TEST(DrpGirlLayout, DrawingOfModelAndDressupGirl) {
  struct Case {
    bool dressup;
    float scale, alpha;
  };
  const Case cases[] = {{false, 1, 1}, {false, 0.7f, 0.5f}, {true, 1, 1}, {true, 0.525f, 0.25f}};
  GirlWorld w;
  std::vector<engine::DrawRecord> log;
  w.game().renderer().setDrawLog(&log);
  const engine::SpriteId shadow = spMainGirlShadow(w.game());
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.dressup ? "dress-up girl" : "model") + " at " +
                 std::to_string(k.scale));
    oGirlParrent& girl = k.dressup ? w.t->create<oDrpGirl>(300, 800, 0) : w.model(300, 800);
    girl.image_xscale = girl.image_yscale = k.scale;
    girl.image_alpha = k.alpha;
    girl.skeleton().hold(true);
    log.clear();
    w.t.step(1);
    const engine::TextureHandle shadowTex =
        w.game().sprites().frameTexture(shadow, kGirlShadowImage);
    engine::RectF shadowBox, girlBox{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& r : log) {
      if (r.kind != engine::DrawRecord::Kind::Triangles) continue;
      EXPECT_FLOAT_EQ(r.alpha, k.alpha);
      if (r.texture == shadowTex) {
        shadowBox = r.bounds;
        continue;
      }
      girlBox = {std::min(girlBox.x, r.bounds.x), std::min(girlBox.y, r.bounds.y),
                 std::max(girlBox.w, r.bounds.x + r.bounds.w),
                 std::max(girlBox.h, r.bounds.y + r.bounds.h)};
    }
    const engine::SpriteInfo* si = w.game().sprites().info(shadow);
    const float shadowScale = (k.dressup ? 2 : 1) * k.scale;
    EXPECT_NEAR(shadowBox.x + shadowBox.w / 2, 300, 0.5f);
    EXPECT_NEAR(shadowBox.y + shadowBox.h / 2, k.dressup ? 800 : 800 + 100 * k.scale, 0.5f);
    EXPECT_NEAR(shadowBox.w, si->width * shadowScale, 0.5f);
    const engine::RectF own = girl.skeleton().bounds(k.scale, k.scale);
    const float originY = k.dressup ? 800 - 510 * k.scale : 800;
    EXPECT_NEAR(girlBox.y, originY + own.y, 0.5f);
    EXPECT_NEAR(girlBox.h, originY + own.y + own.h, 0.5f) << "her lowest point";
    girl.destroy();
  }
}

namespace {

struct PhotoWorld : GirlWorld {
  PhotoWorld() : GirlWorld(canvas()) {
    g().levelSeria = 2;
    g().levelIndex = 3;
    nlohmann::json look = plainLook();
    look["face"] = 2;
    look["top"] = "ss_3";
    look["bottom"] = "ss_3";
    look["hair"] = 9;
    look["hairColor"] = 3295089;
    data = &levelData(*this, look);
    girl = &t->create<oDrpGirl>(girl_test::kRoomCx, 900, -50);
    girl->image_xscale = girl->image_yscale = 0.525f;
    t.step(1);
  }
  static testing_support::HarnessOptions canvas() {
    testing_support::HarnessOptions o;
    o.makeRenderer = testing_support::makeGameCanvas;
    return o;
  }
  Globals& g() { return t.g(); }
  std::optional<engine::Image> portrait() {
    return engine::loadImage(game().files(), drpGirlPortraitPath(2, 3));
  }
  oDrpData* data;
  oDrpGirl* girl;
};

// The opaque box of an image (alpha above 16); empty when nothing is drawn.
engine::RectF opaqueBox(const engine::Image& img) {
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y)[3] > 16) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

void expectGirlPicture(const engine::Image& img, int w, int h, float cx, float top, float bottom) {
  ASSERT_EQ(img.width, w);
  ASSERT_EQ(img.height, h);
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_EQ(img.at(x, y)[3], 0) << "corner " << x << "," << y;
  EXPECT_GT(img.at(w / 2, h / 2)[3], 200) << "her middle";
  const engine::RectF box = opaqueBox(img);
  EXPECT_NEAR(box.x + box.w / 2, cx, 0.1f * w);
  EXPECT_LE(box.y, top + 12) << "her head (hair may reach higher)";
  EXPECT_NEAR(box.y + box.h, bottom, 12) << "her feet and shadow";
}

}  // namespace

// One request: a prize snapshot of the view's size owned by the current level and the 288 x 512
// portrait file, both of the girl as drawn; the request clears itself.
TEST(DrpGirlSnapshots, PrizeSpriteAndPortrait) {
  PhotoWorld w;
  w.girl->saveSprite = true;
  w.t.step(1);
  EXPECT_FALSE(w.girl->saveSprite);
  engine::SpriteStore& sprites = w.game().sprites();
  const engine::SpriteId prize = w.data->spLevelFinishedGirl;
  ASSERT_TRUE(sprites.exists(prize));
  const engine::SpriteInfo* info = sprites.info(prize);
  EXPECT_FLOAT_EQ(info->xorigin, info->width / 2.0f);
  EXPECT_FLOAT_EQ(info->yorigin, info->height / 2.0f);
  // The girl at the centre at her scale 0.525: head 510 x 0.525 above, feet as far below.
  const float h = w.g().display_h;
  expectGirlPicture(*sprites.frameImage(prize, 0), static_cast<int>(w.g().display_w),
                    static_cast<int>(h), w.g().display_w / 2, h / 2 - 510 * 0.525f,
                    h / 2 + 510 * 0.525f + 10);
  // The portrait: the girl at 0.46 around (144, 256).
  auto portrait = w.portrait();
  ASSERT_TRUE(portrait);
  expectGirlPicture(*portrait, kPortraitWidth, kPortraitHeight, 144, 256 - 510 * 0.46f,
                    256 + 510 * 0.46f + 8);
  EXPECT_FALSE(w.game().files().exists(drpGirlPortraitPath(2, 3) + ".tmp"));
  // Kept for a look by eye.
  girl_test::keepPng("portrait.png", *portrait);
  girl_test::keepPng("prize_snapshot.png", *sprites.frameImage(prize, 0));

  // No further request, no further pictures.
  w.t.step(5);
  EXPECT_EQ(w.data->spLevelFinishedGirl, prize);

  // The snapshot is not the loader's: the purge on the way to the prize screen keeps it.
  w.t->room_goto(w.game().roomId("rMgDressupMain"));
  w.t.step(1);
  room_goto_ext(w.game(), "rMgDressupPrize", kEffectNone, true);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.game().roomName() == "rMgDressupPrize"; }, 10));
  EXPECT_TRUE(sprites.exists(prize));
  EXPECT_FALSE(w.t->exists<oDrpGirl>());
}

// A replay overwrites the portrait; a second photo replaces the prize snapshot; a portrait that
// cannot be written keeps the old file and says so.
TEST(DrpGirlSnapshots, ReplayOverwritesAndAFailedWriteKeepsTheOldFile) {
  PhotoWorld w;
  engine::Files& files = w.game().files();
  const std::string rel = drpGirlPortraitPath(2, 3);
  ASSERT_TRUE(files.writeText(rel, "old portrait"));
  w.girl->saveSprite = true;
  w.t.step(1);
  const auto first = w.portrait();
  ASSERT_TRUE(first);
  const engine::SpriteId firstPrize = w.data->spLevelFinishedGirl;

  // Replayed in another look (no hair): the file is written again.
  w.girl->fnResetHair();
  w.girl->saveSprite = true;
  w.t.step(1);
  const auto second = w.portrait();
  ASSERT_TRUE(second);
  EXPECT_NE(first->rgba, second->rgba);
  EXPECT_FALSE(w.game().sprites().exists(firstPrize)) << "the old snapshot is freed";
  EXPECT_TRUE(w.game().sprites().exists(w.data->spLevelFinishedGirl));

  // The write fails before its rename: the file stays as it was, one line says so.
  files.setBeforeRenameHook([](const auto&, const auto&) { return false; });
  const std::size_t lines = w.game().console().lines().size();
  w.girl->fnSetHair(6);
  w.girl->saveSprite = true;
  w.t.step(1);
  files.setBeforeRenameHook({});
  const auto kept = w.portrait();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->rgba, second->rgba);
  ASSERT_EQ(w.game().console().lines().size(), lines + 1);
  EXPECT_EQ(w.game().console().lines().back(), "girl: could not save the portrait " + rel);
  EXPECT_TRUE(w.game().sprites().exists(w.data->spLevelFinishedGirl))
      << "the prize snapshot is still made";
}
