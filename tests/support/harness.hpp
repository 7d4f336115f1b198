#pragma once
// The test harness: a fresh game (or bare engine) on the null renderer, scripted input, a
// temporary save area, a fixed clock and the package of the build tree. Fonts are SDL_ttf's,
// as in the game.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "frame/core/game.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

struct HarnessOptions {
  engine::OsType os = engine::OsType::Desktop;
  std::string language = "en";
  bool network = true;
  std::uint64_t seed = 1;
  // 2026-06-15 12:00:00 as a date-time number.
  double clockStart = 0;
  // Package folder; empty = the build tree's generated package.
  std::filesystem::path package;
  // A renderer to use instead of the null one (e.g. the software canvas).
  std::function<std::unique_ptr<engine::Renderer>()> makeRenderer;
  // The game's save area; empty = a fresh temporary folder, removed afterwards. A given folder
  // is used as it stands and kept.
  std::filesystem::path saveDir;
};

// The software canvas at the game's reference area (575 x 1024), for tests that look at pixels.
std::unique_ptr<engine::Renderer> makeGameCanvas();

// Builds the services of a test engine. `save` must outlive the engine.
engine::EngineServices makeTestServices(const TempDir& save, const HarnessOptions& options,
                                        engine::ScriptedInput** input, engine::FixedClock** clock);

// Shared driving helpers over any engine.
class Driver {
public:
  virtual ~Driver() = default;

  // Runs n frames; the fixed clock advances 1/60 s per frame.
  void step(int n = 1);
  // Runs frames until pred() holds, at most maxFrames; returns whether it held.
  bool stepUntil(const std::function<bool()>& pred, int maxFrames = 600);
  // Finger down at a room position on this frame, up on the next (two frames run).
  void tap(float roomX, float roomY, int device = 0);
  void touchDown(float roomX, float roomY, int device = 0);
  void touchMove(float roomX, float roomY, int device = 0);
  void touchUp(int device = 0);
  // Drags from one point to another over `frames` frames, then lifts.
  void drag(float x1, float y1, float x2, float y2, int frames, int device = 0);
  void pressBack();  // runs the frame with the key down and the frame after
  void postAsync(nlohmann::json map) { engine_->postAsync(std::move(map)); }

  engine::ScriptedInput& input() { return *input_; }
  engine::FixedClock& clock() { return *clock_; }

protected:
  void bind(engine::Engine* e, engine::ScriptedInput* in, engine::FixedClock* clock) {
    engine_ = e;
    input_ = in;
    clock_ = clock;
  }

private:
  engine::Engine* engine_ = nullptr;
  engine::ScriptedInput* input_ = nullptr;
  engine::FixedClock* clock_ = nullptr;
  float lastX_[engine::kTouchDevices] = {};
  float lastY_[engine::kTouchDevices] = {};
};

// A bare engine with no game rooms, for engine tests.
class TestEngine : public Driver {
public:
  explicit TestEngine(HarnessOptions options = {});
  engine::Engine& engine() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  const TempDir& saveDir() const { return save_; }

private:
  TempDir save_;
  std::unique_ptr<engine::Engine> engine_;
};

// The whole game, not started: call start() or startAt(room).
class TestGame : public Driver {
public:
  explicit TestGame(HarnessOptions options = {});
  ~TestGame();
  Game& game() { return *game_; }
  Game* operator->() { return game_.get(); }
  Globals& g() { return game_->globals; }
  const TempDir& saveDir() const { return *save_; }

  void start();                        // from the first room (logged "room: ...")
  void startAt(std::string_view room); // straight into a room

  template <class T>
  T* find() { return game_->first<T>(); }

  std::optional<std::string> readSaved(std::string_view rel) const;
  std::optional<nlohmann::json> readSavedJson(std::string_view rel) const;
  bool logged(std::string_view text) const { return game_->console().contains(text); }

private:
  std::unique_ptr<TempDir> save_;
  std::unique_ptr<Game> game_;
};

}  // namespace testing_support
