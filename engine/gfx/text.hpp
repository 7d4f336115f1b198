#pragma once
// TrueType text: fonts at a size, rendered white-on-transparent into RGBA images that drawing
// tints; and the native text renderer that turns a text into a picture. The fonts come from a
// font engine the app gives the engine (SDL2_ttf, engine/sdl); without one no font opens and
// texts draw nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gfx/types.hpp"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
enum class FontStyle { Regular, Bold };

// The Debian font with Latin, Cyrillic and Turkish letters.
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One TrueType face at one pixel size.
class Font {
public:
  virtual ~Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int size() const { return size_; }
  virtual int lineHeight() const = 0;
  // The text in white with its coverage as alpha; lines break at '\n' and, with wrapWidth > 0,
  // between words to fit that width; each line is aligned by `align`. An empty text gives a
  // transparent 1 x lineHeight image. nullopt when the text cannot be rendered.
  virtual std::optional<Image> render(std::string_view text, int wrapWidth = 0,
                                      HAlign align = HAlign::Left) const = 0;
  // Size of what render() would give.
  virtual bool measure(std::string_view text, int wrapWidth, int* w, int* h) const = 0;

protected:
  explicit Font(int size) : size_(size) {}

private:
  int size_;
};

// Opens font files.
class FontEngine {
public:
  virtual ~FontEngine() = default;
  // nullptr when the file cannot be opened as a font or the size is not positive.
  virtual std::unique_ptr<Font> open(const std::filesystem::path& path, int size,
                                     FontStyle style = FontStyle::Regular) = 0;
};

// Opens no font: without a text library every text draws nothing.
class NullFontEngine final : public FontEngine {
public:
  std::unique_ptr<Font> open(const std::filesystem::path&, int, FontStyle) override { return nullptr; }
};

// The platform text renderer: a text at a size, style and wrap width becomes a picture.
// Two forms: prepare, then width/height and fill a block of width * height * 4 bytes; or render.
class TextRenderer {
public:
  // Opens its fonts through `fonts`, which must outlive it.
  explicit TextRenderer(FontEngine& fonts, std::filesystem::path regularFont = kDefaultFontPath,
                        std::filesystem::path boldFont = {});
  ~TextRenderer();

  // wrapWidth <= 0: no wrapping (lines break only at '\n').
  bool prepare(std::string_view text, int size, FontStyle style, int wrapWidth);
  int width() const { return prepared_ ? prepared_->width : 0; }
  int height() const { return prepared_ ? prepared_->height : 0; }
  // Copies the prepared picture (RGBA rows) into block; false when nothing is prepared or the
  // block is too small.
  bool fill(std::uint8_t* block, std::size_t bytes) const;

  std::optional<Image> render(std::string_view text, int size, FontStyle style, int wrapWidth);

  // The system font a phone's text service is told to use (Android: "Roboto"). This renderer
  // keeps drawing with its own font files; the name is kept for the platform layer.
  void setPlatformFont(std::string name) { platformFont_ = std::move(name); }
  const std::string& platformFont() const { return platformFont_; }

  // Fonts opened so far (one per size and style asked for).
  std::size_t openFonts() const { return fonts_.size(); }

private:
  const Font* font(int size, FontStyle style);
  FontEngine& engine_;
  std::filesystem::path regular_, bold_;
  std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;
  std::optional<Image> prepared_;
  std::string platformFont_;
};

}  // namespace engine
