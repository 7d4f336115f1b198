#pragma once
// The Android asset copy: the platform unpacks the package's assets before the game may use them
// and reports {"id": "assets_copy"} through the asynchronous queue once it is done.
#include <functional>

#include <nlohmann/json.hpp>

namespace engine {

using AsyncPoster = std::function<void(nlohmann::json)>;

class AssetCopy {
public:
  virtual ~AssetCopy();
  // Starts the copy; the report goes through post.
  virtual void start(AsyncPoster post) = 0;
  // Called once at the beginning of every frame.
  virtual void update() = 0;
};

// Reports the copy as done a fixed number of frames after it was started, once.
class SimulatedAssetCopy : public AssetCopy {
public:
  explicit SimulatedAssetCopy(int delayFrames = 45) : delay_(delayFrames) {}
  void start(AsyncPoster post) override;
  void update() override;
  bool reported() const { return reported_; }

private:
  int delay_;
  int left_ = -1;
  bool reported_ = false;
  AsyncPoster post_;
};

}  // namespace engine
