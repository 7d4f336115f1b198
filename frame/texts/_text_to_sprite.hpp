#pragma once
// Interface texts as sprites: the text rendered at a size, style and wrap width, with its origin
// at the centre of its visible ink, so a text drawn at a point is centred on that point.
// The sprite belongs to whoever asked for it (not to the runtime sprite cache).
#include <string_view>

#include "engine/gfx/sprites.hpp"

class Game;
namespace engine {
class TextRenderer;
}

// The platform text renderer behind _text_to_sprite (opened on first use).
engine::TextRenderer& textRenderer(Game& game);

// The size a text is never shrunk below to keep its words whole.
inline constexpr int kSmallestTextSize = 8;

// maxWidth 0 or less: no wrapping; else lines break between words only, and a text with a word
// wider than maxWidth is rendered as many sizes smaller as that word needs to fit (down to
// kSmallestTextSize). kNoSprite when nothing could be rendered.
engine::SpriteId _text_to_sprite(Game& game, std::string_view text, int size, int style = 0,
                                 int maxWidth = 0);
// Without a size nothing is rendered: kNoSprite.
engine::SpriteId _text_to_sprite(Game& game, std::string_view text);

// Whether a sprite is a text picture made by _text_to_sprite (and not deleted since).
bool isTextSprite(Game& game, engine::SpriteId sprite);

// A text sprite owned by an instance: freed when reset or replaced, and when the owner's C++
// object goes (so a room change that takes the owner away frees its texts too).
class TextSprite {
public:
  TextSprite() = default;
  ~TextSprite() { reset(); }
  TextSprite(const TextSprite&) = delete;
  TextSprite& operator=(const TextSprite&) = delete;

  // Renders a new text in place of the old one.
  void set(Game& game, std::string_view text, int size, int style = 0, int maxWidth = 0);
  void reset();
  engine::SpriteId id() const { return id_; }

private:
  engine::SpriteStore* store_ = nullptr;
  engine::SpriteId id_{};
};
