// The native text renderer and font text measurement, with the SDL_ttf fonts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/text.hpp"
#include "engine/sdl/sdl_text.hpp"

namespace {

using engine::FontStyle;
using engine::Image;

// The limits start inside out, so the first inked pixel sets all four. A picture without ink keeps
// right below left and pixels at 0.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
};
// Faint edge pixels, with alpha up to 128, are left out, so smoothing around the letters does not
// widen the box or raise the count.
Ink inkOf(const Image& img) {
  Ink k;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y)[3] > 128) {
        k.left = std::min(k.left, x), k.right = std::max(k.right, x);
        k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
        ++k.pixels;
      }
  return k;
}

class TextRendererTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running. The members below are built before
    // SetUp, so they must cope with a missing font file.
    if (!std::filesystem::exists(engine::kDefaultFontPath)) GTEST_SKIP() << "no DejaVu font";
  }
  // Must stay declared before tr, which is built from *fonts: members are created in this order
  // and destroyed in reverse.
  std::unique_ptr<engine::FontEngine> fonts = engine::makeSdlFontEngine();
  engine::TextRenderer tr{*fonts, engine::kDefaultFontPath, engine::kDefaultBoldFontPath};
};

TEST_F(TextRendererTest, SizeStyleAndWrapShapeThePicture) {
  auto small = tr.render("Settings", 16, FontStyle::Regular, 0);
  auto big = tr.render("Settings", 48, FontStyle::Regular, 0);
  auto bold = tr.render("Settings", 48, FontStyle::Bold, 0);
  ASSERT_TRUE(small && big && bold);
  // 48 is three times 16, but the check asks for just over double, which leaves room for rounding
  // of glyph sizes.
  EXPECT_GT(big->width, small->width * 2);
  EXPECT_GT(big->height, small->height * 2);
  EXPECT_GT(inkOf(*bold).pixels, inkOf(*big).pixels * 1.2);  // heavier strokes
  // White ink on a transparent ground.
  EXPECT_EQ(big->at(0, 0)[3], 0);
  // Counts visible pixels that are not pure white. Smoothed edges must show in alpha alone, or
  // text tinted later would get dark fringes.
  int notWhite = 0;
  for (std::size_t i = 0; i < big->rgba.size(); i += 4)
    if (big->rgba[i + 3] > 0 && (big->rgba[i] != 255 || big->rgba[i + 1] != 255 || big->rgba[i + 2] != 255))
      ++notWhite;
  EXPECT_EQ(notWhite, 0);

  const char* text = "Are you sure you want to quit?";
  auto line = tr.render(text, 30, FontStyle::Regular, 0);
  auto wrapped = tr.render(text, 30, FontStyle::Regular, 200);
  auto negative = tr.render(text, 30, FontStyle::Regular, -5);  // counts as no wrapping
  ASSERT_TRUE(line && wrapped && negative);
  EXPECT_LE(wrapped->width, 200);
  // Twice the height of one line means the text really broke and was not merely cut off at 200.
  EXPECT_GE(wrapped->height, line->height * 2);
  EXPECT_EQ(negative->width, line->width);
  EXPECT_EQ(negative->height, line->height);
}

TEST_F(TextRendererTest, LatinCyrillicAndTurkishLettersHaveInk) {
  // Each has glyphs of its own: a missing glyph would render as an empty box or nothing.
  const char* texts[] = {"Datenschutzerklärung", "Настройки", "Çıkmak istediğine emin misin?",
                         "¡Inténtalo de nuevo!", "D’autres jeux"};
  for (const char* t : texts) {
    auto img = tr.render(t, 24, FontStyle::Regular, 0);
    ASSERT_TRUE(img) << t;
    EXPECT_GT(inkOf(*img).pixels, 50) << t;
  }
  // Were there no glyph for this letter, it would draw the same placeholder as the private-use
  // character below and the bytes would match.
  auto ru = tr.render("Ш", 40, FontStyle::Regular, 0);
  auto box = tr.render("\xEE\x80\x80", 40, FontStyle::Regular, 0);  // a private-use code point
  ASSERT_TRUE(ru && box);
  EXPECT_NE(ru->rgba, box->rgba);
}

// The order is prepare, read the size, allocate width * height * 4 bytes, then fill.
TEST_F(TextRendererTest, PrepareThenFillABlock) {
  ASSERT_TRUE(tr.prepare("Try again!", 20, FontStyle::Regular, 0));
  const int w = tr.width(), h = tr.height();
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  // The value 7 is a marker that shows whether a refused fill wrote to the block.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * h * 4, 7);
  EXPECT_FALSE(tr.fill(block.data(), block.size() - 1));  // too small: untouched
  EXPECT_EQ(block[0], 7);
  // The refused call did not use up the prepared text, so a second try with the full size works.
  ASSERT_TRUE(tr.fill(block.data(), block.size()));
  auto direct = tr.render("Try again!", 20, FontStyle::Regular, 0);
  EXPECT_EQ(block, direct->rgba);

  // A bad font path does not show in the constructor but in prepare. After that the width is 0 and
  // fill refuses even a block that is big enough.
  engine::TextRenderer broken(*fonts, "/no/such/font.ttf");
  EXPECT_FALSE(broken.prepare("x", 20, FontStyle::Regular, 0));
  EXPECT_EQ(broken.width(), 0);
  EXPECT_FALSE(broken.fill(block.data(), block.size()));
}

TEST(Font, MeasureMatchesRender) {
  if (!std::filesystem::exists(engine::kDefaultFontPath)) GTEST_SKIP() << "no DejaVu font";
  auto fonts = engine::makeSdlFontEngine();
  auto f = fonts->open(engine::kDefaultFontPath, 32);
  ASSERT_NE(f, nullptr);
  // Covers one line, a line break and no text at all; measuring and rendering must both succeed
  // for the empty string too.
  for (const char* t : {"Hi", "two\nlines", ""}) {
    int w = 0, h = 0;
    ASSERT_TRUE(f->measure(t, 0, &w, &h)) << t;
    auto img = f->render(t);
    ASSERT_TRUE(img) << t;
    EXPECT_EQ(w, img->width) << t;
    EXPECT_EQ(h, img->height) << t;
  }
  EXPECT_EQ(fonts->open("/no/such/font.ttf", 32), nullptr);
  // A size of 0 gives null just like a missing file.
  EXPECT_EQ(fonts->open(engine::kDefaultFontPath, 0), nullptr);
}

}  // namespace
