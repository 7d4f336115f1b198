#include "engine/platform/power.hpp"

namespace engine {

Power::~Power() = default;

}  // namespace engine
