// Skeletons through the runtime sprite loader, and attachments made from deleted sprites.
#include <gtest/gtest.h>

#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "frame/utils/skeleton_attachment_create_safe.hpp"
#include "frame_fixtures.hpp"

namespace {

using frame_tests::TestPackage;
using testing_support::TestGame;

// The body slot starts with an attachment and takes the one image of this skeleton. The hat slot
// starts empty, which leaves it free for attachments made at run time.
const char* kDoll = R"({
  "skeleton": {"width": 20, "height": 40, "images": "./images/"},
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hat", "bone": "root"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 10, "height": 20}}}}]
})";

// The package must be complete before the game is created on it, so the constructor writes the
// files first. The game is declared after the package and is therefore destroyed before it.
struct DollGame {
  TestPackage pkg;
  std::unique_ptr<TestGame> t;
  DollGame() {
    pkg.addPng("skeletons/doll/images/body.png", 10, 20);
    engine::Files f(pkg.options().package, pkg.options().package);
    EXPECT_TRUE(f.writeText("skeletons/doll/doll.json", kDoll));
    EXPECT_TRUE(f.writeText("skeletons/broken/broken.json", "{ not json"));
    t = std::make_unique<TestGame>(pkg.options());
  }
  Game& game() { return t->game(); }
};

TEST(SkeletonSprites, LoadPurgeAndFallback) {
  DollGame dg;
  Game& game = dg.game();
  const engine::SpriteId doll = loadSprite(game, "skeletons/doll/doll.json", "spDoll");
  const auto data = skeletonOfSprite(game, doll);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->slots().size(), 2u);
  ASSERT_EQ(data->images().size(), 1u);
  // Both ids are noted before the purge, so that they can be asked about once their sprites are
  // gone.
  const engine::SpriteId image = data->images()[0];
  EXPECT_TRUE(game.sprites().exists(image));
  // A second load of the same path returns the sprite already loaded instead of making another.
  EXPECT_EQ(loadSprite(game, "skeletons/doll/doll.json", "spDoll"), doll);

  // The purge deletes the skeleton with its images.
  FreeRes(game);
  EXPECT_FALSE(game.sprites().exists(doll));
  EXPECT_FALSE(game.sprites().exists(image));
  EXPECT_EQ(skeletonOfSprite(game, doll), nullptr);

  // A file that is no skeleton: the empty placeholder skeleton after five tries.
  const engine::SpriteId broken = loadSprite(game, "skeletons/broken/broken.json", "spBroken");
  EXPECT_EQ(broken, skeletonFake(game));
  ASSERT_NE(skeletonOfSprite(game, broken), nullptr);
  EXPECT_TRUE(skeletonOfSprite(game, broken)->slots().empty());
  // The exact line must appear four times, so a change in how often a failed load is retried and
  // logged shows here.
  EXPECT_EQ(std::count(game.console().lines().begin(), game.console().lines().end(),
                       "sprite load error: skeletons/broken/broken.json"),
            4);
  // The placeholder must outlive both the purge and a direct delete, since every failed load may
  // hand out this same sprite.
  FreeRes(game);
  sprite_delete_safe(game, broken);
  EXPECT_NE(skeletonOfSprite(game, broken), nullptr);
}

TEST(SkeletonSprites, AttachmentFromADeletedSprite) {
  DollGame dg;
  Game& game = dg.game();
  const engine::SpriteId doll = loadSprite(game, "skeletons/doll/doll.json", "spDoll");
  engine::SkeletonInstance skeleton(skeletonOfSprite(game, doll));
  const engine::SpriteId prize = game.sprites().fromImages({engine::Image(6, 6)}, 3, 3);
  struct Case {
    const char* name;
    engine::SpriteId sprite;
    bool deleteFirst;
  };
  // The order matters: the first two rows share one sprite, and the second deletes it, so the live
  // case has to come first.
  const Case cases[] = {{"live", prize, false},
                        {"deleted", prize, true},
                        {"none", engine::kNoSprite, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.deleteFirst) sprite_delete_safe(game, c.sprite);
    skeleton_attachment_create_safe(game, skeleton, c.name, c.sprite, 0, 0, 0, 1, 1, 0);
    ASSERT_TRUE(skeleton.setAttachment("hat", c.name));
    const engine::Attachment* att = skeleton.attachment("hat");
    ASSERT_NE(att, nullptr);
    // The live row keeps its own sprite. The deleted one and kNoSprite do not exist, so both must
    // end up with sprEmpty1px, and the attachment is still created and can be set.
    EXPECT_EQ(att->sprite, game.sprites().exists(c.sprite) ? c.sprite : sprEmpty1px(game));
  }
}

}  // namespace
