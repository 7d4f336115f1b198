#pragma once
// A skeletal picture of the prize screen (confetti, sparks, rainbow, the gift box's ribbon and
// glow): its skeleton from the runtime sprite loader, one named animation at a time, drawn at the
// instance's position, scale and opacity. An animation that reaches its end is reported to
// animationEnded after the step's update, where the decoration may go on or remove itself.
#include <string_view>

#include "frame/core/game.hpp"
#include "frame/sprites/skeletal_look.hpp"

inline constexpr const char* kPrizeFolder = "sprites/miniGames/dressup/prize/";

class PrizeSkeletonDecor : public GameObject {
public:
  const char* objectName() const override { return "PrizeSkeletonDecor"; }

  engine::SpriteId look{};

  // Plays the animation from its start (false when the skeleton lacks it).
  bool fnSetAnimation(std::string_view name) { return look_.play(name); }
  std::string_view animation() const { return look_.animation(); }
  bool setSkin(std::string_view name) { return look_.setSkin(name); }
  engine::SkeletonInstance* skeleton() { return look_.skeleton(); }

  void onStep() override;
  void onDraw() override { look_.draw(game(), *this); }

protected:
  // Loads the skeleton (path below the prize folder) and plays the first animation.
  void loadLook(std::string_view file, std::string_view cacheName, std::string_view animation);
  virtual void animationEnded(std::string_view name) {}

private:
  SkeletalLook look_;
};
