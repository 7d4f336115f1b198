// The engine's keyboard text, second mouse button, window size requests and package folder
// listing: the typing buffer's rules, who holds the keyboard, which instance a second-button
// press reaches, and what a folder lists.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

using testing_support::TestEngine;

namespace {

// Each case loads the buffer with set and then types with apply, where Backspace arrives as the
// character \b within the text.
TEST(TypingBuffer, CharactersBackspacesAndDamagedText) {
  struct Case {
    const char* what;
    std::string start, typed, after;
  };
  // \xEF\xBF\xBD is U+FFFD in UTF-8, and one stands in for each damaged byte: the cut pair E2 82
  // gives two, the five bytes C0 AF ED A0 80 give five. In "ab\bc\b\bd" the Backspaces take b, c
  // and a, leaving d. The literal is split after \x7F because the d would otherwise be read as
  // another hex digit.
  const Case cases[] = {
      {"plain text goes on at the end", "ab", "cd", "abcd"},
      {"Backspace takes a whole two-byte letter", "aé", "\b", "a"},
      {"... and a four-byte one", "x\xF0\x9F\x98\x80", "\b", "x"},
      {"Backspace on an empty buffer", "", "\b\b", ""},
      {"typing and Backspace in their order", "", "ab\bc\b\bd", "d"},
      {"line breaks, tabs, DEL and C1 controls become spaces", "", "a\nb\tc\x7F" "d\xC2\x85", "a b c d "},
      {"a stray continuation byte and a cut sequence are replaced", "", "\x80z\xE2\x82",
       "\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong forms and surrogates are replaced", "", "\xC0\xAF\xED\xA0\x80",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a replaced byte goes with one Backspace", "", "ok\xFF\b", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TypingBuffer b;
    b.set(c.start);
    b.apply(c.typed);
    EXPECT_EQ(b.text(), c.after);
  }
  // set cleans its text by the same rules as typing: \r and \n become a space each, the quotes
  // stay, and the broken byte is replaced.
  engine::TypingBuffer pasted;
  pasted.set("say \"hi\"\r\nok\xFF");
  EXPECT_EQ(pasted.text(), "say \"hi\"  ok\xEF\xBF\xBD");
}

TEST(Keyboard, HolderTakesTheTypedTextAndLosesItWhenGone) {
  TestEngine t;
  t->addRoom({"rm_test", 100, 100, nullptr});
  t->addRoom({"rm_other", 100, 100, nullptr});
  t->start(0);
  auto& a = t->create<engine::Instance>(0, 0, 0);
  auto& b = t->create<engine::Instance>(0, 0, 0);
  engine::ScriptedInput& in = t.input();

  // Text typed while nobody holds the keyboard is dropped, not saved up for the next holder.
  in.typeText("lost");
  t.step();
  EXPECT_EQ(t->typing().text(), "") << "nobody holds the keyboard";
  EXPECT_FALSE(in.textInputOn());

  t->takeKeyboard(a.id());
  // Text input goes on with the call itself, before another step runs.
  EXPECT_TRUE(in.textInputOn());
  in.typeText("é\b");
  // Two calls before one step are applied in order: é comes, the Backspace removes it, and x
  // remains.
  in.typeText("x");
  t.step();
  EXPECT_EQ(t->typing().text(), "x");
  t->takeKeyboard(b.id());  // moves
  // A late release from an earlier holder must not take the keyboard from b, or switch text input
  // off.
  t->releaseKeyboard(a.id());  // not the holder: nothing
  EXPECT_EQ(t->keyboardHolder(), b.id());
  EXPECT_TRUE(in.textInputOn());
  t->releaseKeyboard(b.id());
  EXPECT_FALSE(t->keyboardTaken());
  EXPECT_FALSE(in.textInputOn());

  t->takeKeyboard(b.id());
  // Nobody calls releaseKeyboard here; the engine has to notice that the holder is gone.
  t->room_goto(1);  // the holder vanishes with its room
  t.step();
  in.typeText("y");
  t.step();
  EXPECT_FALSE(t->keyboardTaken());
  EXPECT_FALSE(in.textInputOn());
  // The y is not added, and the x typed for the first holder is still there: neither a new holder
  // nor the loss of one empties the buffer.
  EXPECT_EQ(t->typing().text(), "x");
}

// An instance with a 20 x 20 box that logs the second button as "<name>:press" / "<name>:release".
class Taker : public engine::Instance {
public:
  // The log is borrowed, so that several instances can write to one list and their order can be
  // compared.
  Taker(std::vector<std::string>* log, std::string name, bool takes)
      : log_(log), name_(std::move(name)), takes_(takes) {}
  // Asked separately from the press handlers, so an instance that answers false can lie in front
  // without blocking the one behind it.
  bool takesSecondButton() const override { return takes_; }
  void onSecondPress() override { log_->push_back(name_ + ":press"); }
  void onSecondRelease() override { log_->push_back(name_ + ":release"); }

private:
  std::vector<std::string>* log_;
  std::string name_;
  bool takes_;
};

TEST(SecondButton, ReachesTheFrontmostVisibleTakerUnderThePointer) {
  struct Case {
    const char* what;
    std::vector<std::tuple<const char*, int, bool, bool>> instances;  // name, depth, takes, visible
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"the smaller depth", {{"back", 0, true, true}, {"front", -5, true, true}},
       {"front:press", "front:release"}},
      {"the first made on a tie", {{"one", 0, true, true}, {"two", 0, true, true}},
       {"one:press", "one:release"}},
      {"one in front that does not take it is passed over",
       {{"taker", 0, true, true}, {"cell", -5, false, true}}, {"taker:press", "taker:release"}},
      {"an invisible one is passed over", {{"seen", 0, true, true}, {"hidden", -5, true, false}},
       {"seen:press", "seen:release"}},
      {"nobody", {{"cell", 0, false, true}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine t;
    t->addRoom({"rm_test", 100, 100, nullptr});
    t->start(0);
    engine::Image img(20, 20);
    // Sets alpha along with the colours, so the collision box covers the full 20 x 20 picture.
    for (auto& byte : img.rgba) byte = 255;
    // With the origin in the middle, an instance at (50, 50) covers about 40 to 60 both ways. The
    // point (55, 45) is inside and (90, 90) is not.
    const engine::SpriteId box = t->sprites().fromImages({img}, 10, 10);
    std::vector<std::string> log;
    for (const auto& [name, depth, takes, visible] : c.instances) {
      // Position and depth come first; the remaining arguments go to the Taker constructor.
      auto& i = t->create<Taker>(50, 50, depth, &log, name, takes);
      i.sprite_index = box;
      i.visible = visible;
    }
    float wx, wy;
    // The button is set in window coordinates, so the room point has to be converted first.
    t->roomToWindow(55, 45, &wx, &wy);
    t.input().setSecondButton(true, wx, wy);
    // Two steps with the button held: a press reported on every frame would show up twice in the
    // log.
    t.step(2);
    t.input().setSecondButton(false, wx, wy);
    t.step(2);
    // Off every box: nothing.
    t->roomToWindow(90, 90, &wx, &wy);
    t.input().setSecondButton(true, wx, wy);
    t.step();
    t.input().setSecondButton(false, wx, wy);
    t.step();
    EXPECT_EQ(log, c.log);
  }
}

TEST(WindowSize, VirtualWindowTakesEveryRequestOfSomeArea) {
  TestEngine t;
  EXPECT_TRUE(t->requestWindowSize(1024, 575));
  EXPECT_EQ(t->windowWidth(), 1024);
  EXPECT_EQ(t->windowHeight(), 575);
  // A width of zero or a negative height is refused, and the earlier size stays.
  EXPECT_FALSE(t->requestWindowSize(0, 575));
  EXPECT_FALSE(t->requestWindowSize(640, -1));
  EXPECT_EQ(t->windowWidth(), 1024);
  // A cast to a reference throws if the engine has another kind of window sizer, which fails the
  // test at once.
  auto& window = dynamic_cast<engine::VirtualWindow&>(t->windowSizer());
  // The two refused sizes are not recorded either.
  EXPECT_EQ(window.requests(), (std::vector<engine::VirtualWindow::Size>{{1024, 575}}));
}

TEST(PackageFolder, ListsItsOwnFilesOfOneExtensionSortedByName) {
  testing_support::TempDir package, save;
  const auto folder = package.path() / "pics";
  // A folder whose name ends in .png, to show that neither it nor the file inside it is listed.
  std::filesystem::create_directories(folder / "sub.png");
  for (const char* name : {"b.png", "a.png", "B.png", "c.PNG", "d.png.bak", "e.jpg", ".png"})
    std::ofstream(folder / name) << "x";
  std::ofstream(folder / "sub.png" / "inner.png") << "x";
  engine::Files files(package.path(), save.path());
  // Capitals sort before small letters, as in byte order. c.PNG is left out because case counts in
  // the extension, d.png.bak because its extension is .bak, and .png because it has no name in
  // front.
  EXPECT_EQ(files.listPackageFolder("pics", ".png"), (std::vector<std::string>{"B.png", "a.png", "b.png"}));
  EXPECT_TRUE(files.listPackageFolder("none", ".png").empty());
  // A path that leaves the package gives an empty list, the same answer as for a missing folder.
  EXPECT_TRUE(files.listPackageFolder("../pics", ".png").empty());
  // The save area's files are not the package's.
  std::filesystem::create_directories(save.path() / "pics");
  std::ofstream(save.path() / "pics" / "saved.png") << "x";
  // Still the three package files, although the save area now has a pics folder with a matching
  // file.
  EXPECT_EQ(files.listPackageFolder("pics", ".png").size(), 3u);
}

}  // namespace
