/*
 * Places pictures on square pages by keeping a list of free rectangles for each page. place cuts a
 * picture and its gutter out of the smallest free rectangle that holds them, and release gives
 * that area back, joined with its neighbours. A page that loses its last picture goes dead but
 * keeps its slot, so page numbers already handed out stay valid.
 */
#include "engine/gfx/atlas_packer.hpp"

#include <limits>

namespace engine {
namespace {

// Two free rectangles that share a whole edge make one.
bool merge(AtlasPacker::Rect& a, const AtlasPacker::Rect& b) {
  // The result grows in a, and the caller must drop b: {0,0,10,5} and {10,0,6,5} give {0,0,16,5}.
  if (a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x)) {
    a.x = a.x < b.x ? a.x : b.x;
    a.w += b.w;
    return true;
  }
  if (a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y)) {
    a.y = a.y < b.y ? a.y : b.y;
    a.h += b.h;
    return true;
  }
  return false;
}

}  // namespace

AtlasPacker::Place AtlasPacker::place(int w, int h, bool* newPage) {
  if (newPage) *newPage = false;
  if (!fits(w, h)) return {};
  const int W = w + 2 * gutter_, H = h + 2 * gutter_;
  // The smallest free rectangle it fits in, on any page.
  int bestPage = -1;
  std::size_t bestRect = 0;
  long long bestArea = std::numeric_limits<long long>::max();
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    if (!pages_[p].live) continue;
    const std::vector<Rect>& free = pages_[p].free;
    for (std::size_t i = 0; i < free.size(); ++i) {
      const Rect& f = free[i];
      // The strict '<' lets the earliest page and rectangle win a tie.
      if (f.w >= W && f.h >= H && f.area() < bestArea) {
        bestPage = static_cast<int>(p);
        bestRect = i;
        bestArea = f.area();
      }
    }
  }
  if (bestPage < 0) {
    // A dead slot is reused before the list grows; newPage is set in both cases.
    std::size_t p = 0;
    while (p < pages_.size() && pages_[p].live) ++p;
    if (p == pages_.size()) pages_.emplace_back();
    pages_[p].live = true;
    pages_[p].pictures = 0;
    pages_[p].free.assign(1, Rect{0, 0, pageSize_, pageSize_});
    bestPage = static_cast<int>(p);
    bestRect = 0;
    if (newPage) *newPage = true;
  }
  Page& page = pages_[static_cast<std::size_t>(bestPage)];
  // Copied, because the erase below would invalidate a reference.
  const Rect f = page.free[bestRect];
  page.free.erase(page.free.begin() + static_cast<std::ptrdiff_t>(bestRect));
  // Cut what is left along the shorter leftover, keeping the bigger piece whole.
  const int restW = f.w - W, restH = f.h - H;
  Rect right, below;
  // A 68x36 cut from 100x100 leaves 32 and 64, so below gets the full width, 100x64, and right
  // gets 32x36.
  if (restW > restH) {
    right = {f.x + W, f.y, restW, f.h};
    below = {f.x, f.y + H, W, restH};
  } else {
    right = {f.x + W, f.y, restW, H};
    below = {f.x, f.y + H, f.w, restH};
  }
  if (right.w > 0 && right.h > 0) page.free.push_back(right);
  if (below.w > 0 && below.h > 0) page.free.push_back(below);
  ++page.pictures;
  return {bestPage, f.x + gutter_, f.y + gutter_, w, h};
}

bool AtlasPacker::release(const Place& p) {
  if (p.page < 0 || static_cast<std::size_t>(p.page) >= pages_.size()) return false;
  Page& page = pages_[static_cast<std::size_t>(p.page)];
  if (!page.live || page.pictures <= 0) return false;
  if (--page.pictures == 0) {
    page.live = false;
    page.free.clear();
    return true;
  }
  // Rebuilds the area place cut out, so p must come back unchanged, and only once.
  Rect r{p.x - gutter_, p.y - gutter_, p.w + 2 * gutter_, p.h + 2 * gutter_};
  // Joins it with free neighbours while any shares a whole edge with it.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < page.free.size(); ++i) {
      if (merge(r, page.free[i])) {
        page.free.erase(page.free.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        // The scan starts over, since the grown rectangle may now match one it passed earlier.
        break;
      }
    }
  }
  page.free.push_back(r);
  return false;
}

std::size_t AtlasPacker::livePages() const {
  std::size_t n = 0;
  for (const Page& p : pages_) n += p.live ? 1 : 0;
  return n;
}

int AtlasPacker::pictures(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return 0;
  return pages_[static_cast<std::size_t>(page)].pictures;
}

}  // namespace engine
