#pragma once
// Drawing effects, named as the game names its shaders. None needs a shader program: each one
// works by changing the geometry or the texture a draw uses, so they run on the software
// renderer as well. Set one with Graphics::setEffect; it applies to every draw until reset.
#include <variant>
#include <vector>

#include "engine/gfx/sprites.hpp"
#include "engine/gfx/types.hpp"

namespace engine {

// Lets drawing through only inside the rectangle v_rect (left, top, right, bottom in target
// pixels), fading out over a soft edge of f_border pixels inside it.
struct shd_rectCutOutSmooth {
  float v_rect[4] = {0, 0, 0, 0};
  float f_border = 0;
};

// Multiplies a sprite's opacity by the opacity of a mask sprite placed by its own position,
// scale and angle; nothing is drawn outside the mask. Inputs as the drawing code passes them:
struct shd_draw_with_mask {
  SpriteId mask;                 // sampler "mask": the mask sprite ...
  int maskImage = 0;             // ... and its image
  float uvs_mask[4] = {0, 0, 1, 1};                 // the image's rectangle in its texture
  float data_mask[4] = {0, 0, 0, 0};                // mask x, mask y, mask width, mask height
  float uvs_mask_scale_and_offset[4] = {1, 1, 0, 0};  // x scale, y scale, xorigin/w, yorigin/h
  float rotaion_mask[2] = {1, 0};                   // cos and sin of the mask angle

  // The inputs for a mask sprite drawn at (x, y) with the given scales and angle (degrees).
  static shd_draw_with_mask place(const SpriteStore& sprites, SpriteId mask, int image, float x,
                                  float y, float xscale, float yscale, float angle);
};

// Draws in grey (luma of each pixel).
struct shd_Grayscale {};
// Draws desaturated to the lightness of each pixel ((max + min) / 2).
struct shd_desaturateL {};

using Effect = std::variant<std::monostate, shd_rectCutOutSmooth, shd_draw_with_mask, shd_Grayscale,
                            shd_desaturateL>;

// --- the CPU work behind the effects (pure functions, also used by tests) ---------------------

// Pictures drawn at this scale or less (target pixels per picture pixel) are shown through
// textures of half their size.
constexpr float kHalfSizeScale = 0.5f;
// Pictures too small to be worth it, and of odd sizes (half of which has no exact texel grid),
// keep their own size.
bool halvable(int w, int h);
// Each pixel the mean of a 2 x 2 block, channel by channel: what linear filtering at half the
// size samples between four texels.
Image halfSizeImage(const Image& img);
// One row of it from two rows of RGBA pixels (2 * outWidth pixels each).
void halfSizeRow(const std::uint8_t* a, const std::uint8_t* b, int outWidth, std::uint8_t* out);

// A grey copy of an image; alpha is kept.
Image grayscaleImage(const Image& src);
Image desaturateLImage(const Image& src);
// Colour of a vertex under the grey effects.
void grayscaleVertex(Vertex& v);
void desaturateLVertex(Vertex& v);

// The triangles of `in` cut to the effect's rectangle, with vertex alpha fading over its border.
// Appends to `out` (3 vertices per triangle).
void rectCutOutSmooth(const shd_rectCutOutSmooth& fx, const Vertex* in, int count,
                      std::vector<Vertex>& out);

// Opacity (0..1) of the mask at a target position.
float maskAlphaAt(const shd_draw_with_mask& fx, const Image& maskImage, float px, float py);

// Where a sprite frame is drawn: origin, position, scales and angle (degrees).
struct SpritePlacement {
  float xorigin = 0, yorigin = 0;
  float x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
};
// The sprite frame with each pixel's opacity multiplied by the mask's at the pixel's drawn
// position (the pixel centre).
Image maskedImage(const Image& frame, const SpritePlacement& at, const shd_draw_with_mask& fx,
                  const Image& maskImage);

}  // namespace engine
