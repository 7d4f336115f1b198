#pragma once
// Creates an instance of T at (x, y) on depth -1 and returns it; its create event may then
// change the depth.
#include <utility>

#include "frame/core/game.hpp"

template <class T, class... Args>
T& instance_create(Game& game, float x, float y, Args&&... args) {
  return game.create<T>(x, y, -1, std::forward<Args>(args)...);
}
