#pragma once
// Creates a scroll view over the instances of an object.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object_type.hpp"
#include "frame/widgets/scroll_view.hpp"

struct ScrollOptions {
  std::optional<float> width;       // default: the items' sprite width + 70
  std::optional<float> height;      // default: 7 x the items' sprite height + 70
  std::optional<int> depth;         // default: the first item's depth - 5
  float upperLimit = 0;
  std::optional<float> lowerLimit;  // default: the room height
  std::vector<engine::ObjectType> childs;
};

// kind "vertical" makes an oScrollVertical, anything else an oScrollHorizontal. Nothing is made
// (nullptr) when the object is not given or has no instance.
ScrollView* scCreateScroll(Game& game, std::string_view kind, engine::ObjectType object, float x,
                           float y, const ScrollOptions& options = {});
