// Sprite store, null renderer and the drawing facade's geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/data/files.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/gfx/png_io.hpp"

#include <png.h>

namespace {

namespace fs = std::filesystem;

// Owns a directory in the system's temporary folder for as long as it is in scope, with the pkg
// and save subfolders that engine::Files is given as its two areas.
struct TempFolder {
  fs::path path;
  TempFolder() {
    std::random_device rd;
    // Two random numbers make a clash between test runs unlikely. It matters because
    // create_directories accepts a folder that is already there, so two runs with one name would
    // share files.
    path = fs::temp_directory_path() / ("gfx_test_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path / "pkg");
    fs::create_directories(path / "save");
  }
  ~TempFolder() {
    // The error_code form reports a failed removal through ec. The throwing form would end the
    // program here, since destructors are noexcept by default.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// The alpha passed in decides more than looks: with 255 the whole picture counts for a sprite's
// bounding box, with 0 none of it does.
engine::Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.at(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  return img;
}

// The CPU bytes of every picture in a store.
std::size_t cpuBytes(const engine::SpriteStore& store) {
  std::size_t bytes = 0;
  for (std::size_t b : store.usage().cpuBytes) bytes += b;
  return bytes;
}

// kNoTexture stands for the window surface in readPixels and setTarget, so the same calls check
// both the surface and offscreen targets.
TEST(NullRenderer, TargetsAreClearedImagesOfTheirSize) {
  auto r = engine::makeNullRenderer(40, 30);
  EXPECT_EQ(r->readPixels(engine::kNoTexture).width, 40);
  EXPECT_EQ(r->readPixels(engine::kNoTexture).height, 30);
  const engine::TextureHandle t = r->createTarget(7, 5);
  const engine::TextureHandle tex = r->createTexture(solid(3, 3, 1, 2, 3, 4));
  // One target and one texture make two; the surface is not counted.
  EXPECT_EQ(r->liveTextureCount(), 2u);
  engine::Image img = r->readPixels(t);
  ASSERT_EQ(img.width, 7);
  ASSERT_EQ(img.height, 5);
  // (6, 4) is the last pixel of a 7 x 5 image, so the check also reaches the far corner.
  EXPECT_EQ(img.at(6, 4)[3], 0);  // new targets are transparent

  r->setTarget(t);
  // The clear goes to whichever target is bound at that moment. Three different channel values
  // would show up a swapped red and blue.
  r->clear(engine::makeColourRgb(10, 20, 30), 1);
  r->setTarget(engine::kNoTexture);
  img = r->readPixels(t);
  EXPECT_EQ(img.at(3, 2)[0], 10);
  EXPECT_EQ(img.at(3, 2)[2], 30);
  EXPECT_EQ(img.at(3, 2)[3], 255);
  EXPECT_EQ(r->readPixels(engine::kNoTexture).at(0, 0)[3], 0);  // the surface was not touched

  r->setTarget(tex);  // a plain texture is no target
  EXPECT_EQ(r->currentTarget(), engine::kNoTexture);
  r->destroyTexture(t);
  r->destroyTexture(tex);
  EXPECT_EQ(r->liveTextureCount(), 0u);
  // Reading a destroyed handle gives an empty image, not an error, so callers can test for it with
  // empty().
  EXPECT_TRUE(r->readPixels(t).empty());
  r->resizeSurface(12, 9);
  EXPECT_EQ(r->readPixels(engine::kNoTexture).width, 12);
}

TEST(SpriteStore, StaleIdsNeverComeBack) {
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  const engine::SpriteId a = store.fromImages({solid(4, 4, 255, 0, 0, 255)}, 0, 0);
  ASSERT_TRUE(store.exists(a));
  // The texture is asked for before textures are counted, so the count of one holds whether the
  // store uploads on creation or on first use.
  EXPECT_NE(store.frameTexture(a, 0), engine::kNoTexture);
  EXPECT_EQ(r->liveTextureCount(), 1u);
  store.remove(a);
  EXPECT_FALSE(store.exists(a));
  // Lookups by a removed id return null, so a caller that keeps an id must check the result before
  // using it.
  EXPECT_EQ(store.info(a), nullptr);
  EXPECT_EQ(store.frameImage(a, 0), nullptr);
  EXPECT_EQ(r->liveTextureCount(), 0u);  // the texture went with it
  store.remove(a);                       // removing again does nothing
  const engine::SpriteId b = store.fromImages({solid(2, 2, 0, 0, 0, 255)}, 0, 0);
  EXPECT_NE(a, b);  // the slot is reused, the id is not
  EXPECT_FALSE(store.exists(a));
  EXPECT_TRUE(store.exists(b));
  EXPECT_EQ(store.liveCount(), 1u);
  // b now sits in the slot a had. A setter that went by the slot alone would move b's origin from
  // 0 to 5.
  store.setOrigin(a, 5, 5);  // a stale id changes nothing
  EXPECT_EQ(store.info(b)->xorigin, 0);
}

TEST(SpriteStore, StripFramesAndTightBounds) {
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  // The bounds below rely on a new image being fully transparent: apart from the three pixels set
  // next, nothing may count as ink.
  engine::Image strip(9, 4);  // three 3x4 frames, one opaque pixel each at different spots
  strip.at(1, 1)[3] = 255;    // frame 0 (1,1)
  // Written as frame offset plus column: frame 1 starts at x = 3, so its column 2 is x = 5 of the
  // strip. Alpha 1 is the lowest that is not transparent, and it still has to count for the box.
  strip.at(3 + 2, 0)[3] = 1;  // frame 1 (2,0)
  strip.at(6 + 0, 3)[3] = 9;  // frame 2 (0,3)
  const engine::SpriteId s = store.fromStrip(strip, 3, 1.5f, 2, 0.5f);
  const engine::SpriteInfo* info = store.info(s);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, 3);
  EXPECT_EQ(info->width, 3);
  EXPECT_EQ(info->height, 4);
  EXPECT_FLOAT_EQ(info->speed, 0.5f);
  // Strip pixel (5, 0) must come out as (2, 0) of frame 1, since 5 - 1 * 3 = 2.
  EXPECT_EQ(store.frameImage(s, 1)->at(2, 0)[3], 1);
  // The box covers the opaque pixels of every frame.
  EXPECT_EQ(info->bboxLeft, 0);
  // The ink lies in columns 1, 2, 0 and rows 1, 0, 3, which gives 0..2 across and 0..3 down. Right
  // and bottom name the last inked pixel, not the edge after it.
  EXPECT_EQ(info->bboxTop, 0);
  EXPECT_EQ(info->bboxRight, 2);
  EXPECT_EQ(info->bboxBottom, 3);

  EXPECT_EQ(store.fromStrip(strip, 2, 0, 0), engine::kNoSprite);  // 9 is not two equal frames
  // Frames of one sprite must share a size. Mixed sizes, like an empty list, give kNoSprite and
  // not a partly built sprite.
  EXPECT_EQ(store.fromImages({solid(2, 2, 0, 0, 0, 0), solid(3, 2, 0, 0, 0, 0)}, 0, 0),
            engine::kNoSprite);
  EXPECT_EQ(store.fromImages({}, 0, 0), engine::kNoSprite);
}

// Saves a frame, loads it again through the same Files object and compares pixels, so the relative
// name must lead to the same place for writing and reading.
TEST(SpriteStore, PngThroughTheFileAreas) {
  TempFolder tmp;
  engine::Files files(tmp.path / "pkg", tmp.path / "save");
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  engine::Image img = solid(5, 3, 0, 0, 0, 0);
  // The one visible pixel is half transparent on purpose. If colour were scaled by alpha on the
  // way, red would return as about 100 (200 * 128 / 255) instead of 200.
  img.at(4, 2)[0] = 200, img.at(4, 2)[3] = 128;
  const engine::SpriteId s = store.fromImages({img}, 0, 0);
  ASSERT_TRUE(store.savePng(files, s, 0, "shots/a.png"));
  EXPECT_FALSE(fs::exists(tmp.path / "save/shots/a.png.tmp"));
  // A name that climbs out of the save folder is refused with false, as is a frame number past the
  // end.
  EXPECT_FALSE(store.savePng(files, s, 0, "../escape.png"));
  EXPECT_FALSE(store.savePng(files, s, 1, "shots/b.png"));  // no such frame

  // The last two arguments set the origin, which is not taken from the picture.
  const engine::SpriteId back = store.loadPng(files, "shots/a.png", 2, 1);
  ASSERT_TRUE(store.exists(back));
  const engine::Image* px = store.frameImage(back, 0);
  ASSERT_EQ(px->width, 5);
  EXPECT_EQ(px->at(4, 2)[0], 200);
  EXPECT_EQ(px->at(4, 2)[3], 128);
  EXPECT_EQ(px->at(0, 0)[3], 0);
  EXPECT_FLOAT_EQ(store.info(back)->xorigin, 2);
  // The box is worked out again from the loaded pixels: column 4 holds the only ink, so left is 4.
  EXPECT_EQ(store.info(back)->bboxLeft, 4);
  EXPECT_EQ(store.loadPng(files, "missing.png"), engine::kNoSprite);
}

// Package pictures keep their pixels and textures only while they are used; pictures made at run
// time and pictures of the save area keep both. Given back, they come again from the file as
// they were.
TEST(SpriteStore, PackagePicturesGiveBackPixelsAndTexturesTheyDoNotUse) {
  TempFolder tmp;
  engine::Image pic = solid(6, 4, 10, 20, 30, 255);
  pic.at(5, 3)[0] = 99, pic.at(0, 0)[3] = 0;
  engine::Image strip(6, 2);  // two 3 x 2 frames
  for (int x = 0; x < 6; ++x) strip.at(x, 1)[0] = static_cast<std::uint8_t>(40 * x), strip.at(x, 1)[3] = 255;
  for (const char* rel : {"a.png", "saved.png"}) {
    auto png = engine::encodePng(pic);
    ASSERT_TRUE(png);
    std::ofstream(tmp.path / "pkg" / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  {
    auto png = engine::encodePng(strip);
    std::ofstream(tmp.path / "pkg/strip.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  engine::Files files(tmp.path / "pkg", tmp.path / "save");
  ASSERT_TRUE(engine::savePng(files, pic, "saved.png"));  // the save area's copy is read
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  auto cpu = [&] { return cpuBytes(store); };  // one picture at a time here
  std::uint64_t frame = 0;
  auto wait = [&](std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) store.endFrame(++frame);
  };

  struct Case {
    const char* what;
    std::function<engine::SpriteId()> make;
    bool givesBack;
    int w, h, frames;
  };
  const Case cases[] = {
      {"a package picture", [&] { return store.loadPng(files, "a.png"); }, true, 6, 4, 1},
      {"a package picture read when first needed", [&] { return store.loadPngDeferred(files, "a.png"); },
       true, 6, 4, 1},
      {"a package strip", [&] { return store.loadStrip(files, "strip.png", 2, 0, 0); }, true, 3, 2, 2},
      {"a picture of the save area", [&] { return store.loadPngDeferred(files, "saved.png"); }, false, 6, 4, 1},
      {"a picture made at run time", [&] { return store.fromImages({pic}, 0, 0); }, false, 6, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::SpriteId id = c.make();
    ASSERT_TRUE(store.exists(id));
    ASSERT_EQ(store.info(id)->width, c.w);
    ASSERT_EQ(store.info(id)->height, c.h);
    std::vector<engine::Image> want;
    for (int f = 0; f < c.frames; ++f) want.push_back(*store.frameImage(id, f));
    wait(2 * engine::SpriteStore::kPixelsIdleFrames);  // not asked for: the pixels go
    EXPECT_EQ(cpu() == 0, c.givesBack);
    const std::size_t texturesBefore = r->liveTextureCount();
    for (int f = 0; f < c.frames; ++f) EXPECT_NE(store.frameTexture(id, f), engine::kNoTexture);
    EXPECT_EQ(r->liveTextureCount(), texturesBefore + static_cast<std::size_t>(c.frames));
    EXPECT_EQ(cpu() == 0, c.givesBack) << "uploaded, the pixels are not kept";
    // Drawn now and then, a texture stays; left undrawn, it goes.
    for (int k = 0; k < 4; ++k) {
      wait(engine::SpriteStore::kTextureIdleFrames / 2);
      for (int f = 0; f < c.frames; ++f) store.frameTexture(id, f);
    }
    EXPECT_EQ(r->liveTextureCount(), texturesBefore + static_cast<std::size_t>(c.frames));
    wait(2 * engine::SpriteStore::kTextureIdleFrames);
    EXPECT_EQ(r->liveTextureCount(),
              texturesBefore + (c.givesBack ? 0 : static_cast<std::size_t>(c.frames)));
    // Asked for again: the same pixels, and the sprite's box and size as they were.
    for (int f = 0; f < c.frames; ++f) {
      const engine::Image* px = store.frameImage(id, f);
      ASSERT_TRUE(px);
      EXPECT_EQ(px->width, c.w);
      EXPECT_EQ(px->rgba, want[static_cast<std::size_t>(f)].rgba);
    }
    EXPECT_EQ(store.info(id)->width, c.w);
    store.remove(id);
    EXPECT_EQ(cpu(), 0u);
    EXPECT_EQ(r->liveTextureCount(), texturesBefore);
  }
  // A package file that went away leaves a picture of its size, transparent.
  const engine::SpriteId gone = store.loadPngDeferred(files, "a.png");
  fs::remove(tmp.path / "pkg/a.png");
  const engine::Image* px = store.frameImage(gone, 0);
  ASSERT_TRUE(px);
  EXPECT_EQ(px->width, 6);
  EXPECT_EQ(px->at(5, 3)[3], 0);
  EXPECT_EQ(store.loadPngDeferred(files, "missing.png"), engine::kNoSprite);
}

// A renderer that records the geometry it is asked to draw.
struct RecordingRenderer : engine::Renderer {
  // Textures, targets and sizes are passed on to a real null renderer, so the handles that
  // Graphics receives behave as usual while the draws are caught here.
  std::unique_ptr<engine::Renderer> inner = engine::makeNullRenderer(100, 100);
  // Holds the latest batch alone; each drawTriangles call replaces it, so a test must look before
  // it draws again.
  std::vector<engine::Vertex> last;
  engine::TextureHandle lastTex = 0;
  const char* backendName() const override { return "recording"; }
  engine::TextureHandle createTexture(const engine::Image& i) override { return inner->createTexture(i); }
  engine::TextureHandle createTarget(int w, int h) override { return inner->createTarget(w, h); }
  void destroyTexture(engine::TextureHandle t) override { inner->destroyTexture(t); }
  bool textureSize(engine::TextureHandle t, int* w, int* h) const override { return inner->textureSize(t, w, h); }
  std::size_t liveTextureCount() const override { return inner->liveTextureCount(); }
  void setTarget(engine::TextureHandle t) override { inner->setTarget(t); }
  engine::TextureHandle currentTarget() const override { return inner->currentTarget(); }
  void clear(engine::Colour c, float a) override { inner->clear(c, a); }
  void setBlendMode(engine::BlendMode) override {}
  void setClip(std::optional<engine::RectF>) override {}
  void drawTriangles(engine::TextureHandle tex, const engine::Vertex* v, int n) override {
    lastTex = tex;
    // The vertices are copied because the caller's array need not outlive the call.
    last.assign(v, v + n);
  }
  engine::Image readPixels(engine::TextureHandle t) override { return inner->readPixels(t); }
  void resizeSurface(int w, int h) override { inner->resizeSurface(w, h); }
  int surfaceWidth() const override { return inner->surfaceWidth(); }
  int surfaceHeight() const override { return inner->surfaceHeight(); }
  void present() override {}
};

// A renderer whose pictures under 8 x 8 share a page of storage.
struct PagedRenderer : RecordingRenderer {
  bool sharesStorage(engine::TextureHandle t) const override {
    int w = 0, h = 0;
    return textureSize(t, &w, &h) && w < 8 && h < 8;
  }
};

// After a room change, what the new room has not used in its first frames gives its texture
// and pixels back then, without waiting for the idle time: a picture with storage of its own
// at once, one on a shared page a while later; what it uses, and what was made at run time,
// stays.
TEST(SpriteStore, ARoomChangeGivesBackWhatTheNewRoomDoesNotUse) {
  TempFolder tmp;
  fs::create_directories(tmp.path / "pkg");
  for (const auto& [rel, img] : {std::pair{"a.png", solid(16, 12, 10, 20, 30, 255)},
                                 std::pair{"small.png", solid(6, 4, 10, 20, 30, 255)}}) {
    auto png = engine::encodePng(img);
    ASSERT_TRUE(png);
    std::ofstream(tmp.path / "pkg" / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  engine::Files files(tmp.path / "pkg", tmp.path / "save");
  PagedRenderer r;
  engine::SpriteStore store(r);
  const engine::SpriteId old = store.loadPng(files, "a.png");       // the last room's only
  const engine::SpriteId onPage = store.loadPng(files, "small.png"); // the same, on a page
  const engine::SpriteId shared = store.loadPng(files, "a.png");    // both rooms draw it
  const engine::SpriteId late = store.loadPng(files, "a.png");      // the new room draws it late
  const engine::SpriteId made = store.fromImages({solid(16, 12, 1, 2, 3, 255)}, 0, 0);
  std::uint64_t frame = 0;
  auto frames = [&](std::uint64_t n, std::initializer_list<engine::SpriteId> drawn) {
    for (std::uint64_t i = 0; i < n; ++i) {
      for (engine::SpriteId id : drawn) store.frameTexture(id, 0);
      store.endFrame(++frame);
    }
  };
  using S = engine::SpriteStore;
  frames(10, {old, onPage, shared, late, made});
  EXPECT_EQ(r.liveTextureCount(), 5u);
  store.screenChanged();
  frames(S::kOwnStorageChangeFrames - 1, {shared});
  EXPECT_EQ(r.liveTextureCount(), 5u) << "nothing goes before the new room has drawn";
  frames(1, {shared});
  EXPECT_EQ(r.liveTextureCount(), 3u) << "the last room's own pictures go; the shared, made and paged ones stay";
  frames(1, {shared, late});
  EXPECT_EQ(r.liveTextureCount(), 4u) << "drawn again, a picture comes back";
  frames(S::kScreenChangeFrames - S::kOwnStorageChangeFrames - 2, {shared, late});
  EXPECT_EQ(r.liveTextureCount(), 4u);
  frames(1, {shared});
  EXPECT_EQ(r.liveTextureCount(), 3u) << "the picture on a page goes a while later";
  frames(S::kTextureIdleFrames / 2, {shared});
  EXPECT_EQ(r.liveTextureCount(), 3u) << "later on only the idle time counts";
  EXPECT_NE(store.frameImage(old, 0), nullptr);
  EXPECT_EQ(store.frameImage(old, 0)->at(0, 0)[2], 30) << "read again from its file as it was";
}

TEST(Graphics, SpriteQuadFollowsOriginScaleAndRotation) {
  auto owned = std::make_unique<RecordingRenderer>();
  // Taken before the move below. Moving a unique_ptr does not move the object, so rec stays valid
  // for as long as g lives.
  RecordingRenderer& rec = *owned;
  engine::Graphics g(std::move(owned));
  const engine::SpriteId s =
      g.sprites().fromImages({solid(10, 4, 9, 9, 9, 255), solid(10, 4, 1, 1, 1, 255)}, 2, 1);

  struct Case {
    float frame, xs, ys, rot;
    // Without rotation this is the position minus scale times origin. With origin (2, 1) drawn at
    // (100, 50), that is 100 - 2 = 98 and 50 - 1 = 49.
    float tlx, tly;  // where the frame's top-left corner lands
    float u0;        // texture u of that corner
  };
  // Scale 2, 3 gives 100 - 2 * 2 = 96 and 50 - 3 * 1 = 47. A quarter turn takes the offset (-2,
  // -1) to (-1, 2), as y grows downwards, which gives (99, 52).
  const Case cases[] = {
      {0, 1, 1, 0, 98, 49, 0},
      {1, 2, 3, 0, 96, 47, 0},
      {0, -1, 1, 0, 102, 49, 0},  // mirrored: the top-left corner is on the right
      {0, 1, 1, 90, 99, 52, 0},   // counter-clockwise: the up-left corner turns to down-left
  };
  for (const Case& c : cases) {
    g.drawSprite(s, c.frame, 100, 50, c.xs, c.ys, c.rot, engine::makeColourRgb(255, 0, 0), 0.5f);
    // A quad arrives as two triangles, and its first vertex has to be the frame's top-left corner
    // for the checks below to mean anything.
    ASSERT_EQ(rec.last.size(), 6u);
    EXPECT_EQ(rec.lastTex, g.sprites().frameTexture(s, static_cast<int>(c.frame)));
    EXPECT_NEAR(rec.last[0].x, c.tlx, 1e-4) << c.rot << " " << c.xs;
    EXPECT_NEAR(rec.last[0].y, c.tly, 1e-4) << c.rot << " " << c.xs;
    EXPECT_FLOAT_EQ(rec.last[0].u, c.u0);
    // Colour bytes reach the vertices as 0 to 1, so 255 becomes 1.
    EXPECT_FLOAT_EQ(rec.last[0].r, 1);
    EXPECT_FLOAT_EQ(rec.last[0].g, 0);
    EXPECT_FLOAT_EQ(rec.last[0].a, 0.5f);
  }
  // Frame numbers wrap around the sprite's frames.
  g.drawSprite(s, 3.7f, 0, 0);
  // 3.7 drops to 3, and 3 modulo 2 frames is 1.
  EXPECT_EQ(rec.lastTex, g.sprites().frameTexture(s, 1));
  g.drawSprite(s, -1, 0, 0);
  // -1 has to wrap up to the last frame. The C++ remainder -1 % 2 is -1, so a bare % would not do.
  EXPECT_EQ(rec.lastTex, g.sprites().frameTexture(s, 1));

  // Emptied first, so that an empty list afterwards proves nothing was drawn for kNoSprite.
  rec.last.clear();
  g.drawSprite(engine::kNoSprite, 0, 0, 0);
  EXPECT_TRUE(rec.last.empty());

  g.drawRect(1, 2, 5, 6, engine::c_white, 0.25f);
  ASSERT_EQ(rec.last.size(), 6u);
  EXPECT_EQ(rec.lastTex, engine::kNoTexture);
  // Vertex 2 is the far corner. It lies at (5, 6), so the last two coordinates are a corner and
  // not a width and height, which would give (6, 8).
  EXPECT_FLOAT_EQ(rec.last[2].x, 5);
  EXPECT_FLOAT_EQ(rec.last[2].y, 6);
  EXPECT_FLOAT_EQ(rec.last[2].a, 0.25f);
  g.drawTriangle(0, 0, 4, 0, 0, 4, engine::c_black, 1);
  ASSERT_EQ(rec.last.size(), 3u);
  EXPECT_FLOAT_EQ(rec.last[1].x, 4);
  EXPECT_FLOAT_EQ(rec.last[1].r, 0);
}

}  // namespace

namespace {

TEST(SpriteBoundingBox, FromSpriteOrMaskWithOriginScaleAndAngle) {
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  // Ink that ends in column 7 reaches to the edge at x = 8, and row 4 to y = 5. The expected boxes
  // use these outer edges.
  engine::Image img(10, 6);  // ink in columns 2..7, rows 1..4
  for (int y = 1; y <= 4; ++y)
    for (int x = 2; x <= 7; ++x) img.at(x, y)[3] = 255;
  const engine::SpriteId s = store.fromImages({img}, 4, 3);
  const engine::SpriteId mask = store.fromImages({solid(4, 4, 0, 0, 0, 255)}, 0, 0);
  struct Case {
    engine::SpriteId mask;
    float xs, ys, angle;
    engine::BBox want;
  };
  // First case: left 100 + 2 - 4 = 98, right 100 + 8 - 4 = 104, top 50 + 1 - 3 = 48, bottom 50 + 5
  // - 3 = 52. Scale multiplies the offsets from the origin, so doubling x gives 100 - 4 = 96 and
  // 100 + 8 = 108. Mirroring swaps the sides, yet left must stay the smaller number.
  const Case cases[] = {
      {engine::kNoSprite, 1, 1, 0, {98, 48, 104, 52}},
      {engine::kNoSprite, 2, 1, 0, {96, 48, 108, 52}},
      {engine::kNoSprite, -1, 1, 0, {96, 48, 102, 52}},  // mirrored around the origin
      {engine::kNoSprite, 1, 1, 90, {98, 46, 102, 52}},  // a quarter turn: right side on top
      {mask, 1, 1, 0, {100, 50, 104, 54}},               // the mask's box and origin
      {mask, 0.5f, 2, 0, {100, 50, 102, 58}},
  };
  for (const Case& c : cases) {
    auto b = engine::instanceBoundingBox(store, s, c.mask, 100, 50, c.xs, c.ys, c.angle);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->left, c.want.left, 1e-3) << c.xs << " " << c.angle;
    EXPECT_NEAR(b->top, c.want.top, 1e-3) << c.xs << " " << c.angle;
    EXPECT_NEAR(b->right, c.want.right, 1e-3) << c.xs << " " << c.angle;
    EXPECT_NEAR(b->bottom, c.want.bottom, 1e-3) << c.xs << " " << c.angle;
  }
  // The new left edge is 0 - 4 = -4; the ink's would have been 2 - 4 = -2.
  store.setBbox(s, 0, 0, 9, 5);  // a set collision box replaces the ink's
  EXPECT_NEAR(engine::instanceBoundingBox(store, s, engine::kNoSprite, 0, 0)->left, -4, 1e-3);
  store.remove(s);
  // A removed sprite has no box, so the result is an empty optional that callers must test.
  EXPECT_FALSE(engine::instanceBoundingBox(store, s, engine::kNoSprite, 0, 0));
}

// A picture drawn at half its size or less is shown through a texture of half its size; drawn
// bigger once, through its own size from then on. Odd and small sizes keep their own size.
TEST(Graphics, PicturesDrawnSmallHaveTexturesOfHalfTheirSize) {
  engine::Graphics g(engine::makeNullRenderer(200, 200));
  engine::Renderer& r = g.renderer();
  auto size = [&](engine::SpriteId id) {
    int w = 0, h = 0;
    r.textureSize(g.sprites().frameTexture(id, 0, 0.25f), &w, &h);  // asks at a small scale
    return std::pair{w, h};
  };
  struct Case {
    const char* what;
    int w, h;
    std::vector<float> scales;  // drawn at these, in turn
    std::pair<int, int> texture;
  };
  const Case cases[] = {
      {"at half its size", 64, 48, {0.5f}, {32, 24}},
      {"smaller, mirrored", 64, 48, {-0.3f}, {32, 24}},
      {"at more than half", 64, 48, {0.51f}, {64, 48}},
      {"small, then bigger, then small again", 64, 48, {0.4f, 1.0f, 0.4f}, {64, 48}},
      {"of an odd width", 63, 48, {0.5f}, {63, 48}},
      {"too small to halve", 30, 30, {0.25f}, {30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::SpriteId id = g.sprites().fromImages({solid(c.w, c.h, 10, 20, 30, 255)}, 0, 0);
    g.setTarget(engine::kNoTexture);
    for (float s : c.scales) g.drawSprite(id, 0, 50, 50, s, std::abs(s));
    EXPECT_EQ(size(id), c.texture);
    g.sprites().remove(id);
  }
  // On a target drawn at twice its size by the view, half the picture's size is a quarter of
  // the scale it is drawn at.
  r.setSurfaceView(0, 0, 2, 2);
  const engine::SpriteId viewed = g.sprites().fromImages({solid(64, 48, 10, 20, 30, 255)}, 0, 0);
  g.setTarget(engine::kNoTexture);
  g.drawSprite(viewed, 0, 50, 50, 0.5f, 0.5f);
  EXPECT_EQ(size(viewed), (std::pair{64, 48})) << "0.5 on a surface the view scales by 2";
}

TEST(Graphics, NullBackendRunsEveryDrawWithoutPixels) {
  engine::Graphics g(engine::makeNullRenderer(64, 32));
  const engine::SpriteId s = g.sprites().fromImages({solid(4, 4, 255, 0, 0, 255)}, 0, 0);
  const engine::TextureHandle t = g.createSurface(8, 8);
  ASSERT_TRUE(g.setTarget(t));
  g.setEffect(engine::shd_Grayscale{});
  g.drawSprite(s, 0, 0, 0);
  // The sprite serves as its own mask, drawn with an effect and a target still set, so the draw
  // runs with all three in play.
  g.drawWithMask(s, 0, 0, 0, 1, 1, 0, s, 0, 0, 0, 1, 1, 0, engine::c_white, 1);
  g.resetEffect();
  EXPECT_TRUE(g.resetTarget());
  EXPECT_EQ(g.cachedTextureCount(), 0u);  // no converted copies when nothing is rasterised
  // Copies the whole 64 x 32 surface and puts the origin at its middle. The sprite gets the
  // requested size even though this backend draws no pixels.
  const engine::SpriteId snap = g.surfaceToSprite(g.renderer().surfaceTexture(), 0, 0, 64, 32, 32, 16);
  ASSERT_TRUE(g.sprites().exists(snap));
  EXPECT_EQ(g.sprites().info(snap)->width, 64);
}

}  // namespace

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A PNG of `img` in one of libpng's simplified formats.
std::vector<std::uint8_t> pngAs(const engine::Image& img, png_uint_32 format) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(img.width);
  png.height = static_cast<png_uint_32>(img.height);
  png.format = PNG_FORMAT_RGBA;
  // Converted to the format first by reading an RGBA encoding back in it.
  auto rgba = engine::encodePng(img);
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  png_image_begin_read_from_memory(&in, rgba->data(), rgba->size());
  in.format = format;
  std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(in));
  png_image_finish_read(&in, nullptr, px.data(), 0, nullptr);
  png.format = format;
  png_alloc_size_t bytes = 0;
  png_image_write_get_memory_size(png, bytes, 0, px.data(), 0, nullptr);
  std::vector<std::uint8_t> out(bytes);
  png_image_write_to_memory(&png, out.data(), &bytes, 0, px.data(), 0, nullptr);
  out.resize(bytes);
  return out;
}

}  // namespace

// Read a band of rows at a time, a file gives the very pixels it gives read whole; files that
// would need converting are left to the whole read, and a damaged one fails instead of giving
// rows it does not hold.
TEST(PngRowReader, GivesWhatTheWholeReadGivesOrRefuses) {
  TempFolder tmp;
  engine::Image img(37, 23);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      auto* p = img.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 11);
      p[2] = static_cast<std::uint8_t>(x ^ y), p[3] = static_cast<std::uint8_t>((x + y) * 5);
    }
  const struct {
    const char* what;
    png_uint_32 format;
    bool opens;
  } cases[] = {
      {"RGBA", PNG_FORMAT_RGBA, true},
      {"RGB", PNG_FORMAT_RGB, true},
      {"grey", PNG_FORMAT_GRAY, false},
      {"grey and alpha", PNG_FORMAT_GA, false},
      {"16-bit linear (with its gamma)", PNG_FORMAT_LINEAR_RGB_ALPHA, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = tmp.path / "pkg/pic.png";
    writeFile(path, pngAs(img, c.format));
    const std::optional<engine::Image> whole = engine::loadImageFile(path);
    ASSERT_TRUE(whole);
    engine::PngRowReader reader;
    ASSERT_EQ(reader.open(path), c.opens);
    if (!c.opens) continue;
    ASSERT_EQ(reader.width(), 37);
    ASSERT_EQ(reader.height(), 23);
    engine::Image banded(37, 23);
    ASSERT_TRUE(reader.read(10, banded.at(0, 0)));
    ASSERT_TRUE(reader.read(13, banded.at(0, 10)));
    EXPECT_EQ(banded.rgba, whole->rgba);
    EXPECT_FALSE(reader.read(1, banded.at(0, 0))) << "past the last row";
  }
  // Cut short: the header opens, the rows it lacks fail.
  std::vector<std::uint8_t> bytes = pngAs(img, PNG_FORMAT_RGBA);
  bytes.resize(bytes.size() / 2);
  writeFile(tmp.path / "pkg/short.png", bytes);
  engine::PngRowReader reader;
  ASSERT_TRUE(reader.open(tmp.path / "pkg/short.png"));
  engine::Image banded(37, 23);
  EXPECT_FALSE(reader.read(23, banded.at(0, 0)));
  EXPECT_FALSE(reader.open(tmp.path / "pkg/missing.png"));
}

// A big package picture never holds its pixels on the CPU side: loaded, it has its tight
// collision box and no pixels; drawn, its texture comes from the file (at half size when it is
// drawn small); asked for, its pixels are the file's.
TEST(SpriteStore, BigPackagePicturesGoFromFileToTextureWithoutPixels) {
  TempFolder tmp;
  const int side = 512;  // 1 MB of pixels
  engine::Image pic = solid(side, side, 0, 0, 0, 0);
  for (int y = 100; y < 400; ++y)
    for (int x = 30; x < 490; ++x) {
      auto* p = pic.at(x, y);
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7, p[3] = 255;
    }
  writeFile(tmp.path / "pkg/big.png", *engine::encodePng(pic));
  engine::Files files(tmp.path / "pkg", tmp.path / "save");
  auto r = engine::makeNullRenderer(10, 10);
  engine::SpriteStore store(*r);
  auto cpu = [&] { return cpuBytes(store); };
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "drawn small" : "drawn at its size");
    const engine::SpriteId id = store.loadPng(files, "big.png");
    ASSERT_TRUE(store.exists(id));
    const engine::SpriteInfo* info = store.info(id);
    EXPECT_EQ(info->width, side);
    EXPECT_EQ(info->bboxLeft, 30);
    EXPECT_EQ(info->bboxRight, 489);
    EXPECT_EQ(info->bboxTop, 100);
    EXPECT_EQ(info->bboxBottom, 399);
    EXPECT_EQ(cpu(), 0u) << "loaded";
    const engine::TextureHandle t = store.frameTexture(id, 0, small ? 0.5f : 1);
    int w = 0, h = 0;
    ASSERT_TRUE(r->textureSize(t, &w, &h));
    EXPECT_EQ(w, small ? side / 2 : side);
    EXPECT_EQ(cpu(), 0u) << "drawn";
    const engine::Image* px = store.frameImage(id, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->rgba, pic.rgba);
    store.remove(id);
  }
}
