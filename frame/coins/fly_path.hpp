#pragma once
// An open smooth path through a list of points, evaluated by position (0 = first point, 1 = last,
// in proportion to the length along the curve). The curve starts at the first point, ends at the
// last and is pulled towards the points in between (quadratic pieces joined at the midpoints).
#include <vector>

struct FlyPoint {
  float x = 0, y = 0;
};

class FlyPath {
public:
  FlyPath() = default;
  explicit FlyPath(std::vector<FlyPoint> points);
  FlyPoint at(double pos) const;
  double length() const { return total_; }
  bool empty() const { return samples_.empty(); }
  const std::vector<FlyPoint>& samples() const { return samples_; }

private:
  std::vector<FlyPoint> samples_;  // dense points along the curve
  std::vector<double> lengths_;    // length along the curve up to each sample
  double total_ = 0;
};
