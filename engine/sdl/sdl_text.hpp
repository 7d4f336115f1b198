#pragma once
// TrueType fonts through SDL2_ttf.
#include <memory>

#include "engine/gfx/text.hpp"

namespace engine {

std::unique_ptr<FontEngine> makeSdlFontEngine();

}  // namespace engine
