// Text pictures break lines only between words: a text with a word wider than its wrap width is
// rendered as many sizes smaller as that word needs, so it still keeps to the width with every
// word whole; texts whose words fit keep their size.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/text.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "support/harness.hpp"

TEST(TextSprites, LinesBreakOnlyBetweenWords) {
  struct Case {
    const char* text;
    int size, style, width;
    int lines;  // one line per word when the width holds one word only
    bool shrunk;
  };
  for (const Case& c : {Case{"D\u2019autres jeux", 52, 6, 250, 2, true},
                        Case{"Datenschutzerkl\u00e4rung", 16, 22, 150, 1, true},
                        Case{"Other games", 52, 6, 250, 2, false},
                        Case{"Privacy policy", 16, 22, 190, 1, false}}) {
    SCOPED_TRACE(c.text);
    testing_support::TestGame t;
    const engine::SpriteId id = _text_to_sprite(t.game(), c.text, c.size, c.style, c.width);
    const engine::SpriteInfo* info = t->sprites().info(id);
    ASSERT_TRUE(info);
    EXPECT_LE(info->width, c.width);
    // The height of the same number of lines at the asked size: a smaller size is no taller.
    engine::TextRenderer renderer(t->graphics().fonts(), engine::kDefaultFontPath, engine::kDefaultBoldFontPath);
    const engine::FontStyle style = c.style == 22 ? engine::FontStyle::Regular : engine::FontStyle::Bold;
    ASSERT_TRUE(renderer.prepare(c.lines == 1 ? "x" : "x\nx", c.size, style, 0));
    if (c.shrunk) {
      EXPECT_LT(info->height, renderer.height()) << "rendered smaller";
      EXPECT_GT(info->height, renderer.height() * 3 / 4) << "only as much smaller as the word needs";
    } else {
      EXPECT_EQ(info->height, renderer.height()) << "the asked size, " << c.lines << " lines";
    }
  }
}
