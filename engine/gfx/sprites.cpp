#include "engine/gfx/sprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/data/files.hpp"
#include "engine/gfx/png_io.hpp"

namespace engine {

struct SpriteStore::Entry {
  std::uint32_t generation = 0;
  bool alive = false;
  PictureKind kind = PictureKind::Picture;
  SpriteInfo info;
  std::vector<Image> frames;
  std::vector<TextureHandle> textures;  // kNoTexture until first drawn
};

namespace {

// Tight bounds of the pixels with any alpha over all frames; the whole frame when all are clear.
void tightBounds(const std::vector<Image>& frames, SpriteInfo& info) {
  int l = info.width, t = info.height, r = -1, b = -1;
  for (const Image& f : frames)
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.at(x, y)[3] != 0) {
          l = std::min(l, x);
          r = std::max(r, x);
          t = std::min(t, y);
          b = std::max(b, y);
        }
  if (r < 0) {
    l = 0, t = 0, r = std::max(0, info.width - 1), b = std::max(0, info.height - 1);
  }
  info.bboxLeft = l, info.bboxTop = t, info.bboxRight = r, info.bboxBottom = b;
}

}  // namespace

SpriteStore::SpriteStore(Renderer& renderer) : renderer_(renderer) { entries_.emplace_back(); }

SpriteStore::~SpriteStore() {
  for (auto& e : entries_)
    if (e)
      for (TextureHandle t : e->textures)
        if (t != kNoTexture) renderer_.destroyTexture(t);
}

SpriteId SpriteStore::add(std::vector<Image> frames, float xorigin, float yorigin, float speed) {
  if (frames.empty() || frames[0].empty()) return kNoSprite;
  for (const Image& f : frames)
    if (f.width != frames[0].width || f.height != frames[0].height ||
        f.rgba.size() != static_cast<std::size_t>(f.width) * f.height * 4)
      return kNoSprite;
  std::uint32_t index;
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(std::make_unique<Entry>());
  }
  Entry& e = *entries_[index];
  ++e.generation;  // a reused slot never hands out an id it had before
  e.alive = true;
  e.kind = PictureKind::Picture;
  e.info = SpriteInfo{};
  e.info.width = frames[0].width;
  e.info.height = frames[0].height;
  e.info.frames = static_cast<int>(frames.size());
  e.info.xorigin = xorigin;
  e.info.yorigin = yorigin;
  e.info.speed = speed;
  tightBounds(frames, e.info);
  e.textures.assign(frames.size(), kNoTexture);
  e.frames = std::move(frames);
  ++liveCount_;
  return SpriteId{index, e.generation};
}

SpriteStore::Entry* SpriteStore::live(SpriteId id) {
  if (id.index == 0 || id.index >= entries_.size()) return nullptr;
  Entry* e = entries_[id.index].get();
  return (e && e->alive && e->generation == id.generation) ? e : nullptr;
}

const SpriteStore::Entry* SpriteStore::live(SpriteId id) const {
  return const_cast<SpriteStore*>(this)->live(id);
}

SpriteId SpriteStore::loadPng(const Files& files, std::string_view rel, float xorigin,
                              float yorigin) {
  auto img = loadImage(files, rel);
  if (!img) return kNoSprite;
  std::vector<Image> frames;
  frames.push_back(std::move(*img));
  return add(std::move(frames), xorigin, yorigin, 1);
}

SpriteId SpriteStore::loadStrip(const Files& files, std::string_view rel, int frames,
                                float xorigin, float yorigin, float speed) {
  auto img = loadImage(files, rel);
  if (!img) return kNoSprite;
  return fromStrip(*img, frames, xorigin, yorigin, speed);
}

SpriteId SpriteStore::fromImages(std::vector<Image> frames, float xorigin, float yorigin,
                                 float speed) {
  return add(std::move(frames), xorigin, yorigin, speed);
}

SpriteId SpriteStore::fromStrip(const Image& strip, int frames, float xorigin, float yorigin,
                                float speed) {
  if (frames <= 0 || strip.empty() || strip.width % frames != 0) return kNoSprite;
  const int fw = strip.width / frames;
  std::vector<Image> out;
  out.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    Image f(fw, strip.height);
    for (int y = 0; y < strip.height; ++y)
      std::memcpy(f.at(0, y), strip.at(i * fw, y), static_cast<std::size_t>(fw) * 4);
    out.push_back(std::move(f));
  }
  return add(std::move(out), xorigin, yorigin, speed);
}

SpriteId SpriteStore::fromTarget(TextureHandle target, int x, int y, int w, int h, float xorigin,
                                 float yorigin) {
  Image src = renderer_.readPixels(target);
  if (src.empty() || w <= 0 || h <= 0) return kNoSprite;
  Image f(w, h);  // parts outside the target stay transparent
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= src.height) continue;
    for (int col = 0; col < w; ++col) {
      const int sx = x + col;
      if (sx < 0 || sx >= src.width) continue;
      std::memcpy(f.at(col, row), src.at(sx, sy), 4);
    }
  }
  std::vector<Image> frames;
  frames.push_back(std::move(f));
  return add(std::move(frames), xorigin, yorigin, 1);
}

bool SpriteStore::exists(SpriteId id) const { return live(id) != nullptr; }

void SpriteStore::remove(SpriteId id) {
  Entry* e = live(id);
  if (!e) return;
  for (TextureHandle t : e->textures)
    if (t != kNoTexture) {
      byTexture_.erase(t);
      renderer_.destroyTexture(t);
    }
  e->textures.clear();
  e->frames.clear();
  e->frames.shrink_to_fit();
  e->alive = false;
  --liveCount_;
  freeList_.push_back(id.index);
}

std::size_t SpriteStore::liveCount() const { return liveCount_; }

void SpriteStore::setKind(SpriteId id, PictureKind kind) {
  if (Entry* e = live(id)) e->kind = kind;
}

SpriteUsage SpriteStore::usage() const {
  SpriteUsage u;
  for (const auto& e : entries_) {
    if (!e || !e->alive) continue;
    const auto k = static_cast<std::size_t>(e->kind);
    ++u.sprites[k];
    for (const Image& f : e->frames) u.cpuBytes[k] += f.rgba.capacity();
  }
  return u;
}

const SpriteInfo* SpriteStore::info(SpriteId id) const {
  const Entry* e = live(id);
  return e ? &e->info : nullptr;
}

void SpriteStore::setOrigin(SpriteId id, float x, float y) {
  if (Entry* e = live(id)) {
    e->info.xorigin = x;
    e->info.yorigin = y;
  }
}

void SpriteStore::setSpeed(SpriteId id, float speed) {
  if (Entry* e = live(id)) e->info.speed = speed;
}

const Image* SpriteStore::frameImage(SpriteId id, int frame) const {
  const Entry* e = live(id);
  if (!e || frame < 0 || frame >= static_cast<int>(e->frames.size())) return nullptr;
  return &e->frames[static_cast<std::size_t>(frame)];
}

TextureHandle SpriteStore::frameTexture(SpriteId id, int frame) {
  Entry* e = live(id);
  if (!e || frame < 0 || frame >= static_cast<int>(e->frames.size())) return kNoTexture;
  TextureHandle& t = e->textures[static_cast<std::size_t>(frame)];
  if (t == kNoTexture) {
    t = renderer_.createTexture(e->frames[static_cast<std::size_t>(frame)]);
    if (t != kNoTexture) byTexture_[t] = FrameRef{id, frame};
  }
  return t;
}

const Image* SpriteStore::textureImage(TextureHandle t) const {
  auto it = byTexture_.find(t);
  return it == byTexture_.end() ? nullptr : frameImage(it->second.id, it->second.frame);
}

void SpriteStore::setBbox(SpriteId id, int left, int top, int right, int bottom) {
  if (Entry* e = live(id)) {
    e->info.bboxLeft = std::min(left, right);
    e->info.bboxRight = std::max(left, right);
    e->info.bboxTop = std::min(top, bottom);
    e->info.bboxBottom = std::max(top, bottom);
  }
}

bool SpriteStore::savePng(Files& files, SpriteId id, int frame, std::string_view rel) const {
  const Image* img = frameImage(id, frame);
  return img && engine::savePng(files, *img, rel);
}

BBox boundingBoxOf(const SpriteInfo& info, float x, float y, float xscale, float yscale,
                   float angle) {
  const float l = (info.bboxLeft - info.xorigin) * xscale;
  const float r = (info.bboxRight + 1 - info.xorigin) * xscale;
  const float t = (info.bboxTop - info.yorigin) * yscale;
  const float b = (info.bboxBottom + 1 - info.yorigin) * yscale;
  BBox box;
  if (angle == 0) {
    box = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
  } else {
    const float rad = angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    box = {1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
      const float px = xs[i] * c + ys[i] * s, py = -xs[i] * s + ys[i] * c;
      box.left = std::min(box.left, px);
      box.right = std::max(box.right, px);
      box.top = std::min(box.top, py);
      box.bottom = std::max(box.bottom, py);
    }
  }
  box.left += x, box.right += x, box.top += y, box.bottom += y;
  return box;
}

std::optional<BBox> instanceBoundingBox(const SpriteStore& sprites, SpriteId sprite, SpriteId mask,
                                        float x, float y, float xscale, float yscale, float angle) {
  const SpriteInfo* info = sprites.info(mask);
  if (!info) info = sprites.info(sprite);
  if (!info) return std::nullopt;
  return boundingBoxOf(*info, x, y, xscale, yscale, angle);
}

}  // namespace engine
