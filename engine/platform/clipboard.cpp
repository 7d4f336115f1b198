/*
 * Defines the virtual destructor shared by the clipboard implementations.
 */
#include "engine/platform/clipboard.hpp"

namespace engine {

Clipboard::~Clipboard() = default;

}  // namespace engine
