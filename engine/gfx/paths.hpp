#pragma once
// Pure path math: open or closed paths through points (straight or smooth), an instance moving
// along a path at a speed with an end-of-path report, and keyed animation curves. No drawing.
#include <string>
#include <vector>

namespace engine {

struct PathPoint {
  float x = 0, y = 0;
  float speed = 100;  // percent of the follower's speed near this point
};

struct PathPosition {
  float x = 0, y = 0;
  float speed = 100;
};

// A path through its points. Smooth paths are Catmull-Rom curves that pass through every point
// (the ends of an open path are its first and last points). Positions are evaluated at 0..1 of
// the path's length, so a follower moves at an even pace.
class Path {
public:
  Path() = default;
  explicit Path(std::vector<PathPoint> points, bool smooth = true, bool closed = false);

  void addPoint(float x, float y, float speed = 100);
  void clear();
  void setSmooth(bool smooth);
  void setClosed(bool closed);
  // Straight pieces each curve piece is measured with (1..64, default 16).
  void setPrecision(int steps);

  bool smooth() const { return smooth_; }
  bool closed() const { return closed_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  const std::vector<PathPoint>& points() const { return points_; }
  float length() const { return table_.empty() ? 0 : table_.back().dist; }

  // t is clamped to 0..1 (a closed path's 1 is its start again). A path without points is at
  // (0, 0); one point is everywhere at that point.
  PathPosition at(float t) const;
  float xAt(float t) const { return at(t).x; }
  float yAt(float t) const { return at(t).y; }

private:
  struct Sample {
    float x, y, speed, dist;
  };
  void rebuild();
  PathPosition curve(int segment, float u) const;

  std::vector<PathPoint> points_;
  bool smooth_ = true;
  bool closed_ = false;
  int precision_ = 16;
  std::vector<Sample> table_;  // the path measured in straight pieces
};

enum class PathEnd { Stop, Restart, Continue, Reverse };

// An instance moving along a path: `speed` pixels per frame (negative = backwards), scaled by the
// speed percent of the path near it. Absolute: the path's coordinates are room positions;
// relative: the path is moved so that its start is where the follower began.
class PathFollower {
public:
  void start(const Path* path, float speed, PathEnd end, bool absolute, float fromX, float fromY);
  void stop();
  bool active() const { return path_ != nullptr; }

  // One frame. Returns true when the path's end (or its start, going backwards) was reached
  // this frame: the end-of-path report. With Stop the follower then stops there.
  bool step();

  float position() const { return position_; }  // 0..1
  void setPosition(float p);
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  float x() const { return x_; }
  float y() const { return y_; }

private:
  void place();
  const Path* path_ = nullptr;
  float position_ = 0, speed_ = 0;
  PathEnd end_ = PathEnd::Stop;
  float offX_ = 0, offY_ = 0;
  float x_ = 0, y_ = 0;
};

enum class CurveInterpolation { Linear, Smooth };

struct CurveKey {
  float t = 0;  // 0..1
  float value = 0;
};

// One keyed channel of an animation curve.
struct AnimCurveChannel {
  std::string name;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  std::vector<CurveKey> keys;  // sorted by t

  // Before the first key: its value; after the last: the last's. No keys: 0.
  float evaluate(float t) const;
};

class AnimCurve {
public:
  AnimCurve() = default;
  explicit AnimCurve(std::vector<AnimCurveChannel> channels);
  void addChannel(AnimCurveChannel channel);
  int channelCount() const { return static_cast<int>(channels_.size()); }
  // nullptr when there is no such channel.
  const AnimCurveChannel* channel(int index) const;
  const AnimCurveChannel* channel(const std::string& name) const;
  float evaluate(int index, float t) const;

private:
  std::vector<AnimCurveChannel> channels_;
};

}  // namespace engine
