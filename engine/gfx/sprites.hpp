#pragma once
// Sprites: images (one or more frames) with an origin and a collision box, referred to by
// generation-checked handles. A deleted sprite's id is stale forever: it never aliases a new one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/renderer.hpp"
#include "engine/gfx/types.hpp"

namespace engine {

class Files;
class PngRowReader;

struct SpriteId {
  std::uint32_t index = 0;  // 0 = none
  std::uint32_t generation = 0;
  bool valid() const { return index != 0; }
  friend bool operator==(const SpriteId&, const SpriteId&) = default;
};
constexpr SpriteId kNoSprite{};

struct SpriteInfo {
  int width = 0, height = 0;    // of one frame
  int frames = 1;
  float xorigin = 0, yorigin = 0;
  float speed = 1;              // frames advanced per game frame at image_speed 1
  // Collision box relative to the top-left of the frame (inclusive pixel bounds).
  int bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0;
};

// What a sprite's pictures are, for the memory report: pictures of the package and the screen,
// text pictures, the region images of skeletons.
enum class PictureKind : std::uint8_t { Picture, Text, Skeleton };
constexpr int kPictureKinds = 3;

// How many sprites there are of each kind and the bytes their CPU pictures hold.
struct SpriteUsage {
  std::size_t sprites[kPictureKinds] = {};
  std::size_t cpuBytes[kPictureKinds] = {};
};

// Pictures loaded from the package can be read again at any time, so the store keeps their
// pixels and textures only while they are used: a picture's CPU pixels go once its textures are
// made (unless its pixels were asked for within the last second) or when they have not been asked
// for for a second, and a texture goes when it has not been drawn for a few seconds. Either is
// made again from the file when it is next needed. Pictures made at run time (texts, snapshots,
// composed pictures) and pictures read from the save area keep both for as long as they live; a
// snapshot that took its render target over (adoptTarget) has only that texture.
class SpriteStore {
public:
  // Frames (at 60 a second) without use after which kept pixels and textures are given back.
  static constexpr std::uint64_t kPixelsIdleFrames = 60;
  static constexpr std::uint64_t kTextureIdleFrames = 240;
  // Frames after a room change (`screenChanged`) after which what the new room has not used is
  // given back, without waiting for the idle times above. Pictures with texture storage of their
  // own (not on a shared atlas page) go sooner, so that two screens' big pictures are not held
  // together for long (the cross-fade shows the old screen from its snapshot).
  static constexpr std::uint64_t kScreenChangeFrames = 30;
  static constexpr std::uint64_t kOwnStorageChangeFrames = 2;
  // Package pictures of at least this many bytes of pixels (512 x 512) are never whole on the
  // CPU side: loaded (loadPng), such a picture is read a band of rows at a time for its collision
  // box, and at its first drawing again, from its file to its texture (as is one whose pixels
  // were given back, or deferred).
  static constexpr long long kBandedBytes = 1024 * 1024;

  explicit SpriteStore(Renderer& renderer);
  ~SpriteStore();
  SpriteStore(const SpriteStore&) = delete;
  SpriteStore& operator=(const SpriteStore&) = delete;

  // Loads a PNG (one frame) through the file areas. No smoothing. Failure -> kNoSprite. A big
  // package picture keeps no pixels (see kBandedBytes).
  SpriteId loadPng(const Files& files, std::string_view rel, float xorigin = 0, float yorigin = 0);
  // A package PNG whose pixels are read when first needed (drawn or asked for): only its size is
  // read now, and its collision box is the whole frame. A file of the save area is read now,
  // like loadPng. Failure -> kNoSprite.
  SpriteId loadPngDeferred(const Files& files, std::string_view rel);
  // Loads a PNG holding a horizontal strip of `frames` equal frames (a package sprite).
  SpriteId loadStrip(const Files& files, std::string_view rel, int frames, float xorigin,
                     float yorigin, float speed = 1);
  // A sprite from CPU images (all frames the same size).
  SpriteId fromImages(std::vector<Image> frames, float xorigin, float yorigin, float speed = 1);
  // A sprite from a horizontal strip of `frames` equal frames.
  SpriteId fromStrip(const Image& strip, int frames, float xorigin, float yorigin, float speed = 1);
  // A sprite made from a part of a render target (copies the pixels).
  SpriteId fromTarget(TextureHandle target, int x, int y, int w, int h, float xorigin, float yorigin);
  // A sprite whose one frame is the render target itself, handed over as it is: nothing is read
  // back or copied, and the target goes with the sprite. Its pixels are read from the target
  // only when they are asked for (frameImage, savePng, effects); its collision box is the whole
  // frame. kNoSprite (the target stays the caller's) for the application surface or a texture
  // the renderer does not know.
  SpriteId adoptTarget(TextureHandle target, float xorigin, float yorigin);

  bool exists(SpriteId id) const;
  // Deleting a stale id does nothing.
  void remove(SpriteId id);
  std::size_t liveCount() const;
  void setKind(SpriteId id, PictureKind kind);
  SpriteUsage usage() const;

  const SpriteInfo* info(SpriteId id) const;  // nullptr when stale
  void setOrigin(SpriteId id, float x, float y);
  void setSpeed(SpriteId id, float speed);
  // Replaces the collision box (inclusive pixel bounds relative to the frame's top-left).
  void setBbox(SpriteId id, int left, int top, int right, int bottom);
  // Once a frame: the store's clock, and now and then the pixels and textures given back that
  // have not been used for a while (see above); true when anything was given back.
  bool endFrame(std::uint64_t frame);
  // The room changed: the textures and kept pixels of pictures that can be read again, and that
  // the new room has not used in its first frames, are given back then (see kScreenChangeFrames
  // and kOwnStorageChangeFrames).
  void screenChanged();
  // The CPU image of a frame (for effects, masks and saving; read again from its file when it was
  // given back), nullptr when stale. Valid until the store's next call that is not const.
  const Image* frameImage(SpriteId id, int frame) const;
  // The backend texture of a frame, created on first use. `scale`: the largest scale the frame
  // is drawn at now, in target pixels per picture pixel. A picture of even width and height
  // drawn at half its size or less gets a texture of half its size (each texel the mean of
  // four pixels, what filtering at that scale shows of them); drawn bigger once, it has its
  // full size from then on.
  TextureHandle frameTexture(SpriteId id, int frame, float scale = 1);
  // The CPU image behind a texture this store made (frameTexture), nullptr for any other.
  const Image* textureImage(TextureHandle t) const;
  // Saves a frame as PNG in the save area.
  [[nodiscard]] bool savePng(Files& files, SpriteId id, int frame, std::string_view rel) const;

  Renderer& renderer() { return renderer_; }

private:
  struct Entry;
  SpriteId add(std::vector<Image> frames, float xorigin, float yorigin, float speed);
  // One frame of w x h without pixels (read when needed), its collision box the whole frame.
  SpriteId addWithoutPixels(int w, int h, float xorigin, float yorigin);
  Entry* live(SpriteId id);
  const Entry* live(SpriteId id) const;
  // A package file that can be read again for a sprite (empty when there is none).
  static std::filesystem::path packageSource(const Files& files, std::string_view rel);
  // Reads the pixels of a sprite that gave them back (transparent ones when the file is gone).
  void readPixels(Entry& e) const;
  // The texture of a big one-frame package picture (at half size when `half`) read from its file
  // a band of rows at a time, without its pixels on the CPU side; kNoTexture for any other
  // picture, or when the file cannot be read that way.
  TextureHandle textureFromFile(const Entry& e, bool half);
  // A big package picture (kBandedBytes or more), open in `png`, read a band of rows at a time
  // for its collision box only, its pixels and texture left for its first drawing; kNoSprite
  // when the file is damaged.
  SpriteId loadBigPng(PngRowReader& png, std::filesystem::path source, float xorigin, float yorigin);
  static void dropPixels(Entry& e);

  Renderer& renderer_;
  std::vector<std::unique_ptr<Entry>> entries_;  // index 0 unused
  std::vector<std::uint32_t> freeList_;
  std::size_t liveCount_ = 0;
  struct FrameRef {
    SpriteId id;
    int frame;
  };
  std::unordered_map<TextureHandle, FrameRef> byTexture_;
  std::uint64_t now_ = 0;
  std::optional<std::uint64_t> screenChangedAt_;
  bool ownSwept_ = false;  // the pictures with storage of their own were looked at since
};

// The room-space bounding box of an instance drawn with a sprite (or, when `mask` exists, with
// that mask sprite's box and origin) at (x, y), scaled and rotated (degrees, counter-clockwise).
// The box of a rotated instance is the axis-aligned box around the rotated collision box.
struct BBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<BBox> instanceBoundingBox(const SpriteStore& sprites, SpriteId sprite, SpriteId mask,
                                        float x, float y, float xscale = 1, float yscale = 1,
                                        float angle = 0);
// The same from a sprite's info.
BBox boundingBoxOf(const SpriteInfo& info, float x, float y, float xscale = 1, float yscale = 1,
                   float angle = 0);

}  // namespace engine
