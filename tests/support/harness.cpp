/*
 * Builds an engine or a whole game on scripted input, a clock that moves only when told to, and a
 * save folder of its own, then plays it frame by frame. Both constructors get their services from
 * one factory and bind the driver to the engine, the input and the clock. Touches and back keys
 * only set the scripted input's state; the game meets them in the next stepped frame. Saved files
 * are read back through the game's own file layer.
 */
#include "support/harness.hpp"

#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_text.hpp"
#include "frame/view/setup_view.hpp"

namespace testing_support {

namespace {

constexpr int kRoomW = static_cast<int>(kRefWidth), kRoomH = static_cast<int>(kRefHeight);

}  // namespace

std::unique_ptr<engine::Renderer> makeGameCanvas() {
  return engine::makeSdlRenderer(engine::SdlCanvasConfig{kRoomW, kRoomH, kRoomW, kRoomH});
}

// The input and clock handed back are plain pointers into objects that the services own, so they
// must not be used once the engine holding those services is gone.
engine::EngineServices makeTestServices(const TempDir& save, const HarnessOptions& options,
                                        engine::ScriptedInput** input, engine::FixedClock** clock) {
  engine::EngineServices s;
  s.renderer = options.makeRenderer ? options.makeRenderer() : engine::makeNullRenderer(kRoomW, kRoomH);
  s.fonts = engine::makeSdlFontEngine();
  auto in = std::make_unique<engine::ScriptedInput>();
  *input = in.get();
  s.input = std::move(in);
  const std::filesystem::path package =
      options.package.empty() ? std::filesystem::path(GAME_PACKAGE_DIR) : options.package;
  s.files = std::make_unique<engine::Files>(package, save.path());
  // A clockStart of 0 means "not set" and gives noon on 15 June 2026, so a test cannot ask for
  // time 0 itself.
  const double start =
      options.clockStart != 0 ? options.clockStart : engine::dateCreate(2026, 6, 15, 12, 0, 0);
  auto c = std::make_unique<engine::FixedClock>(start);
  *clock = c.get();
  s.clock = std::move(c);
  s.profile.os = options.os;
  s.profile.language = options.language;
  s.profile.network = options.network;
  s.profile.seed = options.seed;
  s.messageBox = std::make_unique<engine::RecordingMessageBox>();
  return s;
}

void Driver::step(int n) {
  for (int i = 0; i < n; ++i) {
    // The frame runs before the clock moves, so the first frame sees the starting time unchanged.
    engine_->runFrame();
    clock_->advanceSeconds(1.0 / engine::kRoomSpeed);
  }
}

// The predicate is tested before each frame and once more after the last, so one that already
// holds costs no frame.
bool Driver::stepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    step();
  }
  return pred();
}

void Driver::touchDown(float roomX, float roomY, int device) {
  float wx, wy;
  engine_->roomToWindow(roomX, roomY, &wx, &wy);
  // Kept in window coordinates, because the release is reported where the finger last was.
  lastX_[device] = wx;
  lastY_[device] = wy;
  input_->setTouch(device, true, wx, wy);
}

void Driver::touchMove(float roomX, float roomY, int device) { touchDown(roomX, roomY, device); }

void Driver::touchUp(int device) { input_->setTouch(device, false, lastX_[device], lastY_[device]); }

void Driver::tap(float roomX, float roomY, int device) {
  touchDown(roomX, roomY, device);
  step();
  touchUp(device);
  step();
}

void Driver::drag(float x1, float y1, float x2, float y2, int frames, int device) {
  // With 0 frames the loop would not run and the finger would lift without having moved.
  if (frames < 1) frames = 1;
  touchDown(x1, y1, device);
  step();
  for (int i = 1; i <= frames; ++i) {
    // Over 4 frames a drag from x 0 to 100 stops at 25, 50, 75 and 100; with the press and the
    // release it takes 6 frames.
    const float t = static_cast<float>(i) / frames;
    touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, device);
    step();
  }
  touchUp(device);
  step();
}

void Driver::pressBack() {
  input_->setBack(true);
  step();
  input_->setBack(false);
  step();
}

TestEngine::TestEngine(HarnessOptions options) {
  engine::ScriptedInput* in = nullptr;
  engine::FixedClock* clock = nullptr;
  engine_ = std::make_unique<engine::Engine>(makeTestServices(save_, options, &in, &clock));
  engine_->console().setEcho(false);
  bind(engine_.get(), in, clock);
}

TestGame::TestGame(HarnessOptions options)
    : save_(options.saveDir.empty() ? std::make_unique<TempDir>() : std::make_unique<TempDir>(options.saveDir)) {
  engine::ScriptedInput* in = nullptr;
  engine::FixedClock* clock = nullptr;
  auto services = makeTestServices(*save_, options, &in, &clock);
  game_ = std::make_unique<Game>(std::move(services));
  game_->console().setEcho(false);
  bind(game_.get(), in, clock);
}

// The game ends before any member is destroyed, so its save folder object still exists while it
// shuts down.
TestGame::~TestGame() { game_.reset(); }

void TestGame::start() { game_->start(0); }

void TestGame::startAt(std::string_view room) {
  const engine::RoomId id = game_->findRoom(room);
  if (id == engine::kNoRoom) throw std::runtime_error("no room " + std::string(room));
  game_->start(id);
}

std::optional<std::string> TestGame::readSaved(std::string_view rel) const {
  return game_->files().readSaveText(rel);
}

std::optional<nlohmann::json> TestGame::readSavedJson(std::string_view rel) const {
  auto text = readSaved(rel);
  if (!text) return std::nullopt;
  // Parsing without exceptions makes malformed text come back as nullopt, just like an absent
  // file.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

}  // namespace testing_support
