// The dress-up background: the level's picture fading in after two seconds behind the room and
// the carpet, the carpet under the girl's feet, and a level whose picture is missing.
#include "dressup/background/oDrpMainBackground.hpp"
#include "dressup/level/oDrpData.hpp"
#include "frame/startup/level_records.hpp"
#include "girl_fixture.hpp"

namespace {

using girl_test::GirlWorld;

struct Drawn {
  bool drawn = false;
  engine::RectF box;
  float alpha = 0;
};

// Where a sprite's frame 0 was drawn in the logged frame (the last draw of it).
Drawn drawnAt(Game& game, const std::vector<engine::DrawRecord>& log, engine::SpriteId sprite) {
  Drawn d;
  if (!game.sprites().exists(sprite)) return d;
  const engine::TextureHandle tex = game.sprites().frameTexture(sprite, 0);
  for (const auto& r : log)
    if (r.kind == engine::DrawRecord::Kind::Triangles && r.texture == tex)
      d = {true, r.bounds, r.alpha};
  return d;
}

// The box a sprite covers drawn with its origin at (x, y) at a scale.
engine::RectF placed(Game& game, engine::SpriteId sprite, float x, float y, float scale) {
  const engine::SpriteInfo* i = game.sprites().info(sprite);
  return {x - i->xorigin * scale, y - i->yorigin * scale, i->width * scale, i->height * scale};
}

void expectBox(const engine::RectF& got, const engine::RectF& want) {
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
  EXPECT_NEAR(got.w, want.w, 0.5f);
  EXPECT_NEAR(got.h, want.h, 0.5f);
}

struct Scene {
  GirlWorld w;
  std::vector<engine::DrawRecord> log;
  oDrpData* data = nullptr;
  Scene() { w.game().renderer().setDrawLog(&log); }
  // One frame, logging only its drawing.
  void frame() {
    log.clear();
    w.t.step(1);
  }
};

}  // namespace

// Each level's own picture: absent for two seconds, then fading in over 20 frames, at
// (x, y - 300) and 0.8 of the background's scale; room and carpet opaque from the first frame.
TEST(DrpBackground, EveryLevelPictureFadesInBehindRoomAndCarpet) {
  Scene s;
  Game& game = s.w.game();
  const std::optional<LevelsData> records = readShippedLevels(game);
  ASSERT_TRUE(records);
  std::vector<std::pair<std::string, LevelRecord>> levels(records->begin(), records->end());
  LevelRecord missingPicture = newLevelRecord();
  missingPicture.background = "no_such_background.png";
  levels.push_back({"a level whose picture is missing", missingPicture});
  for (const auto& [level, record] : levels) {
    SCOPED_TRACE(level);
    // The current level loads its picture, origin at its centre; the gear when it cannot.
    auto& data = girl_test::playLevel(s.w.t, record);
    const bool missing = record.background == "no_such_background.png";
    ASSERT_NE(data.spLevelBackground, engine::kNoSprite);
    EXPECT_EQ(data.spLevelBackground == sprGear(game), missing);
    if (!missing) {
      const engine::SpriteInfo* info = game.sprites().info(data.spLevelBackground);
      ASSERT_TRUE(info);
      EXPECT_FLOAT_EQ(info->xorigin, info->width / 2.0f);
      EXPECT_FLOAT_EQ(info->yorigin, info->height / 2.0f);
    }
    auto& bg = s.w.t->create<oDrpMainBackground>(girl_test::kRoomCx, 512, -10);
    EXPECT_EQ(bg.spBackground, data.spLevelBackground);
    const engine::SpriteId room = loadSprite(game, kBackRoomFile, "spMgDrpMainBackRoom");
    const engine::SpriteId carpet =
        loadSprite(game, kBackRoomCarpetFile, "spMgDrpMainBackRoomCarpet");
    ASSERT_NE(room, sprGear(game));
    ASSERT_NE(carpet, sprGear(game));

    s.frame();
    expectBox(drawnAt(game, s.log, room).box, placed(game, room, 287.5f, 512, 1));
    EXPECT_FLOAT_EQ(drawnAt(game, s.log, room).alpha, 1);
    expectBox(drawnAt(game, s.log, carpet).box, placed(game, carpet, 287.5f, 612, 1));
    EXPECT_FLOAT_EQ(drawnAt(game, s.log, carpet).alpha, 1);
    const Drawn first = drawnAt(game, s.log, bg.spBackground);
    EXPECT_TRUE(!first.drawn || first.alpha == 0);
    // The fade: nothing until the 120th frame, then 0.05 a frame up to 1.
    const std::vector<std::pair<int, float>> alphaAtFrame = {
        {119, 0}, {120, 0.05f}, {121, 0.1f}, {139, 1}, {200, 1}};
    int at = 1;
    for (const auto& [frame, alpha] : alphaAtFrame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      if (frame - 1 > at) s.w.t.step(frame - 1 - at);
      s.frame();
      at = frame;
      EXPECT_NEAR(bg.backgroundAlpha, alpha, 1e-4f);
    }
    const Drawn faded = drawnAt(game, s.log, bg.spBackground);
    ASSERT_TRUE(faded.drawn);
    EXPECT_FLOAT_EQ(faded.alpha, 1);
    expectBox(faded.box, placed(game, bg.spBackground, 287.5f, 212, 0.8f));
    bg.destroy();
    data.destroy();
  }
}

// One frame after creation the carpet goes to the girl's feet as the dress-up layout placed
// her; it stays 100 below the centre without her. The zoom then scales and moves the pictures,
// the carpet keeping its distance in room units. No current level: no level picture.
TEST(DrpBackground, CarpetUnderTheGirlsFeet) {
  struct Case {
    const char* what;
    bool girl;
    std::optional<float> startY;
    float carpetOffset;
  };
  const Case cases[] = {
      {"girl laid out at 912", true, 912.0f, 400},
      {"girl laid out at 679.4", true, 679.4f, 167.4f},
      {"no girl", false, std::nullopt, 100},
      {"girl not laid out yet", true, std::nullopt, 100},
  };
  Scene s;
  Game& game = s.w.game();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    oDrpGirl* girl = nullptr;
    if (k.girl) {
      girl = &s.w.t->create<oDrpGirl>(girl_test::kRoomCx, 900, -50);
      girl->startY = k.startY;
    }
    auto& bg = s.w.t->create<oDrpMainBackground>(girl_test::kRoomCx, 512, -10);
    EXPECT_FLOAT_EQ(bg.carpetOffsetY, 100);
    s.frame();
    EXPECT_NEAR(bg.carpetOffsetY, k.carpetOffset, 1e-3f);
    if (girl) girl->startY = 300.0f;  // later changes of the girl do not move it
    bg.image_xscale = bg.image_yscale = 2.74f;
    bg.y = 512 + 530;
    s.frame();
    EXPECT_NEAR(bg.carpetOffsetY, k.carpetOffset, 1e-3f);
    const engine::SpriteId carpet =
        loadSprite(game, kBackRoomCarpetFile, "spMgDrpMainBackRoomCarpet");
    expectBox(drawnAt(game, s.log, carpet).box,
              placed(game, carpet, 287.5f, 1042 + k.carpetOffset, 2.74f));
    EXPECT_FALSE(game.sprites().exists(bg.spBackground));
    bg.destroy();
    if (girl) girl->destroy();
  }
}
