// The runtime sprite loader: cache by name, purge, placeholders, failed loads.
#include <gtest/gtest.h>

#include "frame/sprites/loadSprite.hpp"
#include "frame_fixtures.hpp"

namespace {

using frame_tests::TestPackage;
using testing_support::TestGame;

const engine::RecordingMessageBox& boxes(TestGame& t) {
  return dynamic_cast<const engine::RecordingMessageBox&>(t->messageBox());
}

struct LoaderGame {
  TestPackage pkg;
  std::unique_ptr<TestGame> t;
  explicit LoaderGame(engine::OsType os = engine::OsType::Desktop) {
    pkg.addPng("sprites/a.png", 40, 20);
    pkg.addPng("sprites/b.png", 10, 10);
    t = std::make_unique<TestGame>(pkg.options(os));
  }
  Game& game() { return t->game(); }
};

TEST(LoadSprite, CacheByNamePurgeAndPlaceholders) {
  LoaderGame lg;
  Game& game = lg.game();
  engine::SpriteStore& store = game.sprites();

  // A loaded picture has its origin at its centre and is recorded for the purge.
  const engine::SpriteId a = loadSprite(game, "sprites/a.png", "spA");
  ASSERT_TRUE(store.exists(a));
  EXPECT_EQ(store.info(a)->xorigin, 20);
  EXPECT_EQ(store.info(a)->yorigin, 10);
  EXPECT_EQ(game.globals.load_res, std::vector<engine::SpriteId>{a});

  struct Case {
    const char* what;
    const char* path;
    const char* cache;
    bool purgeFirst;
    enum { SameAsA, NewPicture, Gear } expect;
  };
  const Case cases[] = {
      {"same cache name, another path", "sprites/b.png", "spA", false, Case::SameAsA},
      {"same cache name, same path", "sprites/a.png", "spA", false, Case::SameAsA},
      {"after a purge the file is loaded again", "sprites/a.png", "spA", true, Case::NewPicture},
      {"a missing picture", "sprites/missing.png", "spMissing", false, Case::Gear},
      {"the missing one is not tried again", "sprites/b.png", "spMissing", false, Case::Gear},
      {"nor after a purge", "sprites/b.png", "spMissing", true, Case::Gear},
  };
  engine::SpriteId current = a;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.purgeFirst) FreeRes(game);
    const engine::SpriteId got = loadSprite(game, c.path, c.cache);
    switch (c.expect) {
      case Case::SameAsA: EXPECT_EQ(got, current); break;
      case Case::NewPicture:
        EXPECT_NE(got, current);
        EXPECT_FALSE(store.exists(current));
        EXPECT_TRUE(store.exists(got));
        current = got;
        break;
      case Case::Gear:
        EXPECT_EQ(got, sprGear(game));
        EXPECT_TRUE(store.exists(got));
        break;
    }
  }
  // One message box for the one failed load, none for the cached placeholder.
  EXPECT_EQ(boxes(*lg.t).messages(), std::vector<std::string>{"sprite load error: sprites/missing.png"});
  // The placeholder never enters the purge list and survives purges and deletes.
  for (engine::SpriteId id : game.globals.load_res) EXPECT_NE(id, sprGear(game));
  FreeRes(game);
  sprite_delete_safe(game, sprGear(game));
  sprite_delete_safe(game, skeletonFake(game));
  EXPECT_TRUE(store.exists(game.globals.spr_gear));
  EXPECT_TRUE(store.exists(game.globals.skeleton_fake));
  EXPECT_TRUE(game.globals.load_res.empty());
}

TEST(LoadSprite, FailedPictureShowsAMessageBoxOnTheDesktopOnly) {
  for (engine::OsType os : {engine::OsType::Desktop, engine::OsType::Android, engine::OsType::Ios}) {
    LoaderGame lg(os);
    EXPECT_EQ(loadSprite(lg.game(), "sprites/none.png", "spNone"), sprGear(lg.game()));
    EXPECT_EQ(boxes(*lg.t).messages().size(), os == engine::OsType::Desktop ? 1u : 0u);
  }
}

TEST(LoadSprite, SkeletonAttemptsAndFallback) {
  struct Case {
    int failures;      // attempts that fail before one succeeds
    bool expectFake;
    std::size_t errorLines;
  };
  const Case cases[] = {{0, false, 0}, {1, false, 0}, {4, false, 3}, {5, true, 4}, {50, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failures);
    LoaderGame lg;
    Game& game = lg.game();
    int attempts = 0;
    game.globals.skeletonLoadAttempt = [&](std::string_view) {
      ++attempts;
      if (attempts <= c.failures) return engine::kNoSprite;
      return game.sprites().fromImages({engine::Image(8, 8)}, 0, 0);
    };
    const engine::SpriteId got = loadSprite(game, "skeletons/girl.json", "spGirl");
    EXPECT_EQ(attempts, std::min(c.failures + 1, kSkeletonLoadAttempts));
    EXPECT_EQ(got == skeletonFake(game), c.expectFake);
    std::size_t lines = 0;
    for (const std::string& l : game.console().lines())
      if (l == "sprite load error: skeletons/girl.json") ++lines;
    EXPECT_EQ(lines, c.errorLines);
    // The placeholder is cached for the run; a real skeleton is purged like any picture.
    EXPECT_EQ(game.globals.load_res.size(), c.expectFake ? 0u : 1u);
    FreeRes(game);
    EXPECT_EQ(loadSprite(game, "skeletons/girl.json", "spGirl") == got, c.expectFake);
  }
}

TEST(LoadSprite, StaleIdsNeverAliasNewSprites) {
  LoaderGame lg;
  Game& game = lg.game();
  engine::SpriteStore& store = game.sprites();
  const engine::SpriteId a = loadSprite(game, "sprites/a.png", "spA");
  sprite_delete_safe(game, a);
  EXPECT_FALSE(store.exists(a));
  sprite_delete_safe(game, a);  // deleting a stale sprite does nothing

  // A sprite made outside the loader may take the freed slot: neither the cache entry nor
  // the purge list of the deleted sprite may reach it.
  const engine::SpriteId text = store.fromImages({engine::Image(4, 4)}, 0, 0);
  sprite_delete_safe(game, a);
  EXPECT_TRUE(store.exists(text));
  const engine::SpriteId again = loadSprite(game, "sprites/a.png", "spA");
  EXPECT_NE(again, text);
  EXPECT_EQ(store.info(again)->width, 40);
  FreeRes(game);
  EXPECT_TRUE(store.exists(text));
  EXPECT_FALSE(store.exists(again));
}

}  // namespace
