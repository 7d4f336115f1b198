/*
 * Defines the destructor through which extensions can be deleted by base pointer.
 */
#include "engine/platform/app_extensions.hpp"

namespace engine {

AsyncExtension::~AsyncExtension() = default;

}  // namespace engine
