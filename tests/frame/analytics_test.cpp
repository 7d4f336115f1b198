// Analytics events: names by install marker, version, category and session; attribute texts.
#include <gtest/gtest.h>

#include <sstream>

#include "frame/analytics/send_event.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TestGame;

// The cast is to a reference, so a game running another analytics service throws std::bad_cast
// here and the test fails at once.
const engine::SimulatedAnalytics& analytics(TestGame& t) {
  return dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
}

// Replaces the whole map, so nothing set earlier leaks into an event name. With marker "inst" and
// session "1st_session", the category "user_steps" becomes "inst_1.6.6+user_steps_1st_session".
void setMetrica(TestGame& t, const char* marker, const char* session) {
  t.g().metrica = {{"inst/reinst", marker}, {"version", "1.6.6"}, {"session", session}};
}

TEST(SendEvent, EventNames) {
  struct Case {
    const char* marker;
    const char* session;
    std::vector<std::string> names;
  };
  // A first-session event is sent twice, under its own session and then under "all_sessions". When
  // the session already is "all_sessions" there is a single event, not a duplicate.
  const Case cases[] = {
      {"inst", "1st_session",
       {"inst_1.6.6+user_steps_1st_session", "inst_1.6.6+user_steps_all_sessions"}},
      {"inst", "all_sessions", {"inst_1.6.6+user_steps_all_sessions"}},
      {"reinst", "1st_session",
       {"reinst_1.6.6+user_steps_1st_session", "reinst_1.6.6+user_steps_all_sessions"}},
      {"reinst", "all_sessions", {"reinst_1.6.6+user_steps_all_sessions"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.marker) + " " + c.session);
    // A new game for each case, because the service keeps its events and the names are compared as
    // a whole list, order included.
    TestGame t;
    setMetrica(t, c.marker, c.session);
    send_event(t.game(), "user_steps", "logo_start", 1);
    std::vector<std::string> names;
    for (const auto& e : analytics(t).events()) {
      names.push_back(e.name);
      EXPECT_TRUE(e.hasAttributes);
      EXPECT_EQ(e.attributes, R"({"logo_start":"1"})");
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST(SendEvent, AttributeTexts) {
  struct Case {
    std::vector<nlohmann::json> values;
    const char* text;  // nullptr: no attributes
  };
  // The last value is the innermost text and the values before it are the keys around it: a, b, c
  // gives b:c inside a. A lone value becomes a key with an empty text. 0.125 is exact in binary, a
  // true tie at two decimals, and the expected text is 0.12.
  const Case cases[] = {
      {{}, nullptr},
      {{"a"}, R"({"a":""})"},
      {{"a", "b"}, R"({"a":"b"})"},
      {{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
      {{"a", "b", "c", "d"}, R"({"a":{"b":{"c":"d"}}})"},
      // numbers: whole ones without a fraction, others to two decimals; truth values as 1 / 0
      {{"shop", 12, 3.0, 2.5}, R"({"shop":{"12":{"3":"2.50"}}})"},
      {{-7, 0.125, true, false}, R"({"-7":{"0.12":{"1":"0"}}})"},
      // escaping: quotes, backslashes, control characters; non-ASCII text kept as it is
      {{"say \"hi\"", "back\\slash"}, R"({"say \"hi\"":"back\\slash"})"},
      {{"line\nbreak", "tab\there\x01"}, R"({"line\nbreak":"tab\there\u0001"})"},
      {{"Привет", "Datenschutzerklärung"}, R"({"Привет":"Datenschutzerklärung"})"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = analyticsAttributes(c.values);
    if (!c.text) {
      EXPECT_FALSE(text);
      continue;
    }
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
    // Every attribute text is valid JSON holding the values as texts.
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    // Parsing runs with exceptions off, so bad JSON arrives as a discarded value, which has to be
    // ruled out before the key lookup.
    ASSERT_FALSE(parsed.is_discarded()) << *text;
    // The outermost key is the first value after conversion to text, so the number -7 is looked up
    // as "-7".
    EXPECT_TRUE(parsed.contains(analyticsValueText(c.values[0])));
  }
}

TEST(SendEvent, ConsoleLineAndLogFile) {
  for (engine::OsType os : {engine::OsType::Desktop, engine::OsType::Android}) {
    HarnessOptions o;
    o.os = os;
    TestGame t(o);
    setMetrica(t, "inst", "all_sessions");
    send_event(t.game(), "menu", "enter", 3);
    send_event(t.game(), "crash");
    send_event(t.game());  // no category: nothing at all
    const bool desktop = os == engine::OsType::Desktop;
    EXPECT_EQ(t.logged(R"(menu:{"enter":"3"})"), desktop);
    // This counts whole lines equal to "crash": without attributes the console shows the bare
    // category, with no colon or braces after it.
    EXPECT_EQ(std::count(t->console().lines().begin(), t->console().lines().end(), "crash"),
              desktop ? 1 : 0);

    // One JSON line per event in the save area.
    const auto log = t.readSaved(engine::SimulatedAnalytics::kLogFile);
    ASSERT_TRUE(log);
    std::istringstream in(*log);
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    // Three calls leave two lines: the session is "all_sessions", so each named category is
    // written once, and the call without a category writes none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "inst_1.6.6+menu_all_sessions");
    EXPECT_EQ(lines[0]["attributes"], R"({"enter":"3"})");
    EXPECT_EQ(lines[0]["time"], "2026-06-15 12:00:00");
    EXPECT_EQ(lines[1]["name"], "inst_1.6.6+crash_all_sessions");
    // An event without attributes leaves the key out altogether instead of storing an empty text.
    EXPECT_FALSE(lines[1].contains("attributes"));
  }
}

}  // namespace
