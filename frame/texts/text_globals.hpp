#pragma once
// Globals of the interface texts and dialogs.
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/gfx/text.hpp"

struct TextGlobals {
  // The platform text renderer behind _text_to_sprite (opened on first use).
  std::shared_ptr<engine::TextRenderer> textRenderer;
  // The sprites _text_to_sprite made: sprite index to generation (a stale id never matches).
  std::unordered_map<std::uint32_t, std::uint32_t> textSprites;
};
