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
};

class SimulatedRemoteConfig : public RemoteConfig {
public:
  // What a fetch answers: true = fetched, false = failed, nullopt = no answer at all.
  void setFetchResult(std::optional<bool> result) { result_ = result; }
  void fetch() override {
    ++fetches_;
    if (result_) reportFetch(*result_);
  }
  void reportFetch(bool ok) const { report({{"id", "remote_config"}, {"fetch", ok ? 1 : 0}}); }
  int fetchCount() const { return fetches_; }

private:
  std::optional<bool> result_ = true;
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
