#include "engine/gfx/sprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/data/files.hpp"
#include "engine/gfx/effects.hpp"
#include "engine/gfx/png_io.hpp"

namespace engine {

struct SpriteStore::Entry {
  std::uint32_t generation = 0;
  bool alive = false;
  PictureKind kind = PictureKind::Picture;
  SpriteInfo info;
  std::vector<Image> frames;            // without pixels while given back
  std::vector<TextureHandle> textures;  // kNoTexture until first drawn
  // The package file the pixels can be read from again (empty: they are kept), the number of
  // frames its strip holds, whether the pixels are there, and when they and each texture were
  // last used.
  std::filesystem::path source;
  int stripFrames = 1;
  bool hasPixels = true;
  bool pixelsAsked = false;      // frameImage was called since they were last read
  std::uint64_t pixelsUsed = 0;  // read or asked for
  std::vector<std::uint64_t> drawn;
  std::vector<bool> halved;  // the frame's texture is of half its size
  // The one texture is a render target handed over (adoptTarget): the pixels are read from it.
  bool ownsTarget = false;
};

namespace {

// Grows [left, right] x [top, bottom] over the pixels with any alpha of row y (RGBA, w pixels).
void growInkBounds(const std::uint8_t* row, int w, int y, int& left, int& top, int& right, int& bottom) {
  int first = -1, last = -1;
  for (int x = 0; x < w; ++x)
    if (row[4 * x + 3] != 0) {
      if (first < 0) first = x;
      last = x;
    }
  if (first < 0) return;
  left = std::min(left, first), right = std::max(right, last);
  top = std::min(top, y), bottom = std::max(bottom, y);
}

// Tight bounds of the pixels with any alpha over all frames; the whole frame when all are clear.
void tightBounds(const std::vector<Image>& frames, SpriteInfo& info) {
  int l = info.width, t = info.height, r = -1, b = -1;
  for (const Image& f : frames)
    for (int y = 0; y < f.height; ++y) growInkBounds(f.at(0, y), f.width, y, l, t, r, b);
  if (r < 0) {
    l = 0, t = 0, r = std::max(0, info.width - 1), b = std::max(0, info.height - 1);
  }
  info.bboxLeft = l, info.bboxTop = t, info.bboxRight = r, info.bboxBottom = b;
}

}  // namespace

// Slot 0 holds a null pointer, so real sprites start at index 1 and index 0 can mean "none".
SpriteStore::SpriteStore(Renderer& renderer) : renderer_(renderer) { entries_.emplace_back(); }

// Calls into the renderer, which must therefore outlive the store.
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
  e.drawn.assign(frames.size(), 0);
  e.halved.assign(frames.size(), false);
  e.source.clear();
  e.ownsTarget = false;
  e.stripFrames = static_cast<int>(frames.size());
  e.hasPixels = true;
  e.pixelsAsked = false;
  e.pixelsUsed = now_;
  e.frames = std::move(frames);
  ++liveCount_;
  return SpriteId{index, e.generation};
}

SpriteId SpriteStore::addWithoutPixels(int w, int h, float xorigin, float yorigin) {
  std::vector<Image> frames;
  frames.emplace_back(1, 1);
  const SpriteId id = add(std::move(frames), xorigin, yorigin, 1);
  Entry* e = live(id);
  if (!e) return kNoSprite;
  e->frames[0].width = e->info.width = w;
  e->frames[0].height = e->info.height = h;
  e->info.bboxLeft = e->info.bboxTop = 0;
  e->info.bboxRight = w - 1;
  e->info.bboxBottom = h - 1;
  dropPixels(*e);
  return id;
}

SpriteStore::Entry* SpriteStore::live(SpriteId id) {
  if (id.index == 0 || id.index >= entries_.size()) return nullptr;
  Entry* e = entries_[id.index].get();
  // The alive test is needed beside the generation: after remove() the old id still matches the
  // slot's generation until add() reuses the slot.
  return (e && e->alive && e->generation == id.generation) ? e : nullptr;
}

const SpriteStore::Entry* SpriteStore::live(SpriteId id) const {
  return const_cast<SpriteStore*>(this)->live(id);
}

std::filesystem::path SpriteStore::packageSource(const Files& files, std::string_view rel) {
  if (files.existsInSave(rel) || !files.existsInPackage(rel)) return {};
  return files.packageRoot() / std::filesystem::path(std::string(rel));
}

SpriteId SpriteStore::loadPng(const Files& files, std::string_view rel, float xorigin,
                              float yorigin) {
  // A package file is opened once: read in rows where it can be, whole otherwise.
  std::filesystem::path source = packageSource(files, rel);
  PngRowReader png;
  std::optional<Image> img;
  if (!source.empty() && png.open(source)) {
    if (static_cast<long long>(png.width()) * png.height() * 4 >= kBandedBytes)
      return loadBigPng(png, std::move(source), xorigin, yorigin);
    img.emplace(png.width(), png.height());
    if (!png.read(png.height(), img->rgba.data())) img.reset();
  }
  if (!img) img = loadImage(files, rel);
  if (!img) return kNoSprite;
  std::vector<Image> frames;
  frames.push_back(std::move(*img));
  const SpriteId id = add(std::move(frames), xorigin, yorigin, 1);
  if (Entry* e = live(id)) e->source = std::move(source);
  return id;
}

SpriteId SpriteStore::loadBigPng(PngRowReader& png, std::filesystem::path source, float xorigin,
                                 float yorigin) {
  const int w = png.width(), h = png.height();
  // The collision box, from the rows with any alpha; the pixels themselves are read again when
  // the picture is first drawn.
  constexpr int kBand = 64;
  std::vector<std::uint8_t> band(static_cast<std::size_t>(w) * 4 * kBand);
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; y += kBand) {
    const int rows = std::min(kBand, h - y);
    if (!png.read(rows, band.data())) return kNoSprite;
    for (int r = 0; r < rows; ++r)
      growInkBounds(&band[static_cast<std::size_t>(r) * w * 4], w, y + r, left, top, right, bottom);
  }
  const SpriteId id = addWithoutPixels(w, h, xorigin, yorigin);
  Entry* e = live(id);
  if (!e) return kNoSprite;
  if (right >= 0)  // else all clear: the whole frame, as for pixels read whole
    e->info.bboxLeft = left, e->info.bboxTop = top, e->info.bboxRight = right, e->info.bboxBottom = bottom;
  e->source = std::move(source);
  return id;
}

SpriteId SpriteStore::loadPngDeferred(const Files& files, std::string_view rel) {
  std::filesystem::path source = packageSource(files, rel);
  if (source.empty()) return loadPng(files, rel);
  const auto size = pngFileSize(source);
  if (!size) return kNoSprite;
  // A frame of the right size without pixels: the collision box is the whole frame.
  const SpriteId id = addWithoutPixels(size->first, size->second, 0, 0);
  if (Entry* e = live(id)) e->source = std::move(source);
  return id;
}

SpriteId SpriteStore::loadStrip(const Files& files, std::string_view rel, int frames,
                                float xorigin, float yorigin, float speed) {
  auto img = loadImage(files, rel);
  if (!img) return kNoSprite;
  const SpriteId id = fromStrip(*img, frames, xorigin, yorigin, speed);
  if (Entry* e = live(id)) e->source = packageSource(files, rel);
  return id;
}

namespace {

// The frames of a strip image (all of it for one frame); false when it does not divide.
bool cutStrip(const Image& strip, int frames, std::vector<Image>& out) {
  out.clear();
  if (frames <= 0 || strip.empty() || strip.width % frames != 0) return false;
  const int fw = strip.width / frames;
  out.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    Image f(fw, strip.height);
    for (int y = 0; y < strip.height; ++y)
      std::memcpy(f.at(0, y), strip.at(i * fw, y), static_cast<std::size_t>(fw) * 4);
    out.push_back(std::move(f));
  }
  return true;
}

}  // namespace

void SpriteStore::dropPixels(Entry& e) {
  for (Image& f : e.frames) std::vector<std::uint8_t>().swap(f.rgba);
  e.hasPixels = false;
  e.pixelsAsked = false;
}

void SpriteStore::readPixels(Entry& e) const {
  if (e.hasPixels) return;
  e.hasPixels = true;
  if (e.ownsTarget) {
    Image img = renderer_.readPixels(e.textures.front());
    e.frames.front() = img.width == e.info.width && img.height == e.info.height
                           ? std::move(img)
                           : Image(e.info.width, e.info.height);
    return;
  }
  std::vector<Image> frames;
  auto img = loadImageFile(e.source);
  bool ok = img && img->height == e.info.height && img->width == e.info.width * e.stripFrames;
  if (ok && e.stripFrames == 1)
    frames.push_back(std::move(*img));
  else if (ok)
    ok = cutStrip(*img, e.stripFrames, frames);
  ok = ok && frames.size() == e.frames.size();
  if (!ok) {
    // The file is gone or changed: the frames stay, transparent, and are kept from now on.
    e.source.clear();
    for (Image& f : e.frames) f = Image(e.info.width, e.info.height);
    return;
  }
  e.frames = std::move(frames);
}

bool SpriteStore::endFrame(std::uint64_t frame) {
  now_ = frame;
  // Given back: what has not been used for the idle times, and, once the screen that came has
  // drawn for a while, what it has not used since it came.
  // Soon after the change only pictures with storage of their own go: one that shares an atlas
  // page frees nothing alone, and made again at once it would land on another page.
  std::uint64_t textureUnused = kTextureIdleFrames, pixelsUnused = kPixelsIdleFrames;
  bool shared = true;
  if (screenChangedAt_ && frame >= *screenChangedAt_ + kScreenChangeFrames) {
    textureUnused = pixelsUnused = frame - *screenChangedAt_ - 1;
    screenChangedAt_.reset();
  } else if (screenChangedAt_ && !ownSwept_ && frame >= *screenChangedAt_ + kOwnStorageChangeFrames) {
    textureUnused = pixelsUnused = frame - *screenChangedAt_ - 1;
    shared = false;
    ownSwept_ = true;
  } else if (frame % 30 != 0) {
    return false;
  }
  bool gaveBack = false;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (!e || !e->alive || e->source.empty()) continue;
    for (std::size_t f = 0; f < e->textures.size(); ++f) {
      TextureHandle& t = e->textures[f];
      if (t != kNoTexture && frame - e->drawn[f] > textureUnused && (shared || !renderer_.sharesStorage(t))) {
        byTexture_.erase(t);
        renderer_.destroyTexture(t);
        t = kNoTexture;
        gaveBack = true;
      }
    }
    if (e->hasPixels && frame - e->pixelsUsed > pixelsUnused) {
      dropPixels(*e);
      gaveBack = true;
    }
  }
  return gaveBack;
}

void SpriteStore::screenChanged() {
  screenChangedAt_ = now_;
  ownSwept_ = false;
}

SpriteId SpriteStore::fromImages(std::vector<Image> frames, float xorigin, float yorigin,
                                 float speed) {
  return add(std::move(frames), xorigin, yorigin, speed);
}

SpriteId SpriteStore::fromStrip(const Image& strip, int frames, float xorigin, float yorigin,
                                float speed) {
  std::vector<Image> out;
  if (!cutStrip(strip, frames, out)) return kNoSprite;
  return add(std::move(out), xorigin, yorigin, speed);
}

SpriteId SpriteStore::fromTarget(TextureHandle target, int x, int y, int w, int h, float xorigin,
                                 float yorigin) {
  Image src = renderer_.readPixels(target);
  if (src.empty() || w <= 0 || h <= 0) return kNoSprite;
  std::vector<Image> frames;
  if (x == 0 && y == 0 && w == src.width && h == src.height) {
    // The whole target (a snapshot of the screen): its pixels as read, with no second copy.
    frames.push_back(std::move(src));
    return add(std::move(frames), xorigin, yorigin, 1);
  }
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
  frames.push_back(std::move(f));
  return add(std::move(frames), xorigin, yorigin, 1);
}

SpriteId SpriteStore::adoptTarget(TextureHandle target, float xorigin, float yorigin) {
  int w = 0, h = 0;
  if (target == kNoTexture || target == renderer_.surfaceTexture() ||
      !renderer_.textureSize(target, &w, &h) || w <= 0 || h <= 0)
    return kNoSprite;
  // A frame of the target's size without pixels, like a deferred package picture.
  const SpriteId id = addWithoutPixels(w, h, xorigin, yorigin);
  Entry* e = live(id);
  if (!e) return kNoSprite;
  e->ownsTarget = true;
  e->textures[0] = target;
  e->drawn[0] = now_;
  byTexture_[target] = FrameRef{id, 0};
  return id;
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
  // The slot waits for its next sprite holding nothing: a dress-up screen's two thousand
  // pictures would otherwise keep their file names after them.
  e->textures = {};
  e->frames = {};
  e->drawn = {};
  e->halved = {};
  e->source = std::filesystem::path();
  e->ownsTarget = false;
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
  // Pixels read again and the time of use are the store's own bookkeeping.
  Entry* e = const_cast<SpriteStore*>(this)->live(id);
  if (!e || frame < 0 || frame >= static_cast<int>(e->frames.size())) return nullptr;
  readPixels(*e);
  e->pixelsAsked = true;
  e->pixelsUsed = now_;
  return &e->frames[static_cast<std::size_t>(frame)];
}

TextureHandle SpriteStore::frameTexture(SpriteId id, int frame, float scale) {
  Entry* e = live(id);
  if (!e || frame < 0 || frame >= static_cast<int>(e->frames.size())) return kNoTexture;
  const auto f = static_cast<std::size_t>(frame);
  e->drawn[f] = now_;
  TextureHandle& t = e->textures[f];
  const bool small = scale <= kHalfSizeScale && halvable(e->info.width, e->info.height);
  if (t != kNoTexture && e->halved[f] && !small) {
    // Drawn bigger than half its size: the picture's own size from now on.
    byTexture_.erase(t);
    renderer_.destroyTexture(t);
    t = kNoTexture;
  }
  if (t == kNoTexture) {
    // A texture at full size stays so, whatever the scale, until it is given back.
    e->halved[f] = small;
    // A big picture whose pixels are not here goes from its file to its texture a band of rows
    // at a time; any other is read whole (or has its pixels here).
    if (!e->hasPixels) t = textureFromFile(*e, small);
    if (t == kNoTexture) {
      if (!e->hasPixels) {
        readPixels(*e);
        e->pixelsUsed = now_;
      }
      t = renderer_.createTexture(small ? halfSizeImage(e->frames[f]) : e->frames[f]);
      // Pixels no one asked for lately go once every frame has its texture (else a second later).
      const bool allMade = std::find(e->textures.begin(), e->textures.end(), kNoTexture) == e->textures.end();
      const bool unasked = !e->pixelsAsked || now_ - e->pixelsUsed > kPixelsIdleFrames;
      if (!e->source.empty() && allMade && unasked) dropPixels(*e);
    }
    if (t != kNoTexture) byTexture_[t] = FrameRef{id, frame};
  }
  return t;
}

namespace {

// The rows of a package picture's texture, read again from its file each time (at half size
// every row the mean of two rows of the file).
Renderer::RefillSource fileRows(const std::filesystem::path& path, int w, int h, bool half) {
  return [path, w, h, half]() -> Renderer::RowFill {
    auto png = std::make_shared<PngRowReader>();
    if (!png->open(path) || png->width() != w || png->height() != h) return nullptr;
    if (!half) return [png](int, int rows, std::uint8_t* dst) { return png->read(rows, dst); };
    auto pair = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(w) * 8);
    return [png, pair, w](int, int rows, std::uint8_t* dst) {
      for (int r = 0; r < rows; ++r) {
        if (!png->read(2, pair->data())) return false;
        halfSizeRow(pair->data(), pair->data() + static_cast<std::size_t>(w) * 4, w / 2,
                    dst + static_cast<std::size_t>(r) * (w / 2) * 4);
      }
      return true;
    };
  };
}

}  // namespace

TextureHandle SpriteStore::textureFromFile(const Entry& e, bool half) {
  const int w = e.info.width, h = e.info.height;
  if (e.source.empty() || e.stripFrames != 1 || e.frames.size() != 1 ||
      static_cast<long long>(w) * h * 4 < kBandedBytes)
    return kNoTexture;
  Renderer::RefillSource rows = fileRows(e.source, w, h, half);
  const Renderer::RowFill fill = rows();
  if (!fill) return kNoTexture;
  const TextureHandle t = half ? renderer_.createTextureInBands(w / 2, h / 2, fill)
                               : renderer_.createTextureInBands(w, h, fill);
  // Drawn under opaque pictures for a while, it may give its texture back and read it again.
  if (t != kNoTexture) renderer_.setRefill(t, std::move(rows));
  return t;
}

const Image* SpriteStore::textureImage(TextureHandle t) const {
  auto it = byTexture_.find(t);
  return it == byTexture_.end() ? nullptr : frameImage(it->second.id, it->second.frame);
}

void SpriteStore::setBbox(SpriteId id, int left, int top, int right, int bottom) {
  if (Entry* e = live(id)) {
    // Corners may come in either order: left 10 and right 3 are stored as 3 and 10.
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
  // The + 1 turns the inclusive last pixel into its outer edge: a box of 0..15 with origin 8 at
  // scale 1 spans -8 to 8.
  const float l = (info.bboxLeft - info.xorigin) * xscale;
  const float r = (info.bboxRight + 1 - info.xorigin) * xscale;
  const float t = (info.bboxTop - info.yorigin) * yscale;
  const float b = (info.bboxBottom + 1 - info.yorigin) * yscale;
  BBox box;
  if (angle == 0) {
    // A negative scale mirrors the box and swaps its edges, so min and max restore the order.
    box = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
  } else {
    const float rad = angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    box = {1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
      // With y pointing down, these signs turn counter-clockwise: at 90 degrees the corner (8, 0)
      // goes to (0, -8), above the origin.
      const float px = xs[i] * c + ys[i] * s, py = -xs[i] * s + ys[i] * c;
      box.left = std::min(box.left, px);
      box.right = std::max(box.right, px);
      box.top = std::min(box.top, py);
      box.bottom = std::max(box.bottom, py);
    }
  }
  // The position is added last, because scaling and rotation are about the sprite's origin.
  box.left += x, box.right += x, box.top += y, box.bottom += y;
  return box;
}

std::optional<BBox> instanceBoundingBox(const SpriteStore& sprites, SpriteId sprite, SpriteId mask,
                                        float x, float y, float xscale, float yscale, float angle) {
  const SpriteInfo* info = sprites.info(mask);
  // A mask that is kNoSprite or stale falls back to the sprite's own box.
  if (!info) info = sprites.info(sprite);
  if (!info) return std::nullopt;
  return boundingBoxOf(*info, x, y, xscale, yscale, angle);
}

}  // namespace engine
