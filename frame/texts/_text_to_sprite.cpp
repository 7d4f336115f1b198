#include "frame/texts/_text_to_sprite.hpp"

#include "frame/core/game.hpp"
#include "frame/standins/gfx_text_image.hpp"

engine::SpriteId _text_to_sprite(Game& game, std::string_view text, int size, int style,
                                 int maxWidth) {
  if (maxWidth < 0) maxWidth = 0;
  std::optional<engine::Image> image = standinTextImage(text, size, style, maxWidth);
  if (!image || image->empty()) return engine::kNoSprite;
  engine::SpriteStore& store = game.sprites();
  const engine::SpriteId id = store.fromImages({std::move(*image)}, 0, 0);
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
