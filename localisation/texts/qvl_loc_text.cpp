/*
 * Keeps keys and words as two parallel lists, where a key's position finds its word. Words are
 * copied at build time, so a language change shows only after the rebuild call.
 */
#include "localisation/texts/qvl_loc_text.hpp"

#include <algorithm>

#include "frame/core/game.hpp"

namespace {

const std::array<const char*, kLocKeyCount>& columnFor(std::string_view code) {
  for (const LocColumn& column : locTextColumns())
    if (code == column.code) return column.texts;
  return locTextDefault();
}

std::vector<std::string> wordsOf(const Game& game) {
  const auto& texts = columnFor(game.globals.current_mod);
  return {texts.begin(), texts.end()};
}

}  // namespace

void LocTextTable::qvl_scr_loc_text(const Game& game) {
  const auto& keys = locTextKeys();
  loc_key.assign(keys.begin(), keys.end());
  loc_val = wordsOf(game);
}

void LocTextTable::qvl_scr_change_loc(const Game& game) { loc_val = wordsOf(game); }

std::string LocTextTable::qvl_get_loc_text(Game& game, std::string_view key) const {
  const auto it = std::find(loc_key.begin(), loc_key.end(), key);
  const auto i = static_cast<std::size_t>(it - loc_key.begin());
  // The size test guards the second list, since both are public and could differ in length.
  if (it == loc_key.end() || i >= loc_val.size()) {
    game.console().line("loc text: no key " + std::string(key));
    return "";
  }
  return loc_val[i];
}
