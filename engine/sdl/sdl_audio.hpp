#pragma once
// The SDL2_mixer sound backend.
#include <memory>

#include "engine/audio/audio.hpp"

namespace engine {

// SDL2_mixer on the default device. Without a device: one log line and a muted null backend.
// Never fails, never null.
std::unique_ptr<Audio> makeSdlAudio(AudioLog log = {}, int voices = 32);

}  // namespace engine
