// The keyed text table: the column each language code selects, rebuilds on a change of
// language, lookups of unknown keys, and the shape of every column.
#include <gtest/gtest.h>

#include <set>

#include "localisation/texts/qvl_loc_text.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::TestGame;

// Whether a text is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool validUtf8(std::string_view s) {
  // Each pass decodes one character: the lead byte gives n, the number of continuation bytes, and
  // the top bits of cp; each continuation byte then adds six bits. For "Н" (D0 9D) n is 1 and cp
  // goes from 0x10 to 0x41D. An empty text passes.
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    unsigned cp;
    if (c < 0x80) {
      n = 0, cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07u;
    } else {
      // A continuation byte in lead position (0x80 to 0xBF) and bytes from 0xF8 up end here.
      return false;
    }
    // Must come before the loop below, which reads up to s[i + n]. A two-byte lead at index 4 of a
    // 5-byte text gives 4 + 1 >= 5 and is refused as cut short.
    if (i + n >= s.size() && n > 0) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    // Indexed by n, the smallest value that needs that many continuation bytes. C0 80 decodes to
    // 0, below 0x80, so this overlong form is refused.
    const unsigned least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

std::string textOf(TestGame& t, const LocTextTable& table, const char* key) {
  return table.qvl_get_loc_text(t.game(), key);
}

// The last four codes have no column and must fall back to English. "DE" among them shows that
// codes match by exact case, since "de" gives "Nein".
TEST(TextTable, NoInEveryLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "Нет"},   {"en", "No"},    {"ar", "لا"},    {"de", "Nein"}, {"es", "No"},
      {"fa", "نه"},    {"fr", "Non"},   {"hi", "नहीं"},  {"id", "Tidak"}, {"it", "No"},
      {"nl", "Nee"},   {"pl", "Nie"},   {"pt", "Não"},   {"ro", "Nu"},   {"th", "ไม่"},
      {"tr", "Hayır"}, {"uk", "Ні"},    {"vi", "Không"}, {"zh", "否"},   {"XX", "No"},
      {"ja", "No"},    {"", "No"},      {"DE", "No"},
  };
  TestGame t;
  for (auto [code, no] : cases) {
    SCOPED_TRACE(code);
    // Set before the build, which picks its column from current_mod. The new table in each pass
    // keeps words of the previous language out.
    t.g().current_mod = code;
    LocTextTable table;
    table.qvl_scr_loc_text(t.game());
    EXPECT_EQ(textOf(t, table, "no"), no);
  }
}

TEST(TextTable, RebuildChangesOnlyTheWords) {
  TestGame t;
  t.g().current_mod = "en";
  LocTextTable table;
  table.qvl_scr_loc_text(t.game());
  // A copy, so the later comparisons hold the rebuilt keys against the first build's.
  const std::vector<std::string> keys = table.loc_key;
  ASSERT_EQ(keys.size(), kLocKeyCount);
  EXPECT_EQ(keys.front(), "5_stars");
  EXPECT_EQ(keys.back(), "term_of_use");
  EXPECT_EQ(textOf(t, table, "exit"), "Are you sure you want to quit?");

  t.g().current_mod = "ru";
  table.qvl_scr_change_loc(t.game());
  EXPECT_EQ(table.loc_key, keys);
  ASSERT_EQ(table.loc_val.size(), kLocKeyCount);
  // Checked by its code first, so a reordered column list stops the test here and not in a
  // puzzling mismatch of words.
  const LocColumn& ru = locTextColumns()[0];
  ASSERT_STREQ(ru.code, "ru");
  EXPECT_EQ(table.loc_val, std::vector<std::string>(ru.texts.begin(), ru.texts.end()));
  EXPECT_EQ(textOf(t, table, "yes"), "Да");

  // A second build replaces both lists rather than adding to them.
  table.qvl_scr_loc_text(t.game());
  EXPECT_EQ(table.loc_key, keys);
  EXPECT_EQ(table.loc_val.size(), kLocKeyCount);
}

TEST(TextTable, UnknownKeyGivesNothingAndOneLine) {
  TestGame t;
  LocTextTable unbuilt;
  LocTextTable built;
  built.qvl_scr_loc_text(t.game());
  for (const LocTextTable* table : {&unbuilt, &built}) {
    // Emptied for each table, so the count of one covers this lookup alone.
    t->console().clear();
    EXPECT_EQ(textOf(t, *table, "cancel"), "");
    EXPECT_EQ(t->console().lines().size(), 1u);
    EXPECT_TRUE(t.logged("cancel"));
  }
  t->console().clear();
  EXPECT_EQ(textOf(t, built, "ok"), "Ok");
  EXPECT_TRUE(t->console().lines().empty());
}

TEST(TextTable, EveryColumnIsWholeAndItsOwn) {
  // The loop below runs to kLocColumnCount and indexes this list, so a new column needs its code
  // here at the same position.
  const char* order[] = {"ru", "en", "ar", "de", "es", "fa", "fr", "hi", "id", "it",
                         "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
  const auto& columns = locTextColumns();
  std::set<std::vector<std::string>> distinct;
  for (std::size_t c = 0; c < kLocColumnCount; ++c) {
    const LocColumn& column = columns[c];
    SCOPED_TRACE(column.code);
    EXPECT_STREQ(column.code, order[c]);
    for (const char* text : column.texts) {
      // Fatal, because building a string_view from a null pointer is undefined.
      ASSERT_NE(text, nullptr);
      const std::string_view s(text);
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(s.find_first_of("\r\n"), std::string_view::npos) << s;
      EXPECT_EQ(s.front() == ' ' || s.back() == ' ', false) << "[" << s << "]";
      EXPECT_TRUE(validUtf8(s)) << s;
    }
    distinct.insert(std::vector<std::string>(column.texts.begin(), column.texts.end()));
  }
  // The set compares the texts themselves, so two equal columns would merge into one entry and
  // lower the size.
  EXPECT_EQ(distinct.size(), kLocColumnCount) << "no column is a copy of another";
  // Compares addresses: the default must be that very column, not an equal copy.
  EXPECT_EQ(&locTextDefault(), &columns[1].texts) << "the default column is the English one";

  // A column left in English shows here: "Yes" is "Yes" in no other language.
  TestGame t;
  for (const char* code : order) {
    t.g().current_mod = code;
    LocTextTable table;
    table.qvl_scr_loc_text(t.game());
    EXPECT_EQ(textOf(t, table, "yes") == "Yes", std::string_view(code) == "en") << code;
  }
  // In English every twin reads as its partner.
  t.g().current_mod = "en";
  LocTextTable en;
  en.qvl_scr_loc_text(t.game());
  const std::pair<const char*, const char*> twins[] = {
      {"ok", "ok_ios"},           {"continue", "continue_ios"}, {"like_game", "like_our_game"},
      {"no_internet", "no_internet_ios"}, {"play_now", "play_now_ios"},
      {"play_now_1", "play_now_1_ios"},   {"privacy_pol", "privacy_policy"},
      {"rate_us", "rate_us_ios"},         {"terms_of_use", "term_of_use"}};
  for (auto [a, b] : twins) {
    EXPECT_EQ(textOf(t, en, a), textOf(t, en, b)) << a << " / " << b;
    // Two missing keys would both read as "" and pass the comparison above, so the text must also
    // be present.
    EXPECT_FALSE(textOf(t, en, a).empty());
  }
  EXPECT_EQ(textOf(t, en, "ok_ios"), "Ok");
}

}  // namespace
