#include "frame/texts/_text_to_sprite.hpp"

#include "frame/core/game.hpp"
#include <algorithm>
#include <vector>

#include "engine/gfx/text.hpp"

namespace {

// Style codes of the game: 22 (link texts) is the regular face, every other code the bold one.
engine::FontStyle fontStyleOf(int style) {
  return style == 22 ? engine::FontStyle::Regular : engine::FontStyle::Bold;
}

// The width of the widest word of a text at a size (words part at spaces and line breaks).
int widestWord(engine::TextRenderer& renderer, std::string_view text, int size, engine::FontStyle style) {
  int widest = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start && renderer.prepare(text.substr(start, end - start), size, style, 0))
      widest = std::max(widest, renderer.width());
    start = end + 1;
  }
  return widest;
}

}  // namespace

engine::TextRenderer& textRenderer(Game& game) {
  auto& r = game.globals.textRenderer;
  if (!r)
    r = std::make_shared<engine::TextRenderer>(game.graphics().fonts(), engine::kDefaultFontPath,
                                               engine::kDefaultBoldFontPath);
  return *r;
}

engine::SpriteId _text_to_sprite(Game& game, std::string_view text, int size, int style,
                                 int maxWidth) {
  if (maxWidth < 0) maxWidth = 0;
  engine::TextRenderer& renderer = textRenderer(game);
  // A text breaks only between words: while its widest word is wider than the wrap width, the
  // text is rendered a size smaller.
  if (maxWidth > 0)
    while (size > kSmallestTextSize && widestWord(renderer, text, size, fontStyleOf(style)) > maxWidth) --size;
  if (!renderer.prepare(text, size, fontStyleOf(style), maxWidth)) return engine::kNoSprite;
  const int w = renderer.width(), h = renderer.height();
  if (w <= 0 || h <= 0) return engine::kNoSprite;
  // The renderer fills a block of w x h x 4 bytes, which becomes the picture of the sprite.
  engine::Image surface(w, h);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * h * 4);
  if (!renderer.fill(block.data(), block.size())) return engine::kNoSprite;
  surface.rgba = std::move(block);
  engine::SpriteStore& store = game.sprites();
  const engine::SpriteId id = store.fromImages({std::move(surface)}, 0, 0);
  store.setKind(id, engine::PictureKind::Text);
  // Centre the origin on the visible ink, so the text is drawn centred where it is asked.
  if (const engine::SpriteInfo* info = store.info(id))
    store.setOrigin(id, (info->bboxLeft + info->bboxRight) / 2.0f,
                    (info->bboxTop + info->bboxBottom) / 2.0f);
  game.globals.textSprites[id.index] = id.generation;
  return id;
}

engine::SpriteId _text_to_sprite(Game&, std::string_view) { return engine::kNoSprite; }

bool isTextSprite(Game& game, engine::SpriteId sprite) {
  const auto& made = game.globals.textSprites;
  const auto it = made.find(sprite.index);
  return it != made.end() && it->second == sprite.generation && game.sprites().exists(sprite);
}

void TextSprite::set(Game& game, std::string_view text, int size, int style, int maxWidth) {
  reset();
  store_ = &game.sprites();
  id_ = _text_to_sprite(game, text, size, style, maxWidth);
}

void TextSprite::reset() {
  if (store_ && store_->exists(id_)) store_->remove(id_);
  id_ = engine::kNoSprite;
}
