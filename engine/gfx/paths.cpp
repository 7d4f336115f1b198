/*
 * Measures a path once into a table of samples with running distances, then answers positions by
 * searching that table. Each change to a path's points or settings rebuilds the table, so lookups
 * never see an old shape. A follower keeps a position from 0 to 1, advances it by a distance
 * divided by the path's length, and turns it into coordinates through the path plus an offset.
 * Animation curves are separate: they sort their keys when a channel is added and interpolate
 * between the two keys around a time.
 */
#include "engine/gfx/paths.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// --- Path ---------------------------------------------------------------------------------------

Path::Path(std::vector<PathPoint> points, bool smooth, bool closed)
    : points_(std::move(points)), smooth_(smooth), closed_(closed) {
  rebuild();
}

void Path::addPoint(float x, float y, float speed) {
  points_.push_back({x, y, speed});
  rebuild();
}
void Path::clear() {
  points_.clear();
  rebuild();
}
void Path::setSmooth(bool smooth) {
  smooth_ = smooth;
  rebuild();
}
void Path::setClosed(bool closed) {
  closed_ = closed;
  rebuild();
}
void Path::setPrecision(int steps) {
  // At least one step is needed because rebuild divides by this value.
  precision_ = std::clamp(steps, 1, 64);
  rebuild();
}

// Gives the point at u (0..1) between points seg and seg + 1. Needs at least one point, since the
// index helper wraps or clamps by the count.
PathPosition Path::curve(int seg, float u) const {
  const int n = static_cast<int>(points_.size());
  auto pt = [&](int i) -> const PathPoint& {
    // The double modulo keeps negative indices in range: with 4 points, index -1 becomes (-1 + 4)
    // % 4 = 3, the neighbour before the first point. An open path repeats its end points instead.
    if (closed_) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
    return points_[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  const PathPoint& p1 = pt(seg);
  const PathPoint& p2 = pt(seg + 1);
  if (!smooth_) {
    return {p1.x + (p2.x - p1.x) * u, p1.y + (p2.y - p1.y) * u, p1.speed + (p2.speed - p1.speed) * u};
  }
  const PathPoint& p0 = pt(seg - 1);
  const PathPoint& p3 = pt(seg + 2);
  const float u2 = u * u, u3 = u2 * u;
  auto cr = [&](float a, float b, float c, float d) {
    return 0.5f * ((2 * b) + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
  };
  // Speed stays linear even on a smooth path, so it cannot overshoot the two points' values as a
  // spline could.
  return {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y),
          p1.speed + (p2.speed - p1.speed) * u};
}

void Path::rebuild() {
  table_.clear();
  const int n = static_cast<int>(points_.size());
  if (n == 0) return;
  // A closed path has one more segment, from the last point back to the first; a single point has
  // none. An open smooth path of 3 points at precision 16 gets 2 * 16 + 1 = 33 samples.
  const int segments = closed_ ? (n > 1 ? n : 0) : n - 1;
  const int steps = smooth_ ? precision_ : 1;
  table_.push_back({points_[0].x, points_[0].y, points_[0].speed, 0});
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= steps; ++k) {
      const PathPosition p = curve(s, static_cast<float>(k) / steps);
      const Sample& last = table_.back();
      const float d = std::hypot(p.x - last.x, p.y - last.y);
      // The new sample is built from last before push_back may move the table and leave that
      // reference dangling.
      table_.push_back({p.x, p.y, p.speed, last.dist + d});
    }
  }
}

PathPosition Path::at(float t) const {
  if (table_.empty()) return {0, 0, 100};
  // Covers a single point and points that all coincide, where there is no distance to search by.
  if (table_.size() == 1 || !(length() > 0)) return {table_[0].x, table_[0].y, table_[0].speed};
  // NaN and infinite t count as 0. For straight points (0,0), (10,0), (10,30) the distances are 0,
  // 10, 40; t = 0.5 gives d = 20, so u = (20 - 10) / 30 and the result is (10, 10).
  const float d = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f) * length();
  auto it = std::lower_bound(table_.begin(), table_.end(), d,
                             [](const Sample& s, float v) { return s.dist < v; });
  if (it == table_.begin()) return {it->x, it->y, it->speed};
  if (it == table_.end()) --it;
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.dist - a.dist;
  const float u = span > 0 ? (d - a.dist) / span : 0;
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.speed + (b.speed - a.speed) * u};
}

// --- PathFollower -------------------------------------------------------------------------------

void PathFollower::start(const Path* path, float speed, PathEnd end, bool absolute, float fromX,
                         float fromY) {
  // The path is not owned: it must stay alive and in place while the follower is active, because
  // each step reads it again.
  path_ = path;
  speed_ = speed;
  end_ = end;
  // Going backwards begins at the path's end.
  position_ = speed < 0 ? 1 : 0;
  offX_ = offY_ = 0;
  if (path_ && !absolute) {
    const PathPosition s = path_->at(0);
    offX_ = fromX - s.x;
    offY_ = fromY - s.y;
  }
  place();
}

void PathFollower::stop() {
  path_ = nullptr;
  speed_ = 0;
}

void PathFollower::setPosition(float p) {
  position_ = std::clamp(p, 0.0f, 1.0f);
  place();
}

void PathFollower::place() {
  if (!path_) return;
  const PathPosition p = path_->at(position_);
  x_ = p.x + offX_;
  y_ = p.y + offY_;
}

bool PathFollower::step() {
  if (!path_) return false;
  const float len = path_->length();
  // The percent is read where the step begins. With speed 4, 50 percent and length 200, position_
  // moves by 4 * 0.5 / 200 = 0.01.
  const float pace = path_->at(position_).speed / 100.0f;
  if (len > 0) position_ += speed_ * pace / len;
  else position_ = speed_ >= 0 ? 1.0f : 0.0f;
  // A speed of zero reports no end, even when standing on one.
  const bool atEnd = speed_ > 0 ? position_ >= 1 : speed_ < 0 ? position_ <= 0 : false;
  if (!atEnd) {
    place();
    return false;
  }
  const bool forward = speed_ > 0;
  switch (end_) {
    case PathEnd::Stop:
      position_ = forward ? 1 : 0;
      // Must come before path_ is cleared, since place does nothing without a path; x_ and y_ then
      // stay at the end.
      place();
      path_ = nullptr;
      speed_ = 0;
      break;
    case PathEnd::Restart:
      // The overshoot carries into the next round: 1.25 becomes 0.25 forwards, and -0.25 becomes
      // 0.75 backwards.
      position_ = forward ? std::fmod(position_, 1.0f) : 1 + std::fmod(position_, 1.0f);
      place();
      break;
    case PathEnd::Continue: {
      // The path starts again from where it ended: moved by its end minus its start.
      const PathPosition a = path_->at(0), b = path_->at(1);
      const float dx = (b.x - a.x) * (forward ? 1 : -1), dy = (b.y - a.y) * (forward ? 1 : -1);
      offX_ += dx;
      offY_ += dy;
      position_ = forward ? std::fmod(position_, 1.0f) : 1 + std::fmod(position_, 1.0f);
      place();
      break;
    }
    case PathEnd::Reverse:
      // Reflects the overshoot: 1.2 becomes 0.8 forwards, and -0.2 becomes 0.2 backwards. The
      // clamp covers a step longer than the whole path.
      position_ = forward ? 2 - position_ : -position_;
      position_ = std::clamp(position_, 0.0f, 1.0f);
      speed_ = -speed_;
      place();
      break;
  }
  return true;
}

// --- animation curves ---------------------------------------------------------------------------

float AnimCurveChannel::evaluate(float t) const {
  if (keys.empty()) return 0;
  // The negated test also sends a NaN time to the first key.
  if (keys.size() == 1 || !(t > keys.front().t)) return keys.front().value;
  if (t >= keys.back().t) return keys.back().value;
  // Finds the first key at or after t. Where two keys share a time the value jumps: exactly there
  // the earlier key counts, just after it the later one.
  std::size_t i = 1;
  while (i < keys.size() && keys[i].t < t) ++i;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  const float span = b.t - a.t;
  const float u = span > 0 ? (t - a.t) / span : 1;
  if (interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * u;
  // Cubic Hermite with Catmull-Rom tangents over uneven key times; flat at the ends.
  auto slope = [&](std::size_t k) {
    if (k == 0 || k + 1 >= keys.size()) return 0.0f;
    const float dt = keys[k + 1].t - keys[k - 1].t;
    return dt > 0 ? (keys[k + 1].value - keys[k - 1].value) / dt : 0.0f;
  };
  // Slopes are per unit of time, so they are scaled by the span to fit u.
  const float m0 = slope(i - 1) * span, m1 = slope(i) * span;
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
         (u3 - u2) * m1;
}

AnimCurve::AnimCurve(std::vector<AnimCurveChannel> channels) {
  for (auto& c : channels) addChannel(std::move(c));
}

void AnimCurve::addChannel(AnimCurveChannel channel) {
  // evaluate relies on this order; the stable sort keeps keys with equal times in the order given.
  std::stable_sort(channel.keys.begin(), channel.keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.t < b.t; });
  channels_.push_back(std::move(channel));
}

const AnimCurveChannel* AnimCurve::channel(int index) const {
  if (index < 0 || index >= static_cast<int>(channels_.size())) return nullptr;
  // The pointer goes into channels_, so adding a channel can invalidate it.
  return &channels_[static_cast<std::size_t>(index)];
}

const AnimCurveChannel* AnimCurve::channel(const std::string& name) const {
  for (const auto& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

float AnimCurve::evaluate(int index, float t) const {
  const AnimCurveChannel* c = channel(index);
  return c ? c->evaluate(t) : 0;
}

}  // namespace engine
