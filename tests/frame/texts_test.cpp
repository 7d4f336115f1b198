// Interface texts by language and text sprites: size, ink-centred origin, on the software canvas.
#include <climits>

#include "engine/gfx/text.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "frame/texts/getSubsText.hpp"
#include "frame_fixture.hpp"

using namespace frame_test;

// One game serves all the rows and only current_mod changes between them, so the language has to
// be looked up on each call. Row 63 is asked for in several languages, which a text remembered by
// row number alone would fail.
TEST(InterfaceTexts, EachLanguageCodeReadsItsColumn) {
  struct Case {
    const char* lang;
    int row;
    const char* text;
  };
  const Case cases[] = {
      {"en", 63, "Are you sure you want to quit?"},
      {"XX", 63, "Are you sure you want to quit?"},
      {"it", 63, "Are you sure you want to quit?"},  // no column of its own: English
      {"", 62, "Oops. No internet connection!"},
      {"ru", 63, "Вы уверены, что хотите выйти?"},
      {"tr", 63, "Çıkmak istediğine emin misin?"},
      {"fr", 63, "Êtes-vous sûr de vouloir quitter?"},
      {"pt", 63, "Você tem certeza de que quer sair?"},
      {"es", 63, "¿Seguro que quieres salir?"},
      {"de", 63, "Bist du sicher, dass du aufhören willst?"},
      {"ru", 61, "Попробуй ещё"},
      {"tr", 62, "Ups. İnternet bağlantısı yok!"},
      {"es", 61, "¡Inténtalo de nuevo!"},
      {"de", 56, "Folge uns in den sozialen Medien!"},
      {"pt", 55, "Configurações"},
      {"en", 6, "Privacy policy"},
      {"fr", 54, "D’autres jeux"},             // typographic apostrophe
      {"fr", 7, "Conditions d'utilisation"},  // plain apostrophe
      {"tr", 7, "Kullanım Şartları"},
      {"ru", 6, "Конфиденциальность"},
  };
  testing_support::TestGame t;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " row " + std::to_string(c.row));
    t.g().current_mod = c.lang;
    EXPECT_EQ(getSubsText(t.game(), c.row), c.text);
  }
}

// Row 8 is a gap inside the table, since rows 7 and 54 do hold text, so a check of the first and
// last row alone would not do. Row 64 comes right after the highest row read above, and INT_MAX
// would overflow if something were added to it before the lookup.
TEST(InterfaceTexts, RowTheTableDoesNotHoldGivesEmptyTextAndOneLogLine) {
  testing_support::TestGame t;
  for (int row : {0, 8, 64, 65, -1, INT_MAX}) {
    // Counted anew for each row, so a bad row has to add its own line even when others were logged
    // before it, and may not add two.
    const std::size_t before = t->console().lines().size();
    EXPECT_EQ(getSubsText(t.game(), row), "");
    EXPECT_EQ(t->console().lines().size(), before + 1);
  }
}

namespace {

// Bounds of the ink in pixels, both ends included: ink in columns 3 to 7 gives left 3, right 7 and
// centre 5. The start values are inside out, so the first pixel found sets all four sides.
struct InkBox {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  // Columns count from 0, so one ink pixel is enough to lift right above its start value of -1.
  bool empty() const { return right < 0; }
};

// Pixels brighter than threshold (white text on black).
InkBox inkOf(const engine::Image& img, int threshold) {
  InkBox b;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = img.at(x, y);
      // The brightest channel decides and the comparison is strict: at threshold 40 a pixel of
      // (41, 0, 0) is ink and one of (40, 40, 40) is not.
      if (std::max({p[0], p[1], p[2]}) > threshold) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    }
  return b;
}

// Counts a pixel with any alpha at all, down to the faintest smoothed edge. With no threshold to
// tune, the result can be compared exactly with the sprite's origin.
InkBox alphaInk(const engine::Image& img) {
  InkBox b;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y)[3] != 0) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// The drawing test reads its pixels back from the renderer that is chosen here.
testing_support::HarnessOptions canvasOptions() {
  testing_support::HarnessOptions o;
  o.makeRenderer = testing_support::makeGameCanvas;
  return o;
}

}  // namespace

TEST(TextSprites, SizeIsTheRenderersAndTheOriginSitsOnTheInkOnTheSoftwareCanvas) {
  struct Case {
    const char* name;
    const char* text;
    int size, style, width;
  };
  // A width of 0 means no wrapping. The spaces before the last text push its ink away from the
  // middle of the box, which tells an origin on the ink from one on the box.
  for (const Case& c : {Case{"cyrillic", "Упс. Вы не подключены к интернету!", 30, 6, 400},
                        Case{"turkish", "Çıkmak istediğine emin misin?", 28, 4, 425},
                        Case{"turkish, one line", "Diğer oyunlar", 40, 22, 0},
                        Case{"ink right of the box centre", "      İ", 48, 4, 0}}) {
    SCOPED_TRACE(c.name);
    testing_support::TestGame t(canvasOptions());
    // The point drawn at below, (287, 512), is the middle of this 575 by 1024 room to within half
    // a pixel, far from the edges that could cut off the ink.
    t->addRoom({"rm_text_test", 575, 1024, nullptr});
    t.startAt("rm_text_test");
    const engine::SpriteId id = _text_to_sprite(t.game(), c.text, c.size, c.style, c.width);
    ASSERT_TRUE(t->sprites().exists(id));
    const engine::SpriteInfo* info = t->sprites().info(id);
    // The size the renderer reports for the same text.
    engine::TextRenderer renderer(t->graphics().fonts(), engine::kDefaultFontPath,
                                  engine::kDefaultBoldFontPath);
    // A second renderer measures the text independently of the sprite. Style 22 is the regular
    // face and the other styles in the table are bold; with the wrong face the sizes would not be
    // comparable.
    ASSERT_TRUE(renderer.prepare(c.text, c.size,
                                 c.style == 22 ? engine::FontStyle::Regular : engine::FontStyle::Bold,
                                 c.width));
    EXPECT_EQ(info->width, renderer.width());
    EXPECT_EQ(info->height, renderer.height());
    if (c.width > 0) {
      EXPECT_LE(info->width, c.width);
    }
    // The origin is the centre of the visible ink, not of the box.
    const InkBox ink = alphaInk(*t->sprites().frameImage(id, 0));
    ASSERT_FALSE(ink.empty());
    // Both bounds are included and the division is by a float, so half pixels are kept: ink from
    // 10 to 15 puts the origin at 12.5.
    EXPECT_FLOAT_EQ(info->xorigin, (ink.left + ink.right) / 2.0f);
    EXPECT_FLOAT_EQ(info->yorigin, (ink.top + ink.bottom) / 2.0f);
    // The case is picked by the word "right" in its name, so renaming it would silently drop this
    // check.
    if (std::string(c.name).find("right") != std::string::npos) {
      EXPECT_GT(info->xorigin, info->width / 2.0f + 20);
    }
    // Drawn at a point on the canvas, the ink is centred on that point.
    auto& g = t->graphics();
    g.setTarget(engine::kNoTexture);
    // The black ground is what lets inkOf find the white text by brightness alone.
    g.clear(engine::c_black, 1);
    g.drawSprite(id, 0, 287, 512);
    const InkBox onCanvas = inkOf(t->renderer().readPixels(engine::kNoTexture), 40);
    ASSERT_FALSE(onCanvas.empty());
    // Faint edge pixels that alphaInk counts may stay below the brightness threshold here, and an
    // origin on a half pixel may be rounded, so the centre may be off a little: 288 passes, 289
    // does not.
    EXPECT_NEAR((onCanvas.left + onCanvas.right) / 2.0f, 287, 1.5);
    EXPECT_NEAR((onCanvas.top + onCanvas.bottom) / 2.0f, 512, 1.5);
  }
}

TEST(TextSprites, WrapWidthArgumentsAndTheOneArgumentCall) {
  testing_support::TestGame t;
  const std::string text = "Are you sure you want to quit? Bist du sicher, dass du aufhören willst?";
  const std::size_t before = t->sprites().liveCount();
  EXPECT_EQ(_text_to_sprite(t.game(), text), engine::kNoSprite);  // no size: nothing rendered
  // An unchanged count shows that no sprite was made and then lost behind the kNoSprite result.
  EXPECT_EQ(t->sprites().liveCount(), before);
  const auto* unwrapped = t->sprites().info(_text_to_sprite(t.game(), text, 28, 4, 0));
  const auto* negative = t->sprites().info(_text_to_sprite(t.game(), text, 28, 4, -30));
  const auto* wrapped = t->sprites().info(_text_to_sprite(t.game(), text, 28, 4, 300));
  ASSERT_TRUE(unwrapped && negative && wrapped);
  EXPECT_EQ(negative->width, unwrapped->width);  // a negative width does not wrap
  EXPECT_EQ(negative->height, unwrapped->height);
  // Shows that the text really is wider than 300, without which the wrapped width would prove
  // nothing.
  EXPECT_GT(unwrapped->width, 300);
  EXPECT_LE(wrapped->width, 300);
  EXPECT_GT(wrapped->height, unwrapped->height);
}

TEST(TextSprites, OwnedTextIsFreedWhenItsOwnerVanishesWithItsRoom) {
  // The text is made in the creation event and never freed by hand, so its release depends on the
  // TextSprite member going away with its owner.
  struct Shows : GameObject {
    TextSprite text;
    void onCreate() override { text.set(game(), "Настройки", 30, 4, 0); }
  };
  testing_support::TestGame t;
  t->addRoom({"rm_a", 575, 1024, [](engine::Engine& e) { e.create<Shows>(0, 0, 0); }});
  t->addRoom({"rm_b", 575, 1024, nullptr});
  t.startAt("rm_a");
  // Counted with one text of rm_a alive; both later counts are relative to this.
  const std::size_t base = t->sprites().liveCount();
  const engine::SpriteId first = t->first<Shows>()->text.id();
  ASSERT_TRUE(t->sprites().exists(first));
  // Each restart replaces the owner and its text. One text leaked per round would leave the count
  // at base + 5 after the loop.
  for (int k = 0; k < 5; ++k) {
    t->room_restart();
    t.step();
  }
  // A new text is alive at this point, so this also shows that the old id does not come to stand
  // for it.
  EXPECT_FALSE(t->sprites().exists(first));
  EXPECT_EQ(t->sprites().liveCount(), base);
  t->room_goto(t->findRoom("rm_b"));
  t.step();
  // No new owner is made in rm_b, so the count falls by exactly the one text that rm_a held.
  EXPECT_EQ(t->sprites().liveCount(), base - 1);
}
