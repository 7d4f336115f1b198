/*
 * Pushes made-up SDL events into the real queue and runs game frames until their effect shows in
 * the game's input state. The steps that depend on the window go through waitFor, which alternates
 * a check with one frame, and each frame first hands over the window's current size. The event
 * filter and watch are global to SDL and carry `this`, so they are installed for exactly the
 * driver's lifetime. The game, window and input are borrowed and must stay alive while the driver
 * runs frames.
 */
#include "window_driver.hpp"

#include <chrono>
#include <cstring>
#include <sstream>

namespace window_test {

namespace {
// The mouse id of the events the test pushes; the desktop's own pointer is mouse 0.
constexpr Uint32 kTestMouse = 0x7e57;

// Finger, key, text and window events are not listed here, so the filter lets them through
// whatever their source.
bool isPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL;
}
}  // namespace

WindowDriver::WindowDriver(Game& game, SDL_Window* window, engine::SdlInput* input)
    : game_(game), window_(window), input_(input) {
  // Seeded with the present size, so waiting for a size the window already has succeeds without a
  // size-change event.
  lastSizeChange_ = windowSize();
  SDL_GetEventFilter(&oldFilter_, &oldFilterData_);
  // SDL holds a single event filter, so the previous one is saved above and put back by the
  // destructor.
  SDL_SetEventFilter(&WindowDriver::keepTestPointer, this);
  SDL_AddEventWatch(&WindowDriver::watch, this);
}

WindowDriver::~WindowDriver() {
  SDL_DelEventWatch(&WindowDriver::watch, this);
  SDL_SetEventFilter(oldFilter_, oldFilterData_);
}

int WindowDriver::keepTestPointer(void*, SDL_Event* e) {
  if (!isPointerEvent(e->type)) return 1;
  const Uint32 which = e->type == SDL_MOUSEMOTION ? e->motion.which
                       : e->type == SDL_MOUSEWHEEL ? e->wheel.which
                                                   : e->button.which;
  return which == kTestMouse ? 1 : 0;
}

// A watch runs as an event is added to the queue, not when the game polls it, and SDL ignores its
// return value.
int WindowDriver::watch(void* self, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    static_cast<WindowDriver*>(self)->lastSizeChange_ = {e->window.data1, e->window.data2};
  return 0;
}

std::pair<int, int> WindowDriver::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

std::pair<float, float> WindowDriver::windowPosition(const engine::Instance& i) const {
  float wx = 0, wy = 0;
  game_.roomToWindow(i.x, i.y, &wx, &wy);
  return {wx, wy};
}

void WindowDriver::frames(int n) {
  for (int k = 0; k < n; ++k) {
    const auto [w, h] = windowSize();
    game_.setWindowSize(w, h);
    input_->setWindowSize(w, h);
    game_.runFrame();
  }
}

::testing::AssertionResult WindowDriver::waitFor(const std::string& what, const std::function<bool()>& done,
                                                 double seconds) {
  const auto start = std::chrono::steady_clock::now();
  int frameCount = 0;
  // The condition is tested before the first frame, so one that already holds costs no frame, and
  // again after each frame before the clock is read.
  while (!done()) {
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (waited > seconds) {
      return ::testing::AssertionFailure() << "waited " << waited << " s (" << frameCount
                                           << " frames) for " << what;
    }
    frames(1);
    ++frameCount;
    if (frameCount > 30) SDL_Delay(1);  // give a busy X server time to catch up
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowDriver::waitForWindowSize(int w, int h) {
  auto describe = [&] {
    std::ostringstream s;
    const auto [sw, sh] = windowSize();
    s << "the window at " << w << "x" << h << " (SDL reports " << sw << "x" << sh
      << ", the last size change delivered was " << lastSizeChange_.first << "x" << lastSizeChange_.second
      << ")";
    return s.str();
  };
  const std::pair<int, int> want{w, h};
  // The size SDL reports and the size-change event can arrive at different times, so both must
  // match before the wait ends.
  auto result = waitFor(describe(), [&] { return windowSize() == want && lastSizeChange_ == want; });
  if (!result) return ::testing::AssertionFailure() << result.message() << "; at the end " << describe();
  frames(1);  // the game lays its frame out for the new size
  return result;
}

bool WindowDriver::pointerDown(Uint8 button) const {
  return button == SDL_BUTTON_RIGHT ? game_.input().secondButton().down : game_.input().touchDown(0);
}

void WindowDriver::pushButton(Uint32 type, Uint8 button, float wx, float wy) {
  SDL_Event e{};
  e.type = type;
  // Without this id keepTestPointer would drop the event, and SDL_PushEvent would return 0 and
  // fail the assertion below.
  e.button.which = kTestMouse;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(wx);
  e.button.y = static_cast<Sint32>(wy);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void WindowDriver::pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void WindowDriver::pushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

::testing::AssertionResult WindowDriver::click(Uint8 button, float wx, float wy) {
  std::ostringstream at;
  at << " at window (" << wx << ", " << wy << ")";
  pushButton(SDL_MOUSEBUTTONDOWN, button, wx, wy);
  if (auto r = waitFor("the press" + at.str() + " to reach the game", [&] { return pointerDown(button); }); !r)
    return r;
  // The release is pushed only after the press was seen: queued together, both could be consumed
  // in one frame and the button would never read as down.
  pushButton(SDL_MOUSEBUTTONUP, button, wx, wy);
  if (auto r = waitFor("the release" + at.str() + " to reach the game", [&] { return !pointerDown(button); }); !r)
    return r;
  frames(2);  // the release's own frame and the one after it, where buttons act
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowDriver::click(Uint8 button, const engine::Instance& at) {
  const auto [wx, wy] = windowPosition(at);
  return click(button, wx, wy);
}

}  // namespace window_test
