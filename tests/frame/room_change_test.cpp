// Room changes: the purge room, the cross-fade frame by frame, restarts, room_next_ and the
// memory held across many purged changes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/touch/spEmty1.hpp"
#include "frame_fixtures.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"
#include "support/game_helpers.hpp"

namespace {

using frame_tests::TestPackage;
using testing_support::TestGame;
using Log = std::vector<std::string>;
using Kind = engine::DrawRecord::Kind;

// Logs its events as "<tag>:<event>@<room>".
class EventLogger : public GameObject {
public:
  EventLogger(Log* log, std::string tag, bool keep) : log_(log), tag_(std::move(tag)) {
    persistent = keep;
  }
  void onCreate() override { put("create"); }
  void onStep() override { put("step"); }
  void onRoomStart() override { put("roomstart"); }
  void onRoomEnd() override { put("roomend"); }
  void onDraw() override { put("draw"); }
  void onPostDraw() override { put("postdraw"); }
  void onDrawGui() override { put("gui"); }

private:
  void put(const std::string& e) { log_->push_back(tag_ + ":" + e + "@" + game().roomName()); }
  Log* log_;
  std::string tag_;
};

// A screen whose controller shows `pictures` pictures loaded at run time.
class PictureScreen : public GameObject {
public:
  PictureScreen(std::string prefix, int pictures) : prefix_(std::move(prefix)), pictures_(pictures) {}
  void onCreate() override {
    for (int i = 0; i < pictures_; ++i) {
      const std::string n = std::to_string(i);
      ids_.push_back(loadSprite(game(), "sprites/" + prefix_ + n + ".png", "sp" + prefix_ + n));
      // Several widgets share one picture by its cache name.
      ids_.push_back(loadSprite(game(), "sprites/" + prefix_ + n + ".png", "sp" + prefix_ + n));
    }
  }
  void onDraw() override {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      game().graphics().drawSprite(ids_[i], 0, 20.0f * static_cast<float>(i), 100);
  }

private:
  std::string prefix_;
  int pictures_;
  std::vector<engine::SpriteId> ids_;
};

struct RoomGame {
  TestPackage pkg;
  std::unique_ptr<TestGame> t;
  Log log;
  std::vector<engine::DrawRecord> draws;
  engine::RoomId a = engine::kNoRoom, b = engine::kNoRoom;

  explicit RoomGame(int pictures = 3) {
    for (int i = 0; i < pictures; ++i) {
      pkg.addPng("sprites/a" + std::to_string(i) + ".png", 30, 20);
      pkg.addPng("sprites/b" + std::to_string(i) + ".png", 16, 16);
    }
    t = std::make_unique<TestGame>(pkg.options());
    a = game().addRoom({"tr_a", 575, 1024, [this, pictures](engine::Engine& e) {
                          e.create<EventLogger>(0, 0, 0, &log, "A", false);
                          e.create<PictureScreen>(0, 0, 0, "a", pictures);
                        }});
    b = game().addRoom({"tr_b", 575, 1024, [this, pictures](engine::Engine& e) {
                          e.create<EventLogger>(0, 0, 0, &log, "B", false);
                          e.create<PictureScreen>(0, 0, 0, "b", pictures);
                        }});
    game().renderer().setDrawLog(&draws);
  }
  Game& game() { return t->game(); }
  // Runs one frame and returns what it drew.
  std::vector<engine::DrawRecord> frame() {
    draws.clear();
    t->step();
    return draws;
  }
  static std::vector<engine::DrawRecord> windowDraws(const std::vector<engine::DrawRecord>& d) {
    std::vector<engine::DrawRecord> w;
    for (const auto& r : d)
      if (r.kind == Kind::Triangles && r.target == engine::kWindowTarget) w.push_back(r);
    return w;
  }
  // What reached the application surface or the window (snapshots draw into targets of their own).
  static std::vector<engine::DrawRecord> screenDraws(const std::vector<engine::DrawRecord>& d) {
    std::vector<engine::DrawRecord> s;
    for (const auto& r : d)
      if (r.target == engine::kNoTexture || r.target == engine::kWindowTarget) s.push_back(r);
    return s;
  }
  static int count(const std::vector<engine::DrawRecord>& d, Kind k) {
    int n = 0;
    for (const auto& r : d) n += r.kind == k;
    return n;
  }
};

TEST(RoomGotoExt, PurgedCrossFadeFrameByFrame) {
  RoomGame rg;
  Game& game = rg.game();
  rg.t->startAt("tr_a");
  rg.frame();
  rg.frame();
  const engine::RoomId freeRes = game.roomId("rm_free_res");

  room_goto_ext(game, rg.b, kEffectCrossFade, true);
  EXPECT_EQ(game.globals.room_next_, rg.b);  // set at the request, before the change
  EXPECT_EQ(game.room(), rg.a);

  // The change to the purge room, then the purge room's only step: nothing is drawn.
  auto d = rg.frame();
  EXPECT_EQ(game.room(), freeRes);
  EXPECT_TRUE(RoomGame::screenDraws(d).empty());
  d = rg.frame();
  EXPECT_EQ(game.room(), rg.b);
  EXPECT_TRUE(RoomGame::screenDraws(d).empty());
  const obj_swap_room* swap = game.first<obj_swap_room>();
  ASSERT_NE(swap, nullptr);
  const engine::SpriteId snapshot = swap->snapshot;
  ASSERT_TRUE(game.sprites().exists(snapshot));
  const engine::TextureHandle snapshotTexture = game.sprites().frameTexture(snapshot, 0);
  EXPECT_FALSE(game.exists<obj_free_res>());
  EXPECT_FALSE(game.graphics().autoDrawSurface());

  // Ten frames: the snapshot opaque with blending off, then the new screen over it, 10 % more
  // opaque each frame; the surface does not go to the window by itself.
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    d = rg.frame();
    const auto w = RoomGame::windowDraws(d);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].texture, snapshotTexture);
    EXPECT_EQ(w[0].blend, engine::BlendMode::None);
    EXPECT_FLOAT_EQ(w[0].alpha, 1);
    EXPECT_EQ(w[0].bounds.w, 575);
    EXPECT_EQ(w[0].bounds.h, 1024);
    EXPECT_EQ(w[1].texture, game.renderer().surfaceTexture());
    EXPECT_EQ(w[1].blend, engine::BlendMode::Blend);
    EXPECT_NEAR(w[1].alpha, 0.1 * k, 1e-5);
    EXPECT_EQ(RoomGame::count(d, Kind::SurfaceToWindow), 0);
    EXPECT_EQ(RoomGame::count(d, Kind::ShowWindow), 1);
  }
  // Then normal drawing, the effect and its snapshot gone.
  EXPECT_FALSE(game.exists<obj_swap_room>());
  EXPECT_FALSE(game.sprites().exists(snapshot));
  d = rg.frame();
  EXPECT_TRUE(RoomGame::windowDraws(d).empty());
  EXPECT_EQ(RoomGame::count(d, Kind::SurfaceToWindow), 1);

  // The purge room was never drawn.
  for (const std::string& e : rg.log) EXPECT_EQ(e.find("draw@rm_free_res"), std::string::npos) << e;
}

TEST(RoomGotoExt, EventOrderAcrossAPurgedCrossFade) {
  RoomGame rg;
  Game& game = rg.game();
  game.create<EventLogger>(0, 0, 5, &rg.log, "P", true);  // lives across rooms
  rg.t->startAt("tr_a");
  rg.frame();
  rg.log.clear();
  room_goto_ext(game, rg.b, kEffectCrossFade, true);
  rg.frame();
  rg.frame();
  rg.frame();
  const Log expected = {
      // the request frame: steps, then the change to the purge room
      "P:step@tr_a", "A:step@tr_a", "P:roomend@tr_a", "A:roomend@tr_a",
      "P:roomstart@rm_free_res",
      // the purge room's step asks for the target: the change, nothing drawn
      "P:step@rm_free_res", "P:roomend@rm_free_res",
      "B:create@tr_b", "P:roomstart@tr_b", "B:roomstart@tr_b",
      // the first frame of the new room: drawn, then the cross-fade in post-draw
      "P:step@tr_b", "B:step@tr_b", "P:draw@tr_b", "B:draw@tr_b", "P:gui@tr_b", "B:gui@tr_b",
      "P:postdraw@tr_b", "B:postdraw@tr_b"};
  EXPECT_EQ(rg.log, expected);
}

TEST(RoomGotoExt, RestartsWithoutEffectAndNonPurgedChanges) {
  struct Case {
    const char* what;
    bool toSameRoom;
    int effect;
    bool purge;
    int framesToArrive;
  };
  const Case cases[] = {
      {"a purged change to the current room restarts it", true, kEffectNone, true, 2},
      {"the same with the cross-fade", true, kEffectCrossFade, true, 2},
      {"a purged change without effect", false, kEffectNone, true, 2},
      {"a plain change with the cross-fade", false, kEffectCrossFade, false, 1},
      {"a plain change without effect", false, kEffectNone, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomGame rg;
    Game& game = rg.game();
    rg.t->startAt("tr_a");
    rg.frame();
    const engine::SpriteId oldPicture = loadSprite(game, "sprites/a0.png", "spa0");
    const engine::RoomId target = c.toSameRoom ? rg.a : rg.b;
    rg.log.clear();
    game.console().clear();
    room_goto_ext(game, target, c.effect, c.purge);
    EXPECT_EQ(game.globals.room_next_, target);
    bool sawSwap = false;
    for (int f = 0; f < c.framesToArrive; ++f) {
      rg.frame();
      sawSwap |= game.exists<obj_swap_room>();
    }
    EXPECT_EQ(game.room(), target);
    EXPECT_EQ(sawSwap, c.effect != kEffectNone);
    EXPECT_EQ(game.console().contains("room: rm_free_res"), c.purge);
    // The pictures of the old screen are gone after a purge (the new screen loaded its own).
    EXPECT_EQ(game.sprites().exists(oldPicture), !c.purge);
    const std::string tag = c.toSameRoom ? "A" : "B";
    EXPECT_NE(std::find(rg.log.begin(), rg.log.end(), tag + ":create@" + game.roomName()),
              rg.log.end());
    if (c.effect == kEffectNone) {
      const auto d = rg.frame();
      EXPECT_EQ(RoomGame::count(d, Kind::SurfaceToWindow), 1);
      EXPECT_TRUE(RoomGame::windowDraws(d).empty());
    }
  }
}

TEST(RoomGotoExt, RoomLeftLast) {
  RoomGame rg;
  Game& game = rg.game();
  game.create<oAppEvents>(0, 0, -200);
  EXPECT_EQ(game.globals.room_pre, engine::kNoRoom);
  rg.t->startAt("rm_menu");
  rg.frame();
  EXPECT_EQ(game.globals.room_pre, engine::kNoRoom);
  room_goto_ext(game, "rMgDressupTask", kEffectNone, true);
  rg.t->step(2);
  EXPECT_EQ(game.roomName(), "rMgDressupTask");
  EXPECT_EQ(game.globals.room_pre, game.roomId("rm_menu"));  // not the purge room
  game.room_restart();
  rg.t->step();
  EXPECT_EQ(game.globals.room_pre, game.roomId("rMgDressupTask"));
  room_goto_ext(game, "rm_menu", kEffectCrossFade, true);
  rg.t->step(12);
  EXPECT_EQ(game.roomName(), "rm_menu");
  EXPECT_EQ(game.globals.room_pre, game.roomId("rMgDressupTask"));
}

TEST(RoomGotoExt, PurgedRoundTripsHoldOneScreenOfPictures) {
  constexpr int kPictures = 25;
  RoomGame rg(kPictures);
  Game& game = rg.game();
  rg.t->startAt("tr_a");
  rg.t->step(2);
  auto liveListed = [&] {
    std::size_t n = 0;
    for (engine::SpriteId id : game.globals.load_res) n += game.sprites().exists(id);
    return n;
  };
  auto settle = [&](engine::RoomId target) {
    room_goto_ext(game, target, kEffectCrossFade, true);
    rg.t->step(13);  // purge room, change, ten frames of cross-fade, one normal frame
    EXPECT_EQ(game.room(), target);
    EXPECT_FALSE(game.exists<obj_swap_room>());
  };
  settle(rg.b);
  settle(rg.a);
  const std::size_t sprites = game.sprites().liveCount();
  const std::size_t textures = game.renderer().liveTextureCount();
  // One screen: its pictures, each drawn once into a texture.
  EXPECT_EQ(liveListed(), static_cast<std::size_t>(kPictures));
  EXPECT_LE(sprites, static_cast<std::size_t>(kPictures) + 2);
  EXPECT_LE(textures, static_cast<std::size_t>(kPictures) + 2);
  for (int trip = 0; trip < 200; ++trip) {
    settle(rg.b);
    settle(rg.a);
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(game.sprites().liveCount(), sprites);
  EXPECT_EQ(game.renderer().liveTextureCount(), textures);
  EXPECT_EQ(liveListed(), static_cast<std::size_t>(kPictures));
  // The deleted snapshot of the last fade waits, stale, for the next purge.
  EXPECT_EQ(game.globals.load_res.size(), static_cast<std::size_t>(kPictures) + 1);
  EXPECT_EQ(game.globals.spriteCache.size(), static_cast<std::size_t>(kPictures));
}

// The purge room is no destination, and neither is a room the game lacks: such a change is
// refused at once and the screen stays as it is, with nothing left running.
TEST(RoomGotoExt, ChangesToThePurgeRoomOrToNoRoomAreRefused) {
  struct Case {
    const char* what;
    bool toPurgeRoom;  // else a room id the game does not have
    int effect;
    bool purge;
  };
  const Case cases[] = {
      {"purged, with the cross-fade", true, kEffectCrossFade, true},
      {"purged, without effect", true, kEffectNone, true},
      {"plain, with the cross-fade", true, kEffectCrossFade, false},
      {"purged to no room", false, kEffectCrossFade, true},
      {"plain to no room", false, kEffectNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomGame rg;
    Game& game = rg.game();
    rg.t->startAt("tr_a");
    rg.t->step(2);
    const engine::SpriteId picture = loadSprite(game, "sprites/a0.png", "spa0");
    const std::size_t instances = game.instanceCount();
    const std::size_t sprites = game.sprites().liveCount();
    game.console().clear();
    const engine::RoomId target =
        c.toPurgeRoom ? game.roomId(kFreeResRoom) : static_cast<engine::RoomId>(game.roomCount() + 3);
    room_goto_ext(game, target, c.effect, c.purge);
    EXPECT_EQ(game.globals.room_next_, engine::kNoRoom);
    rg.t->step(30);
    EXPECT_EQ(game.room(), rg.a);
    EXPECT_FALSE(game.console().contains("room: "));
    EXPECT_TRUE(game.console().contains("room_goto_ext: refused"));
    EXPECT_FALSE(game.exists<obj_free_res>());
    EXPECT_FALSE(game.exists<obj_swap_room>());
    EXPECT_EQ(game.instanceCount(), instances);
    EXPECT_EQ(game.sprites().liveCount(), sprites);
    EXPECT_TRUE(game.sprites().exists(picture)) << "nothing was purged";
    // The game still changes rooms as asked afterwards.
    room_goto_ext(game, rg.b, c.effect, c.purge);
    rg.t->step(c.purge ? 2 : 1);
    EXPECT_EQ(game.room(), rg.b);
  }
}

}  // namespace

// What the game holds: live sprites and textures, the bytes of CPU pictures, sounds loaded, and
// the textures its drawing caches keep.
struct Held {
  std::size_t listed = 0, textures = 0, cpuBytes = 0, sounds = 0, cached = 0;
  bool operator==(const Held&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Held& h) {
  return os << h.listed << " sprites loaded at run time, " << h.textures << " textures, "
            << h.cpuBytes << " picture bytes, " << h.sounds << " sounds, " << h.cached
            << " cached textures";
}

// The real game played from the main menu into a level's dress-up screen (a tile of the menu, the
// task screen's next button, a thing chosen) and back by the purged change: the menu then holds
// what it held on its first visit, left alone as long: the dress-up screen's pictures, textures,
// sounds and cached drawings are gone.
TEST(RoomGotoExt, TheMenuAfterTheDressUpScreenHoldsWhatItsFirstVisitHeld) {
  TestGame t;
  testing_support::bootToMenu(t);
  Game& game = t.game();
  auto held = [&] {
    t.step(6 * engine::kRoomSpeed);  // long enough for pictures left undrawn to go
    Held h{0, game.renderer().liveTextureCount(), 0, game.globals.soundAssets.size(),
           game.graphics().cachedTextureCount()};
    for (engine::SpriteId id : game.globals.load_res) h.listed += game.sprites().exists(id);
    for (std::size_t b : game.sprites().usage().cpuBytes) h.cpuBytes += b;
    return h;
  };
  auto changing = [&] { return game.exists<obj_free_res>() || game.exists<obj_swap_room>(); };
  // The pictures the game makes on first use and keeps for the run (never purged) exist first.
  spEmty1(game);
  sprEmpty1px(game);
  sprGear(game);
  skeletonFake(game);
  const Held first = held();
  const std::size_t firstSprites = game.sprites().liveCount();
  ASSERT_GT(first.listed, 0u);

  oMenuSeriaBtn* tile = nullptr;
  game.forEach<oMenuSeriaBtn>([&](oMenuSeriaBtn& b) {
    if (!tile && b.state == oMenuSeriaBtn::kActive) tile = &b;
  });
  ASSERT_TRUE(tile);
  tile->event_user(oMenuSeriaBtn::kTapEvent);  // as the series row passes a tap on
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupTask" && !changing(); }, 600));
  t.step(60);
  auto* next = t.find<oDrpTaskNextBtn>();
  ASSERT_TRUE(next);
  testing_support::press(t, *next);
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rMgDressupMain" && !changing(); }, 600));
  ASSERT_TRUE(t.stepUntil([&] {
    const auto* bar = t.find<oDrpMainThingBar>();
    return bar && bar->tilesUsed > 0;
  }, 600));
  auto* bar = t.find<oDrpMainThingBar>();
  auto* thing = game.get<oDrpMainThingBtn>(bar->tiles.front());
  ASSERT_TRUE(thing);
  thing->event_user(oDrpMainThingBtn::kChooseEvent);
  t.step(120);
  const Held dressup = held();
  EXPECT_GT(dressup.listed, first.listed);
  EXPECT_GT(dressup.textures, first.textures);

  room_goto_ext(game, "rm_menu", kEffectCrossFade, true);  // the pause dialog's menu button
  ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu" && !changing(); }, 120));
  t.step(15);
  EXPECT_EQ(held(), first);
  // Besides, the shared background keeps the package picture of each screen it showed (given
  // back, like every package picture, while it is not drawn).
  EXPECT_EQ(game.sprites().liveCount(), firstSprites + 1);
}
