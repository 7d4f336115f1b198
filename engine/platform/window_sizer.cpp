/*
 * Holds the one out-of-line definition of WindowSizer's virtual destructor.
 */
#include "engine/platform/window_sizer.hpp"

namespace engine {

WindowSizer::~WindowSizer() = default;

}  // namespace engine
