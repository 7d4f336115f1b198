#pragma once
// Places small pictures on shared square pages, so that a frame drawing many of them samples a
// few big textures instead of one texture each. Pure bookkeeping: the renderer owns the pages'
// pixels. Each picture gets a border of `gutter` texels around it that the renderer fills with
// copies of the picture's edge, so filtering at the edge never reads a neighbour.
#include <cstddef>
#include <vector>

namespace engine {

class AtlasPacker {
public:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    long long area() const { return static_cast<long long>(w) * h; }
  };
  // Where a picture went: its page, and the place of its first texel on it (the gutter lies
  // around that).
  struct Place {
    int page = -1;
    int x = 0, y = 0;
    int w = 0, h = 0;  // the picture's own size
  };

  AtlasPacker(int pageSize, int gutter) : pageSize_(pageSize), gutter_(gutter) {}

  int pageSize() const { return pageSize_; }
  int gutter() const { return gutter_; }
  // Pictures bigger than a quarter of a page (with their gutter) get textures of their own.
  bool fits(int w, int h) const {
    return w > 0 && h > 0 && w + 2 * gutter_ <= pageSize_ / 2 && h + 2 * gutter_ <= pageSize_ / 2;
  }

  // A place for a w x h picture; *newPage is set when the place is on a page that did not exist
  // (or had been given back) before. Nothing (page -1) for a picture that does not fit.
  Place place(int w, int h, bool* newPage);
  // Gives a picture's place back; true when its page now holds nothing (the renderer can free
  // the page's texture; the page number is used again later).
  bool release(const Place& p);

  std::size_t livePages() const;
  int pictures(int page) const;

private:
  struct Page {
    bool live = false;
    int pictures = 0;
    std::vector<Rect> free;
  };

  int pageSize_, gutter_;
  std::vector<Page> pages_;
};

}  // namespace engine
