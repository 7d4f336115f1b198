/*
 * Turns a few points into a dense polyline once, in the constructor, and stores the running length
 * at each sample. A lookup then searches those lengths for the wanted distance and interpolates
 * between the two samples around it. Equal steps of position therefore cover equal distances,
 * although the samples themselves are unevenly spaced.
 */
#include "frame/coins/fly_path.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kStepsPerPiece = 32;

FlyPoint mid(FlyPoint a, FlyPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

FlyPoint quad(FlyPoint a, FlyPoint c, FlyPoint b, float t) {
  const float u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}
}  // namespace

FlyPath::FlyPath(std::vector<FlyPoint> pts) {
  if (pts.empty()) return;
  samples_.push_back(pts.front());
  if (pts.size() == 2) {
    for (int s = 1; s <= kStepsPerPiece; ++s) {
      const float t = static_cast<float>(s) / kStepsPerPiece;
      samples_.push_back({pts[0].x + (pts[1].x - pts[0].x) * t, pts[0].y + (pts[1].y - pts[0].y) * t});
    }
  } else if (pts.size() > 2) {
    // One quadratic piece per inner point, from the previous midpoint to the next one; the first
    // piece starts at the first point and the last one ends at the last point.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
      const FlyPoint a = i == 1 ? pts[0] : mid(pts[i - 1], pts[i]);
      // With four points there are two pieces: point 0 to the midpoint of points 1 and 2, then
      // from that midpoint to point 3.
      const FlyPoint b = i + 2 == pts.size() ? pts[i + 1] : mid(pts[i], pts[i + 1]);
      // Starts at 1 because the start of the piece is already stored as the last sample.
      for (int s = 1; s <= kStepsPerPiece; ++s)
        samples_.push_back(quad(a, pts[i], b, static_cast<float>(s) / kStepsPerPiece));
    }
  }
  lengths_.assign(samples_.size(), 0);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + std::hypot(samples_[i].x - samples_[i - 1].x,
                                               samples_[i].y - samples_[i - 1].y);
  total_ = lengths_.back();
}

FlyPoint FlyPath::at(double pos) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1 || total_ <= 0) return samples_.front();
  const double target = std::clamp(pos, 0.0, 1.0) * total_;
  auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
  // Position 0 lands here; going on would read the sample before the first.
  if (it == lengths_.begin()) return samples_.front();
  if (it == lengths_.end()) return samples_.back();
  const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
  const double span = lengths_[i] - lengths_[i - 1];
  // The share of the way between two samples: with lengths 10 and 14, a target of 11 gives 0.25.
  const float t = span > 0 ? static_cast<float>((target - lengths_[i - 1]) / span) : 0;
  return {samples_[i - 1].x + (samples_[i].x - samples_[i - 1].x) * t,
          samples_[i - 1].y + (samples_[i].y - samples_[i - 1].y) * t};
}
