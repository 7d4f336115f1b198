#pragma once
// The look of an instance drawn as a skeleton from the runtime sprite loader: the skeleton's
// state, its animation ends of the last update, and drawing it at the instance's place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/skeleton/skeleton_instance.hpp"

class Game;

class SkeletalLook {
public:
  // Loads the skeleton file under the cache name; without a usable skeleton the look is empty
  // (draws nothing, plays nothing).
  void load(Game& game, std::string_view path, std::string_view cacheName);
  bool loaded() const { return skeleton_ != nullptr; }
  engine::SkeletonInstance* skeleton() { return skeleton_.get(); }

  bool play(std::string_view animation) { return skeleton_ && skeleton_->play(animation); }
  bool setSkin(std::string_view skin) { return skeleton_ && skeleton_->setSkin(skin); }
  std::string_view animation() const { return skeleton_ ? skeleton_->animation() : std::string_view(); }

  // Advances one frame; returns the name of the first animation that ended in it ("" for none).
  std::string update();
  void draw(Game& game, const engine::Instance& at);

private:
  std::unique_ptr<engine::SkeletonInstance> skeleton_;
  std::vector<std::string> ended_;
};
