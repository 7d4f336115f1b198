#include "frame/texts/_text_to_sprite.hpp"

#include "frame/core/game.hpp"
#include <vector>

#include "engine/gfx/text.hpp"

namespace {

// Style codes of the game: 22 (link texts) is the regular face, every other code the bold one.
engine::FontStyle fontStyleOf(int style) {
  return style == 22 ? engine::FontStyle::Regular : engine::FontStyle::Bold;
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
  return id;
}

engine::SpriteId _text_to_sprite(Game&, std::string_view) { return engine::kNoSprite; }

void TextSprite::set(Game& game, std::string_view text, int size, int style, int maxWidth) {
  reset();
  store_ = &game.sprites();
  id_ = _text_to_sprite(game, text, size, style, maxWidth);
}

void TextSprite::reset() {
  if (store_ && store_->exists(id_)) store_->remove(id_);
  id_ = engine::kNoSprite;
}
