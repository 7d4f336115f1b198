#pragma once
// Skeleton looks from the runtime sprite loader. loadSkeletonLook is the one way a skeleton file
// becomes a shown skeleton: the loader's sprite (cached under its cache name, purged with the
// rest) and a SkeletonInstance of its skeleton at the setup pose. SkeletalLook is such a look
// that an instance plays, advances by a frame a step, with the animation ends of the last
// update, and draws at its own place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/skeleton/skeleton_instance.hpp"

class Game;

// The skeleton file at path through the sprite loader under cacheName; nothing when the loader
// gave no skeleton. *sprite, when given, is set to the loader's sprite either way.
std::optional<engine::SkeletonInstance> loadSkeletonLook(Game& game, std::string_view path,
                                                         std::string_view cacheName,
                                                         engine::SpriteId* sprite = nullptr);

// Draws a skeleton at an instance's position, scale and opacity.
void drawSkeletonAt(Game& game, engine::SkeletonInstance& skeleton, const engine::Instance& at);

class SkeletalLook {
public:
  SkeletalLook() = default;
  // The end reports go to this look: it stays where it was made.
  SkeletalLook(const SkeletalLook&) = delete;
  SkeletalLook& operator=(const SkeletalLook&) = delete;

  // Loads the skeleton file under the cache name and returns the loader's sprite; without a
  // usable skeleton the look is empty (draws nothing, plays nothing).
  engine::SpriteId load(Game& game, std::string_view path, std::string_view cacheName);
  bool loaded() const { return skeleton_.has_value(); }
  engine::SkeletonInstance* skeleton() { return skeleton_ ? &*skeleton_ : nullptr; }

  // Plays an animation from its start; false when there is none of that name.
  bool play(std::string_view animation) { return skeleton_ && skeleton_->play(animation); }
  // Plays the file's first animation, its default one; false when it has none.
  bool playFirst();
  bool setSkin(std::string_view skin) { return skeleton_ && skeleton_->setSkin(skin); }
  std::string_view animation() const { return skeleton_ ? skeleton_->animation() : std::string_view(); }

  // Advances one frame; returns the name of the first animation that ended in it ("" for none).
  std::string update();
  void draw(Game& game, const engine::Instance& at);

private:
  std::optional<engine::SkeletonInstance> skeleton_;
  std::vector<std::string> ended_;
};
