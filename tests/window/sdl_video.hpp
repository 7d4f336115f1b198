#pragma once
// SDL's video and event subsystems for the length of a test that opens real windows and pushes
// events into them; ok() is false where no display can be had (the test then skips).
#include <SDL.h>

class SdlVideo {
public:
  SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~SdlVideo() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok() const { return ok_; }

private:
  bool ok_;
};
