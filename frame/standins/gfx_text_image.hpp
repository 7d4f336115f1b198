#pragma once
// Stand-in until the real one lands.
#include <optional>
#include <string_view>

#include "engine/gfx/types.hpp"

// The text as an RGBA image at a pixel size and wrap width (0 = no wrap); nullopt on failure.
std::optional<engine::Image> standinTextImage(std::string_view text, int size, int style, int maxWidth);
