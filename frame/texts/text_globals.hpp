#pragma once
// Globals of the interface texts and dialogs.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/gfx/text.hpp"

struct TextGlobals {
  // The platform text renderer behind _text_to_sprite (opened on first use).
  std::shared_ptr<engine::TextRenderer> textRenderer;
};
