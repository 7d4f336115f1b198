#pragma once
// The base of every game object. Events are virtual methods; a child that wants its parent's part
// of an event calls the parent's method explicitly.
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/gfx/sprites.hpp"
#include "engine/gfx/types.hpp"

namespace engine {

class Engine;

// A generation-checked reference to an instance. A destroyed instance's id never matches a newer
// instance, so a stale id reads as "does not exist".
struct InstanceId {
  std::uint32_t index = 0;  // 0 = none
  std::uint32_t generation = 0;
  bool valid() const { return index != 0; }
  friend bool operator==(const InstanceId&, const InstanceId&) = default;
};
constexpr InstanceId noone{};

constexpr int kAlarmCount = 12;

class Instance {
public:
  Instance() { alarm.fill(-1); }
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // The object's name, used in logs and tests.
  virtual const char* objectName() const { return "Instance"; }

  InstanceId id() const { return id_; }
  Engine& engine() const { return *engine_; }

  // --- events ---------------------------------------------------------------------------------
  virtual void onCreate() {}
  // Runs once, at destroy(); not when the instance vanishes with its room.
  virtual void onDestroy() {}
  virtual void onBeginStep() {}
  virtual void onAlarm(int index) {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onAnimationEnd() {}
  virtual void onPathEnd() {}
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  // User events 0..15.
  virtual void onUserEvent(int n) {}
  // Asynchronous reports of the extensions: a JSON object with "id".
  virtual void onAsync(const nlohmann::json& map) {}
  virtual void onDrawBegin() {}
  // The default draw event draws the instance's own sprite.
  virtual void onDraw() { drawSelf(); }
  virtual void onDrawEnd() {}
  virtual void onPostDraw() {}
  virtual void onDrawGui() {}
  // The mouse's second button: the engine hands its press and its release, in the input phase,
  // to the frontmost (smallest depth; the first created on a tie) visible instance under the
  // pointer whose takesSecondButton() is true. No touch dispatcher sees it.
  virtual bool takesSecondButton() const { return false; }
  virtual void onSecondPress() {}
  virtual void onSecondRelease() {}

  // Calls user event n (0..15) of this instance.
  void event_user(int n) {
    if (n >= 0 && n < 16) onUserEvent(n);
  }

  // --- built-in state ---------------------------------------------------------------------------
  float x = 0, y = 0;
  float xstart = 0, ystart = 0;
  float xprevious = 0, yprevious = 0;
  bool visible = true;
  bool persistent = false;
  SpriteId sprite_index{};
  SpriteId mask_index{};
  float image_index = 0;
  float image_speed = 1;
  float image_xscale = 1, image_yscale = 1;
  float image_angle = 0;
  float image_alpha = 1;
  Colour image_blend = c_white;
  // Frame timers; -1 = off. Set to n: fires on the n-th following alarm phase; 0 cancels.
  std::array<int, kAlarmCount> alarm{};

  int depth() const { return depth_; }
  void setDepth(int d) { depth_ = d; }

  bool alive() const { return alive_; }
  bool active() const { return active_; }

  // Destroys the instance now: runs its destroy event once; exists() is false from then on.
  void destroy();
  // Draws the instance's sprite with its image fields.
  void drawSelf();

  // Bounding box of the collision mask (mask_index or sprite_index) in room coordinates.
  // Returns false when the instance has no sprite.
  bool bbox(float* left, float* top, float* right, float* bottom) const;

private:
  friend class Engine;
  Engine* engine_ = nullptr;
  InstanceId id_{};
  int depth_ = 0;
  bool alive_ = true;
  bool active_ = true;
  std::uint64_t order_ = 0;  // creation order
};

}  // namespace engine
