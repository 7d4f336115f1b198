// Drawing skeletons: the triangles handed to the renderer (positions, texture, vertex colours,
// slot order), mirroring, alpha, sprite frames on slots, drawing at a frame, and bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/files.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "skeleton_fixture.hpp"

using namespace engine;

namespace {

Image solid(int w, int h, int r, int g, int b) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.at(x, y);
      p[0] = static_cast<std::uint8_t>(r), p[1] = static_cast<std::uint8_t>(g);
      p[2] = static_cast<std::uint8_t>(b), p[3] = 255;
    }
  return img;
}

// Records every triangle list it is asked to draw; textures live in a null backend.
struct RecordingRenderer : Renderer {
  struct Call {
    TextureHandle tex;
    std::vector<Vertex> v;
  };
  std::unique_ptr<Renderer> inner = makeNullRenderer(100, 100);
  std::vector<Call> calls;

  const char* backendName() const override { return "recording"; }
  TextureHandle createTexture(const Image& i) override { return inner->createTexture(i); }
  TextureHandle createTarget(int w, int h) override { return inner->createTarget(w, h); }
  void destroyTexture(TextureHandle t) override { inner->destroyTexture(t); }
  bool textureSize(TextureHandle t, int* w, int* h) const override { return inner->textureSize(t, w, h); }
  std::size_t liveTextureCount() const override { return inner->liveTextureCount(); }
  void setTarget(TextureHandle t) override { inner->setTarget(t); }
  TextureHandle currentTarget() const override { return inner->currentTarget(); }
  void clear(Colour c, float a) override { inner->clear(c, a); }
  void setBlendMode(BlendMode) override {}
  void setClip(std::optional<RectF>) override {}
  void drawTriangles(TextureHandle tex, const Vertex* v, int n) override {
    calls.push_back({tex, std::vector<Vertex>(v, v + n)});
  }
  Image readPixels(TextureHandle t) override { return inner->readPixels(t); }
  void resizeSurface(int w, int h) override { inner->resizeSurface(w, h); }
  int surfaceWidth() const override { return inner->surfaceWidth(); }
  int surfaceHeight() const override { return inner->surfaceHeight(); }
  void present() override {}

  // All quads drawn, in order, whatever the batching.
  std::vector<std::pair<TextureHandle, const Vertex*>> quads() const {
    std::vector<std::pair<TextureHandle, const Vertex*>> out;
    for (const Call& c : calls)
      for (std::size_t i = 0; i + 6 <= c.v.size(); i += 6) out.emplace_back(c.tex, &c.v[i]);
    return out;
  }
};

// Box of the six vertices of a quad.
RectF boxOf(const Vertex* v) {
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (int i = 1; i < 6; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void expectBox(const RectF& b, float x, float y, float w, float h) {
  EXPECT_NEAR(b.x, x, 1e-3);
  EXPECT_NEAR(b.y, y, 1e-3);
  EXPECT_NEAR(b.w, w, 1e-3);
  EXPECT_NEAR(b.h, h, 1e-3);
}

// The fixture skeleton and its pictures in a package folder: body red 8 x 8, sleeve white
// 12 x 4 (blue in the "blue" skin), glove yellow 2 x 2, mitten magenta 4 x 4; no gauntlet.
void writePackage(const skeleton_fixture::TempDir& dir) {
  dir.write("package/sprites/doll/doll.json", skeleton_fixture::kJson);
  auto png = [&](const std::string& name, const Image& img) {
    auto bytes = encodePng(img);
    ASSERT_TRUE(bytes);
    dir.write("package/sprites/doll/images/" + name + ".png",
              std::string(bytes->begin(), bytes->end()));
  };
  png("body", solid(8, 8, 255, 0, 0));
  png("sleeve_plain", solid(12, 4, 255, 255, 255));
  png("sleeve_blue", solid(12, 4, 0, 0, 255));
  png("glove", solid(2, 2, 255, 255, 0));
  png("mitten", solid(4, 4, 255, 0, 255));
}

class SkeletonDraw : public ::testing::Test {
protected:
  SkeletonDraw()
      : files(dir.path() / "package", dir.path() / "save"),
        graphics(std::make_unique<RecordingRenderer>()),
        rec(static_cast<RecordingRenderer&>(graphics.renderer())) {}

  void SetUp() override {
    writePackage(dir);
    std::string error;
    data = SkeletonData::load(files, graphics.sprites(), "sprites/doll/doll.json", &error);
    ASSERT_TRUE(data) << error;
    inst = std::make_unique<SkeletonInstance>(data);
  }
  TextureHandle texOf(std::string_view slot) {
    return graphics.sprites().frameTexture(inst->attachment(slot)->sprite, 0);
  }

  skeleton_fixture::TempDir dir;
  Files files;
  Graphics graphics;
  RecordingRenderer& rec;
  std::shared_ptr<const SkeletonData> data;
  std::unique_ptr<SkeletonInstance> inst;
};

}  // namespace

TEST_F(SkeletonDraw, QuadsInSlotOrderWithVertexColours) {
  EXPECT_EQ(data->images().size(), 5u);  // gauntlet.png is missing
  inst->draw(graphics, {.x = 50, .y = 50});
  auto quads = rec.quads();
  ASSERT_EQ(quads.size(), 3u);

  // body: 8 x 8 on the root, centred on the draw position.
  EXPECT_EQ(quads[0].first, texOf("body"));
  expectBox(boxOf(quads[0].second), 46, 46, 8, 8);
  EXPECT_FLOAT_EQ(quads[0].second[0].r, 1);
  EXPECT_FLOAT_EQ(quads[0].second[0].a, 1);

  // sleeve: 12 x 4 at 10 along the arm, which points up (y up in the file = up on screen) and
  // is scaled 1.5: a 6 x 18 box centred 15 above and 10 right of the origin; tinted green.
  EXPECT_EQ(quads[1].first, texOf("sleeve"));
  expectBox(boxOf(quads[1].second), 57, 26, 6, 18);
  const Vertex& sv = quads[1].second[0];
  EXPECT_FLOAT_EQ(sv.r, 0);
  EXPECT_FLOAT_EQ(sv.g, 1);
  EXPECT_FLOAT_EQ(sv.b, 0);
  // The picture's top-left corner (u, v = 0, 0) follows the arm's turn: the picture's top
  // edge faces left on screen, so that corner is the bottom-left of the box.
  EXPECT_FLOAT_EQ(sv.u, 0);
  EXPECT_FLOAT_EQ(sv.v, 0);
  EXPECT_NEAR(sv.x, 57, 1e-3);
  EXPECT_NEAR(sv.y, 44, 1e-3);

  // glove: 2 x 2 on the hand at (10, 30), scaled 3 x 1.5.
  EXPECT_EQ(quads[2].first, texOf("glove"));
  expectBox(boxOf(quads[2].second), 57, 18.5f, 6, 3);

  // Draw scale mirrors and stretches about the draw position; alpha and colour multiply in.
  rec.calls.clear();
  inst->setSlotColour("body", makeColourRgb(255, 0, 0), 0.5f);
  inst->draw(graphics, {.x = 50, .y = 50, .xscale = -1, .yscale = 2, .alpha = 0.5f,
                        .colour = makeColourRgb(255, 255, 0)});
  quads = rec.quads();
  ASSERT_EQ(quads.size(), 3u);
  expectBox(boxOf(quads[0].second), 46, 42, 8, 16);
  expectBox(boxOf(quads[1].second), 37, 2, 6, 36);
  EXPECT_FLOAT_EQ(quads[0].second[0].a, 0.25f);
  EXPECT_FLOAT_EQ(quads[0].second[0].g, 0);
  EXPECT_FLOAT_EQ(quads[1].second[0].a, 0.5f);
  EXPECT_FLOAT_EQ(quads[1].second[0].g, 1);
  EXPECT_FLOAT_EQ(quads[1].second[0].b, 0);  // the draw colour has no blue

  // Invisible slots are skipped; a missing image draws nothing.
  rec.calls.clear();
  inst->setSlotColour("body", c_white, 0);
  inst->setSkin("blue");
  EXPECT_TRUE(inst->setAttachment("glove", "gauntlet"));
  inst->draw(graphics, {.x = 50, .y = 50});
  quads = rec.quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].first, texOf("sleeve"));
}

TEST_F(SkeletonDraw, SpriteFramesOnSlots) {
  SpriteStore& store = graphics.sprites();
  // A 10 x 4 picture with its origin at (2, 1), two frames.
  const SpriteId pic = store.fromImages({solid(10, 4, 9, 9, 9), solid(10, 4, 1, 1, 1)}, 2, 1);

  // Named attachment on the root's slot: the origin sits on the bone, the picture upright.
  inst->createAttachment("item_11", store, {.sprite = pic, .frame = 1});
  ASSERT_TRUE(inst->setAttachment("body", "item_11"));
  EXPECT_EQ(inst->attachmentName("body"), "item_11");
  // Offset (in bone space, y up), scale and a quarter turn counter-clockwise.
  ASSERT_TRUE(inst->setSlotSprite("glove", store,
                                  {.sprite = pic, .x = 0, .y = 0, .xscale = 0.5f, .yscale = 1,
                                   .rotation = 0}));
  inst->clearAttachment("sleeve");
  inst->draw(graphics, {.x = 50, .y = 50});
  auto quads = rec.quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].first, store.frameTexture(pic, 1));
  expectBox(boxOf(quads[0].second), 48, 49, 10, 4);
  // The hand at (60, 20) on screen is turned half round and scaled 3 x 1.5: the 5 x 4
  // picture becomes 15 x 6, upside down, its origin still on the hand.
  EXPECT_EQ(quads[1].first, store.frameTexture(pic, 0));
  expectBox(boxOf(quads[1].second), 60 - 12, 20 - 4.5f, 15, 6);

  // Offset in bone space (y up: 5 up on screen) and a quarter turn counter-clockwise, the
  // same way drawSprite turns: the picture's top-left corner ends up at its bottom-left.
  ASSERT_TRUE(inst->setSlotSprite("body", store, {.sprite = pic, .x = 3, .y = 5, .rotation = 90}));
  rec.calls.clear();
  inst->draw(graphics, {.x = 50, .y = 50});
  ASSERT_EQ(rec.quads().size(), 2u);
  expectBox(boxOf(rec.quads()[0].second), 52, 37, 4, 10);
  EXPECT_NEAR(rec.quads()[0].second[0].x, 52, 1e-3);
  EXPECT_NEAR(rec.quads()[0].second[0].y, 47, 1e-3);

  // A sprite that no longer exists makes an attachment that draws nothing, without error.
  const SpriteId gone = store.fromImages({solid(3, 3, 0, 0, 0)}, 0, 0);
  store.remove(gone);
  inst->createAttachment("item_21", store, {.sprite = gone});
  ASSERT_TRUE(inst->setAttachment("body", "item_21"));
  rec.calls.clear();
  inst->draw(graphics, {.x = 50, .y = 50});
  EXPECT_EQ(rec.quads().size(), 1u);

  // Making the attachment again under its name changes what the slots showing it draw.
  inst->createAttachment("item_21", store, {.sprite = pic, .xscale = 2});
  rec.calls.clear();
  inst->draw(graphics, {.x = 50, .y = 50});
  ASSERT_EQ(rec.quads().size(), 2u);
  expectBox(boxOf(rec.quads()[0].second), 46, 49, 20, 4);
}

TEST_F(SkeletonDraw, DrawAtFrameAndBounds) {
  // Bounds: union of the three pictures, relative to the draw position, y down.
  RectF b = inst->bounds();
  expectBox(b, -4, -31.5f, 17, 35.5f);
  EXPECT_NEAR(inst->height(), 35.5f, 1e-3);
  EXPECT_NEAR(inst->height(2), 71, 1e-3);
  expectBox(inst->bounds(-1, 1), -13, -31.5f, 17, 35.5f);

  // Drawing at frame 60 of "wave" (1 s): the arm has turned 90 more and points left.
  inst->play("wave");
  inst->draw(graphics, {.x = 50, .y = 50, .frame = 60.0f});
  auto quads = rec.quads();
  ASSERT_EQ(quads.size(), 3u);
  // The root has moved by (10, -5) (y up) = (10, +5) on screen.
  expectBox(boxOf(quads[0].second), 56, 51, 8, 8);
  // Sleeve centre 15 left of the arm's base at (20, -5) in the file: (5, -5) -> (55, 55).
  expectBox(boxOf(quads[1].second), 55 - 9, 55 - 3, 18, 6);
  EXPECT_NEAR(inst->time(), 1.0f, 1e-4);
  EXPECT_FALSE(inst->held());
}

// The same skeleton rasterised on the software canvas.
TEST(SkeletonCanvas, PixelsOfADrawnSkeleton) {
  skeleton_fixture::TempDir dir;
  writePackage(dir);
  Files files(dir.path() / "package", dir.path() / "save");
  auto renderer = makeSdlRenderer(SdlCanvasConfig{100, 100, 100, 100});
  ASSERT_NE(renderer, nullptr);
  Graphics g(std::move(renderer));
  auto data = SkeletonData::load(files, g.sprites(), "sprites/doll/doll.json");
  ASSERT_TRUE(data);
  SkeletonInstance inst(data);

  struct Px {
    int r, g, b;
  };
  auto at = [](const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return Px{p[0], p[1], p[2]};
  };
  auto expectPx = [&](const Image& img, int x, int y, Px want) {
    Px got = at(img, x, y);
    EXPECT_LE(std::abs(got.r - want.r), 3) << x << "," << y;
    EXPECT_LE(std::abs(got.g - want.g), 3) << x << "," << y;
    EXPECT_LE(std::abs(got.b - want.b), 3) << x << "," << y;
  };
  const Px back{0, 0, 64}, red{255, 0, 0}, green{0, 255, 0}, yellow{255, 255, 0};

  g.setTarget(kNoTexture);
  g.clear(makeColourRgb(0, 0, 64), 1);
  inst.draw(g, {.x = 50, .y = 50});
  Image f = g.renderer().readPixels(kNoTexture);
  expectPx(f, 50, 50, red);     // body around the origin
  expectPx(f, 47, 53, red);
  expectPx(f, 60, 30, green);   // the white sleeve tinted green, standing up the arm
  expectPx(f, 60, 42, green);
  expectPx(f, 55, 35, back);    // beside it
  expectPx(f, 60, 20, yellow);  // glove on the hand
  expectPx(f, 40, 35, back);

  // Mirrored, at half alpha: the sleeve comes to the left, blended over the background.
  g.clear(makeColourRgb(0, 0, 64), 1);
  inst.draw(g, {.x = 50, .y = 50, .xscale = -1, .alpha = 0.5f});
  f = g.renderer().readPixels(kNoTexture);
  expectPx(f, 40, 35, {0, 128, 32});
  expectPx(f, 60, 35, back);
  expectPx(f, 50, 50, {128, 0, 32});

  // The "blue" skin's sleeve, untinted.
  g.clear(makeColourRgb(0, 0, 64), 1);
  inst.setSkin("blue");
  inst.setSlotColour("sleeve", c_white);
  inst.draw(g, {.x = 50, .y = 50});
  f = g.renderer().readPixels(kNoTexture);
  expectPx(f, 60, 35, {0, 0, 255});
}
