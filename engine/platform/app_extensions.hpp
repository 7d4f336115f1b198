#pragma once
// Application-level extensions that report through the asynchronous queue: remote
// configuration, the store's update prompt and the resume notice. The simulations post the
// reports (a JSON object with "id") when told to, so runs and tests can script them.
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

using AsyncPost = std::function<void(nlohmann::json)>;

class AsyncExtension {
public:
  virtual ~AsyncExtension();
  void connect(AsyncPost post) { post_ = std::move(post); }

protected:
  void report(nlohmann::json map) const {
    if (post_) post_(std::move(map));
  }

private:
  AsyncPost post_;
};

// Remote configuration: a fetch is answered by {"id":"remote_config","fetch":1|0}.
class RemoteConfig : public AsyncExtension {
public:
  virtual void fetch() = 0;
  // Called once at the beginning of every frame (a fetch under way may answer then).
  virtual void update() {}
};

class SimulatedRemoteConfig : public RemoteConfig {
public:
  // A fetch answers this many frames after it was asked for, like a quick network round trip.
  static constexpr int kDefaultAnswerFrames = 120;

  explicit SimulatedRemoteConfig(int answerFrames = kDefaultAnswerFrames) : answerFrames_(answerFrames) {}
  // What a fetch answers: true = fetched, false = failed, nullopt = no answer at all.
  void setFetchResult(std::optional<bool> result) { result_ = result; }
  // Frames from a fetch to its answer; 0 answers at once (the report waits for the next frame).
  void setAnswerFrames(int frames) { answerFrames_ = frames; }
  void fetch() override {
    ++fetches_;
    if (!result_) return;
    if (answerFrames_ <= 0) {
      reportFetch(*result_);
    } else {
      left_ = answerFrames_;
    }
  }
  void update() override {
    if (left_ <= 0 || --left_ > 0) return;
    if (result_) reportFetch(*result_);
  }
  void reportFetch(bool ok) const { report({{"id", "remote_config"}, {"fetch", ok ? 1 : 0}}); }
  int fetchCount() const { return fetches_; }

private:
  std::optional<bool> result_ = true;
  int answerFrames_;
  int left_ = 0;
  int fetches_ = 0;
};

// The store's update prompt. The game opens none; the platform reports how a prompt ended
// with {"id":"Update","event":...}.
class UpdatePrompt : public AsyncExtension {};

class SimulatedUpdatePrompt : public UpdatePrompt {
public:
  void reportImmediateClose() const { reportEvent("Immediate_close"); }
  void reportFlexibleClose() const { reportEvent("Flexible_close"); }
  void reportLastVersion() const { reportEvent("Last_ver"); }
  void reportEvent(const char* event) const { report({{"id", "Update"}, {"event", event}}); }
};

// The application coming back to the foreground: {"id":"afterResume"}.
class AppLifecycle : public AsyncExtension {};

class SimulatedAppLifecycle : public AppLifecycle {
public:
  void resume() const { report({{"id", "afterResume"}}); }
};

}  // namespace engine
