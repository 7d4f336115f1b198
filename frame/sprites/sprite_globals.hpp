#pragma once
// Globals of the runtime sprite loader.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/skeleton/skeleton_data.hpp"

struct SpriteGlobals {
  // The loader's cache: the sprite last loaded under each cache name. An entry counts only while
  // its sprite exists (sprite handles of deleted sprites stay stale forever).
  std::unordered_map<std::string, engine::SpriteId> spriteCache;
  // Every sprite loaded at run time (and every screen snapshot) since the last purge.
  std::vector<engine::SpriteId> load_res;
  // Package sprites, made on first use and never deleted.
  engine::SpriteId spr_gear{};
  engine::SpriteId skeleton_fake{};
  engine::SpriteId spr_empty_1px{};
  // One attempt at loading a skeleton file into a skeletal sprite; kNoSprite when it fails.
  // Empty = the skeleton runtime's loader. Tests replace it to script failing attempts.
  std::function<engine::SpriteId(std::string_view path)> skeletonLoadAttempt;
  // The skeleton behind each skeletal sprite (by sprite index and generation).
  std::unordered_map<std::uint64_t, std::shared_ptr<const engine::SkeletonData>> skeletons;
};
