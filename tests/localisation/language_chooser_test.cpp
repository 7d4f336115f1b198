// The language screen: when it takes the system language by itself and when it shows its rows,
// the row order, the start-up paths of a first run, the events of first and later visits, the
// offline rules and the back button and back key.
#include "chooser_fixture.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "localisation/chooser/get_lang.hpp"
#include "localisation/chooser/lang_analytics.hpp"

using namespace lang_test;

namespace {

const std::vector<std::string> kEnFirst = {"en*", "ru", "de", "es", "fr", "pt", "tr"};

TEST(GetLang, TwoLetterCodeWithoutRegion) {
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"}, {"pt-BR", "pt"}, {"uk", "uk"}, {"", ""}, {"zh_TW.UTF-8", "zh"}, {"C", ""}};
  for (auto [system, code] : cases) EXPECT_EQ(get_lang(system), code) << system;
}

// A later launch (saved "en"), then the screen entered with the given globals.
TEST(LanguageChooser, EntryTakesTheSystemLanguageOrShowsRows) {
  struct Case {
    const char* name;
    bool firstMenuEnter;
    const char* current;  // current_mod on entry
    const char* system;
    bool online;
    std::vector<std::string> rows;  // empty: the automatic choice leaves at once
    const char* currentAfter;
    const char* saved;
  };
  const Case cases[] = {
      {"first visit, offered", true, "en", "de", true, {}, "de", "de"},
      {"first visit, region dropped, offline", true, "en", "pt-BR", false, {}, "pt", "pt"},
      {"first visit, not offered", true, "en", "uk", true, kEnFirst, "en", "en"},
      {"first visit, no system language", true, "en", "", true, kEnFirst, "en", "en"},
      {"from the panel, offered", false, "fr", "de", true,
       {"fr*", "en", "ru", "de", "es", "pt", "tr"}, "fr", "en"},
      {"never chosen, offered", false, "XX", "ru", true,
       {"ru*", "en", "de", "es", "fr", "pt", "tr"}, "ru", "en"},
      {"never chosen, not offered", false, "XX", "it", true, kEnFirst, "en", "en"},
      {"current not offered", false, "it", "en", true,
       {"it*", "en", "ru", "de", "es", "fr", "pt", "tr"}, "it", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch l;
    l.system = c.system;
    l.saved = "en";
    l.network = c.online;
    ChooserRun run(l);
    ASSERT_TRUE(run.reach("rm_menu"));
    run.t.g().current_mod = c.current;
    room_goto_ext(run.t.game(), "rm_langSel", kEffectCrossFade, true);
    // Leaving the menu ends its first visit; the case sets the flag for the screen's entry.
    ASSERT_TRUE(run.t.stepUntil([&] { return run.room() == "rm_free_res"; }, 5));
    run.t.g().firstMenuEnter = c.firstMenuEnter;
    ASSERT_TRUE(run.reach("rm_langSel"));
    run.t.step(2);
    EXPECT_EQ(run.rows(), c.rows);
    EXPECT_EQ(run.t.g().current_mod, c.currentAfter);
    EXPECT_EQ(run.savedLang(), c.saved);
    if (c.rows.empty()) {
      // A plain change: straight on to the menu, not through the purge room.
      EXPECT_EQ(run.room(), "rm_menu");
      EXPECT_EQ(run.rooms().back(), "rm_menu");
      EXPECT_EQ(run.rooms()[run.rooms().size() - 2], "rm_langSel");
      EXPECT_FALSE(run.t->exists<obj_btn_loc_back>());
    } else {
      EXPECT_EQ(run.room(), "rm_langSel");
      EXPECT_EQ(run.t->count<obj_btn_loc_back>(), 1u);
    }
    // The enter event is sent either way, once.
    EXPECT_EQ(run.events(),
              std::vector<std::string>{R"(settings {"language_choice":{"enter":"3"}})"});
  }
}

TEST(LanguageChooser, RowOrderAndPlaces) {
  const std::vector<std::string> codes = {"en", "ru", "de", "es", "fr", "pt", "tr"};
  for (const std::string& current : codes) {
    SCOPED_TRACE(current);
    Launch l;
    l.saved = current;
    ChooserRun run(l);
    run.enterFromPanel();
    ASSERT_TRUE(run.showRows());
    std::vector<std::string> expected{current + "*"};
    for (const std::string& c : codes)
      if (c != current) expected.push_back(c);
    EXPECT_EQ(run.rows(), expected);
    for (std::size_t i = 0; i < 7; ++i) {
      const oLangChooseBtn& r = run.row(i);
      EXPECT_FLOAT_EQ(r.x, 287.5f);
      EXPECT_FLOAT_EQ(r.y, 512 - 310 + 115.0f * static_cast<float>(i));
      EXPECT_EQ(r.depth(), -1);
      EXPECT_FLOAT_EQ(r.image_xscale, 0.7f);
    }
    const obj_btn_loc_back* back = run.t->first<obj_btn_loc_back>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->depth(), -50);
    EXPECT_FLOAT_EQ(back->x, run.t.g().view_x + 65);
    EXPECT_FLOAT_EQ(back->y, run.t.g().view_y + 65);
  }
}

TEST(LanguageChooser, FirstRunWithAnOfferedSystemLanguage) {
  Launch l;
  l.system = "de";
  ChooserRun run(l);
  ASSERT_TRUE(run.reach("rm_langSel"));
  EXPECT_EQ(run.t.g().current_mod, "en") << "the logo enters with English";
  run.t.step();
  EXPECT_EQ(run.room(), "rm_menu") << "one frame after the screen starts";
  EXPECT_EQ(run.rooms(),
            (std::vector<std::string>{"rm_start", "rm_free_res", "rm_langSel", "rm_menu"}));
  EXPECT_EQ(run.t.g().current_mod, "de");
  EXPECT_EQ(run.savedLang(), "de");
  EXPECT_EQ(run.events(),
            std::vector<std::string>{R"(user_steps {"language_menu+enter":"1"})"});
}

TEST(LanguageChooser, FirstRunWithAnotherSystemLanguageAndBack) {
  Launch l;
  l.system = "it";
  ChooserRun run(l);
  ASSERT_TRUE(run.showRows());
  EXPECT_EQ(run.rows(), kEnFirst);
  const obj_btn_loc_back* back = run.t->first<obj_btn_loc_back>();
  run.t.tap(back->x, back->y);
  ASSERT_TRUE(run.reach("rm_menu"));
  const auto rooms = run.rooms();
  EXPECT_EQ(rooms[rooms.size() - 2], "rm_free_res");
  EXPECT_EQ(run.t.g().current_mod, "en");
  EXPECT_EQ(run.savedLang(), "en");
  EXPECT_EQ(run.events(), (std::vector<std::string>{
                              R"(user_steps {"language_menu+enter":"1"})",
                              R"(settings {"language_choice":{"back":"1"}})"}));
}

// First run in English: the screen is first seen from the panel. That visit still has the
// first-visit names, the next one the settings names; the flag falls at the first room end and
// only in memory.
TEST(LanguageChooser, EventNamesOverTwoVisits) {
  ChooserRun run(Launch{});
  ASSERT_TRUE(run.reach("rm_menu"));
  EXPECT_EQ(run.rooms(), (std::vector<std::string>{"rm_start", "rm_free_res", "rm_menu"}));
  run.enterFromPanel();
  ASSERT_TRUE(run.showRows());
  EXPECT_TRUE(langSelectFirstVisit(run.t.game()));
  run.choose(2);  // "de"
  EXPECT_EQ(run.t.g().current_mod, "de");
  ASSERT_TRUE(run.reach("rm_menu"));
  EXPECT_EQ(run.savedLang(), "de");
  EXPECT_FALSE(langSelectFirstVisit(run.t.game()));
  auto metrica = engine::ProtectedMap::load(run.t->files(), kMetricaFile);
  ASSERT_TRUE(metrica);
  EXPECT_EQ((*metrica)["langSelectFirstEnter"], true) << "the file keeps the start-up value";

  run.enterFromPanel();
  ASSERT_TRUE(run.showRows());
  EXPECT_EQ(run.rows()[0], "de*");
  run.t.pressBack();
  ASSERT_TRUE(run.reach("rm_parental"));
  EXPECT_EQ(run.t.g().current_mod, "de");
  EXPECT_EQ(run.events(), (std::vector<std::string>{
                              R"(user_steps {"language_menu+enter":"1"})",
                              R"(user_steps {"language_menu+language_choose":{"de":"1"}})",
                              R"(settings {"exit":"1"})",
                              R"(settings {"language_choice":{"enter":"1"}})",
                              R"(settings {"language_choice":{"back":"1"}})",
                              // the panel, entered again, says so itself
                              R"(settings {"enter":"1"})"}));
}

// Offline: another row opens the notice and changes nothing; the back key closes the notice
// first; the selected row saves and leaves.
TEST(LanguageChooser, Offline) {
  Launch l;
  l.saved = "en";
  l.network = false;
  ChooserRun run(l);
  ASSERT_TRUE(run.reach("rm_menu"));
  run.t.g().current_mod = "fr";  // chosen, not saved yet
  run.enterFromPanel();
  ASSERT_TRUE(run.showRows());
  for (std::size_t i = 0; i < 7; ++i) EXPECT_FALSE(run.row(i).online);

  run.choose(1);
  EXPECT_TRUE(run.t->exists<oDlgNoInetController>());
  EXPECT_EQ(run.t.g().current_mod, "fr");
  EXPECT_EQ(run.savedLang(), "en");
  EXPECT_EQ(run.rows(), (std::vector<std::string>{"fr*", "en", "ru", "de", "es", "pt", "tr"}));

  run.t.pressBack();
  EXPECT_FALSE(run.t->exists<oDlgNoInetController>());
  EXPECT_EQ(run.room(), "rm_langSel");
  EXPECT_EQ(run.t->count<oLangChooseBtn>(), 7u);
  EXPECT_EQ(run.t->pendingRoom(), engine::kNoRoom);

  run.t.step(10);  // the press lock of the closed notice runs out
  run.choose(0);
  ASSERT_TRUE(run.reach("rm_menu"));
  EXPECT_FALSE(run.t.logged("room: rm_parental"));
  EXPECT_EQ(run.savedLang(), "fr");
  EXPECT_EQ(run.events(), (std::vector<std::string>{
                              R"(settings {"language_choice":{"enter":"3"}})",
                              R"(settings {"language_choice":{"fr":"3"}})",
                              R"(settings {"exit":"3"})"}));
}

}  // namespace
