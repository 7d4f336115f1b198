// The soak: random taps, drags, back keys and purged jumps between every room of the game, with
// a check now and then on the main menu that nothing piles up. GAME_SOAK_FRAMES sets the number
// of frames to play (a few thousand by default, so the suite stays quick; run it with millions
// to soak for real) and GAME_SOAK_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/touch/spEmty1.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return end && *end == '\0' && n > 0 ? n : fallback;
}

// What is alive on the settled main menu.
struct Census {
  std::size_t instances = 0;
  std::size_t sprites = 0;
  bool operator==(const Census&) const = default;
};

class Soak {
public:
  explicit Soak(std::uint64_t seed) : t_(options(seed)), pick_(t_->random().next()) {}

  TestGame& t() { return t_; }
  std::uint64_t frames() { return t_->frameCount(); }

  // Jumps (purged, with a random effect) to a room and waits until the game has settled there;
  // the start room goes on to the main menu by itself, and so does the language chooser while
  // no language was ever chosen (the system's is taken); the purge room is refused.
  void jump(engine::RoomId room) {
    settle();
    const int effect = pick_.irandom(1) == 0 ? kEffectNone : kEffectCrossFade;
    room_goto_ext(t_.game(), room, effect, true);
    const std::string& name = t_->roomDef(room).name;
    std::string arrive = name;
    // Leaving the main menu ends its first visit, so the chooser passes through only when the
    // jump starts elsewhere.
    const bool chooserPasses = t_.g().firstMenuEnter && t_->roomName() != "rm_menu";
    if (name == "rm_start" || (name == "rm_langSel" && chooserPasses)) arrive = "rm_menu";
    if (name == kFreeResRoom) arrive = t_->roomName();
    ASSERT_TRUE(t_.stepUntil([&] { return t_->roomName() == arrive && !changing(); }, 120))
        << "stuck on the way to " << name << " in " << t_->roomName();
  }

  // One random action: a tap, a drag, a back key, a few idle frames or a purged jump.
  void act() {
    Game& game = t_.game();
    const engine::RoomDef& room = game.roomDef(game.room());
    auto x = [&] { return static_cast<float>(pick_.random(room.width)); };
    auto y = [&] { return static_cast<float>(pick_.random(room.height)); };
    switch (pick_.irandom(9)) {
      case 0: case 1: case 2: t_.tap(x(), y(), pick_.irandom(9) == 0 ? pick_.irandom(4) : 0); break;
      case 3: case 4: t_.drag(x(), y(), x(), y(), 1 + pick_.irandom(20)); break;
      case 5: t_.pressBack(); break;
      case 6: case 7: t_.step(1 + pick_.irandom(30)); break;
      default: jump(static_cast<engine::RoomId>(pick_.irandom(static_cast<int>(game.roomCount()) - 1)));
    }
  }

  // Back on the main menu, left alone until every effect has ended.
  Census settleOnMenu() {
    jump(t_->roomId("rm_menu"));
    t_.step(30);
    return {t_->instanceCount(), t_->sprites().liveCount()};
  }

private:
  static HarnessOptions options(std::uint64_t seed) {
    HarnessOptions o;
    o.seed = seed;
    return o;
  }
  bool changing() { return t_->exists<obj_free_res>() || t_->exists<obj_swap_room>(); }
  // Lets what the game has under way end first: a purge on its way, or a room change that a
  // widget makes some frames after its tap (a menu play button acts when its press animation
  // ends and changes rooms 10 frames later). A jump made meanwhile would be overtaken by it.
  // Done once nothing has changed rooms for half a second.
  void settle() {
    int quiet = 0;
    for (int f = 0; f < 240 && quiet < 30; ++f) {
      t_.step(1);
      quiet = changing() || t_->pendingRoom() != engine::kNoRoom ? 0 : quiet + 1;
    }
  }

  TestGame t_;
  engine::Random pick_;
};

TEST(Soak, RandomInputOverEveryRoomKeepsTheInstanceCountFlat) {
  const long frames = envNumber("GAME_SOAK_FRAMES", 3000);
  const auto seed = static_cast<std::uint64_t>(envNumber("GAME_SOAK_SEED", 20260615));
  SCOPED_TRACE("GAME_SOAK_SEED=" + std::to_string(seed));
  Soak soak(seed);
  soak.t().start();
  ASSERT_TRUE(soak.t().stepUntil([&] { return soak.t()->roomName() == "rm_menu"; }));

  // Every room once, so that whatever lives for the whole run exists before the first census.
  for (engine::RoomId r = 0; r < static_cast<engine::RoomId>(soak.t()->roomCount()); ++r) {
    soak.jump(r);
    if (testing::Test::HasFatalFailure()) return;
  }
  // Pictures the game makes on first use and keeps for the run exist before the first census too.
  spEmty1(soak.t().game());
  sprEmpty1px(soak.t().game());
  const Census first = soak.settleOnMenu();
  ASSERT_GT(first.instances, 0u);

  int censuses = 0;
  while (soak.frames() < static_cast<std::uint64_t>(frames)) {
    for (int k = 0; k < 40; ++k) {
      soak.act();
      if (testing::Test::HasFatalFailure()) return;
    }
    const Census now = soak.settleOnMenu();
    ++censuses;
    ASSERT_EQ(now.instances, first.instances) << "census " << censuses << " at frame " << soak.frames();
    ASSERT_EQ(now.sprites, first.sprites) << "census " << censuses << " at frame " << soak.frames();
  }
  EXPECT_GT(censuses, 0);
}

}  // namespace
