// The soft-edged rectangle cut (the category bar's fading edge): what comes out covers exactly
// the part of each triangle inside the rectangle, every piece lies in one cell of the edge grid
// (so its opacity, set at its corners, is right all over it), and each corner's opacity is the
// triangle's own times the fade at that point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/gfx/effects.hpp"

namespace {

using engine::Vertex;

double area(const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// The area of a triangle inside a rectangle, exactly: the triangle cut by each side in doubles.
double insideArea(const Vertex* t, double l, double top, double r, double b) {
  struct P {
    double x, y;
  };
  std::vector<P> poly = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
  auto cut = [&](auto inside, auto cross) {
    std::vector<P> next;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const P a = poly[i], c = poly[(i + 1) % poly.size()];
      if (inside(a)) next.push_back(a);
      if (inside(a) != inside(c)) next.push_back(cross(a, c));
    }
    poly.swap(next);
  };
  auto atX = [](double x) {
    return [x](P a, P c) { return P{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)}; };
  };
  auto atY = [](double y) {
    return [y](P a, P c) { return P{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y}; };
  };
  cut([&](P p) { return p.x >= l; }, atX(l));
  cut([&](P p) { return p.x <= r; }, atX(r));
  cut([&](P p) { return p.y >= top; }, atY(top));
  cut([&](P p) { return p.y <= b; }, atY(b));
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P a = poly[i], c = poly[(i + 1) % poly.size()];
    twice += a.x * c.y - c.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(SoftCut, PiecesCoverTheInsideOnceWithTheFadeAtTheirCorners) {
  const float l = 40, t = 100, r = 535, b = 300, border = 20;
  const engine::shd_rectCutOutSmooth fx{{l, t, r, b}, border};
  const float xs[4] = {l, l + border, r - border, r}, ys[4] = {t, t + border, b - border, b};
  auto fade = [&](float v, float lo, float hi) { return std::clamp(std::min(v - lo, hi - v) / border, 0.0f, 1.0f); };
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> px(0, 575), py(60, 340);
  std::vector<Vertex> tris;
  // Random triangles, and the category bar's kind: upright icon quads across the edges.
  for (int i = 0; i < 60; ++i)
    for (int k = 0; k < 3; ++k) {
      Vertex v;
      v.x = px(rng), v.y = py(rng), v.a = 0.8f;
      tris.push_back(v);
    }
  for (float x0 : {10.0f, 50.0f, 300.0f, 500.0f, 530.0f})
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      Vertex v;
      v.x = x0 + 64.0f * dx, v.y = 90 + 64.0f * dy, v.a = 1;
      tris.push_back(v);
    }
  for (std::size_t k = 0; k < tris.size(); k += 3) {
    SCOPED_TRACE("triangle " + std::to_string(k / 3));
    std::vector<Vertex> out;
    engine::rectCutOutSmooth(fx, &tris[k], 3, out);
    ASSERT_EQ(out.size() % 3, 0u);
    double covered = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
      covered += area(out[i], out[i + 1], out[i + 2]);
      // One cell: the piece's middle decides which, its corners must all lie in it.
      const float mx = (out[i].x + out[i + 1].x + out[i + 2].x) / 3, my = (out[i].y + out[i + 1].y + out[i + 2].y) / 3;
      const int cx = static_cast<int>(std::upper_bound(xs, xs + 4, mx) - xs) - 1;
      const int cy = static_cast<int>(std::upper_bound(ys, ys + 4, my) - ys) - 1;
      ASSERT_TRUE(cx >= 0 && cx < 3 && cy >= 0 && cy < 3) << "a piece outside the rectangle";
      for (int c = 0; c < 3; ++c) {
        const Vertex& v = out[i + c];
        EXPECT_TRUE(v.x >= xs[cx] - 1e-3f && v.x <= xs[cx + 1] + 1e-3f && v.y >= ys[cy] - 1e-3f &&
                    v.y <= ys[cy + 1] + 1e-3f)
            << "a piece across a line of the edge grid";
        EXPECT_NEAR(v.a, tris[k].a * fade(v.x, l, r) * fade(v.y, t, b), 1e-4f);
      }
    }
    const double expected = insideArea(&tris[k], l, t, r, b);
    EXPECT_NEAR(covered, expected, 1e-3 * area(tris[k], tris[k + 1], tris[k + 2]) + 0.01);
  }
}

}  // namespace
