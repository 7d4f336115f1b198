#include "engine/platform/power.hpp"

#include <SDL.h>

namespace engine {

void keepScreenAwake() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace engine
