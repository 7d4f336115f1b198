#pragma once
// The keyed table of short interface words (yes, no, ok, the quit question, rating words, ...)
// in nineteen languages. An object that wants keyed words holds one table, builds it once and
// rebuilds it when the language changes; the words come in the language `current_mod`, and any
// language without a column of its own (also "XX", never chosen) gets the English words.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

inline constexpr std::size_t kLocKeyCount = 27;
inline constexpr std::size_t kLocColumnCount = 19;

// One language's words, in key order.
struct LocColumn {
  const char* code;
  std::array<const char*, kLocKeyCount> texts;
};

// The keys in table order.
const std::array<const char*, kLocKeyCount>& locTextKeys();
// The nineteen columns in the order they are matched against the language code.
const std::array<LocColumn, kLocColumnCount>& locTextColumns();
// The words of the default column (the English ones).
const std::array<const char*, kLocKeyCount>& locTextDefault();

struct LocTextTable {
  std::vector<std::string> loc_key;
  std::vector<std::string> loc_val;

  // Build: the keys in table order and the words of the current language. A second build
  // replaces both lists.
  void qvl_scr_loc_text(const Game& game);
  // Rebuild after a change of `current_mod`: new words, the keys as they were.
  void qvl_scr_change_loc(const Game& game);
  // The word of a key in the language of the last (re)build; "" and one console line for a key
  // the table does not hold.
  std::string qvl_get_loc_text(Game& game, std::string_view key) const;
};
