// The general tab: its text fields (typing, Backspace, pasting, the debug keys kept out), the
// selection shown at once, the tag toggles, the clothe-order cycler and the picker of
// backgrounds over packages of 16, no and 101 pictures.
#include <cstdio>
#include <fstream>
#include <functional>

#include "editor/general/oMGDLDCBackgroundBar.hpp"
#include "editor/general/oMGDLDCBackgroundBtn.hpp"
#include "editor_fixture.hpp"
#include "engine/gfx/png_io.hpp"
#include "frame/coins/obj_dprPrizeCoinsFly.hpp"
#include "frame/debug/obj_persistent_debuger.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"

using namespace editor_test;

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Both records start from newLevelRecord(), so fields not named here keep their defaults. The name
// of 0_0 ends in a character of two UTF-8 bytes, which the Backspace case needs, and 0_1 has no
// name, so a name written to the wrong record shows.
json levels() {
  auto rec = [](const std::string& name, const std::string& phrase, int clotheOrder,
                std::vector<StyleTag> tags) {
    LevelRecord r = newLevelRecord();
    r.name = name;
    r.phrase = phrase;
    r.clotheOrder = clotheOrder;
    r.tags = std::move(tags);
    return levelRecordToJson(r);
  };
  return {{"0_0", rec("aé", "first", kClotheOrderSummer, {StyleTag::vintage})},
          {"0_1", rec("", "second", kClotheOrderWinter, {StyleTag::cute, StyleTag::glam})}};
}

// The editor with 0_0 selected and the general tab shown.
void openGeneral(Editor& e, HarnessOptions options = {}) {
  // The order matters: enter() leaves from the booted menu, and on(0, 0) finds a button only once
  // the editor has laid out its grid.
  e.boot();
  e.enter();
  e.tapOn(*e.on(0, 0));
  e.showTab<oMGDLDCGeneralBtn>();
}

TEST(GeneralTab, TypingIntoTheNameField) {
  struct Case {
    const char* what;
    std::string clipboard;
    std::function<void(Editor&)> act;
    std::string name0;   // the name of 0_0 afterwards
    std::string field;   // the field's text afterwards
  };
  // Each act starts with 0_0 selected and the name field already holding the keyboard. name0 and
  // field differ only where typing reaches the field but no record.
  const Case cases[] = {
      {"Backspace takes the whole é", "", [](Editor& e) { e.type("\b", engine::Key::Backspace); },
       "a", "a"},
      {"Backspace in an empty field", "",
       [](Editor& e) {
         // Two backspaces in one frame take é and then a, so the next one meets an empty text and
         // must leave it empty.
         e.type("\b\b", engine::Key::Backspace);
         e.type("\b", engine::Key::Backspace);
       },
       "", ""},
      {"Ctrl+V: quotes, a line break and bad UTF-8", "say \"hi\"\nok\xff",
       [](Editor& e) {
         // Ctrl is held with setKey because type() only taps its key and then steps two frames. It
         // is let go afterwards so that later keys are not read together with Ctrl. The pasted
         // text keeps its quotes, the line break becomes a space, and the bad byte 0xFF becomes
         // U+FFFD, the bytes EF BF BD.
         e.t.input().setKey(engine::Key::LeftCtrl, true);
         e.type("", engine::Key::V);
         e.t.input().setKey(engine::Key::LeftCtrl, false);
       },
       "say \"hi\" ok\xEF\xBF\xBD", "say \"hi\" ok\xEF\xBF\xBD"},
      {"paste, then type on from the pasted text", "pasted",
       [](Editor& e) {
         // A paste replaces the whole text, so "aé" is gone. The "!" that follows must join the
         // pasted text: the result is "pasted!", not "aé!".
         e.t.input().setKey(engine::Key::RightCtrl, true);
         e.type("", engine::Key::V);
         e.t.input().setKey(engine::Key::RightCtrl, false);
         e.type("!", engine::Key::Num1);
       },
       "pasted!", "pasted!"},
      {"R, Q and F3 are typed, not debug keys", "",
       [](Editor& e) {
         // A restart would end in a room of the same name, so the room name alone can't show it.
         // The controller's id can, as a restarted room would hold a new instance. The 30 frames
         // give a restart time to happen.
         const engine::InstanceId controller = e.ctl().id();
         e.type("R", engine::Key::R);
         e.type("Q", engine::Key::Q);
         e.type("", engine::Key::F3);
         e.t.step(30);
         EXPECT_EQ(e.t->roomName(), kEditorRoom);
         EXPECT_TRUE(e.t->exists(controller)) << "no restart";
         EXPECT_EQ(e.t->count<obj_dprPrizeCoinsFly>(), 0u);
       },
       "aéRQ", "aéRQ"},
      {"typing with no level selected changes no record", "",
       [](Editor& e) {
         // This press outside the field ends the typing before the drag. With the selection
         // cleared the field still shows "aé", so typing makes it "aézz" while the record of 0_0
         // keeps "aé".
         e.tapAt(700, 700);
         e.dragTo(*e.on(0, 1), 700, 650);  // off the grid: nothing selected
         ASSERT_EQ(e.selected(), nullptr);
         e.tapBoxOf(*widget<oMGDLDCName>(e));
         e.type("zz", engine::Key::Z);
       },
       "aé", "aézz"},
      {"a reset while typing: the typing goes on from the new level's empty name", "",
       [](Editor& e) {
         // The reset has to clear the text being typed as well as the record. If the old text
         // lived on, the next letter would write "aén" into the fresh level.
         e.rightClick(e.cell(0, 0)->x, e.cell(0, 0)->y);
         EXPECT_EQ(widget<oMGDLDCName>(e)->text, "");
         e.type("n", engine::Key::N);
       },
       "n", "n"},
  };
  for (const Case& c : cases) {
    // Every case gets its own game and level file, so no text, clipboard or selection carries over
    // from the case before.
    SCOPED_TRACE(c.what);
    Editor e(levels().dump());
    openGeneral(e);
    e.t->clipboard().setText(c.clipboard);
    auto* name = widget<oMGDLDCName>(e);
    e.tapBoxOf(*name);
    ASSERT_TRUE(name->active);
    // Checked before act, because the debug-key case proves something only while the field holds
    // the keyboard.
    ASSERT_TRUE(e.t->keyboardTaken());
    c.act(e);
    e.t.step(2);
    EXPECT_EQ(name->text, c.field);
    // The record on 0_0, and no other (every other one has an empty name).
    EXPECT_EQ(e.on(0, 0)->data.name, c.name0);
    // Going through the buttons themselves, not the cells, also covers the blank ones and the one
    // dragged off the grid.
    e.t->forEach<oMGDLDCLevelBtn>([&](oMGDLDCLevelBtn& b) {
      if (&b != e.on(0, 0)) {
        EXPECT_EQ(b.data.name, "");
      }
    });
    // Once typing ends the debug keys work again.
    e.tapAt(700, 700);
    EXPECT_FALSE(e.t->keyboardTaken());
    // Ten coins here show that Q does work in this room, so the count of 0 in the case above comes
    // from the field holding the keyboard.
    e.t.input().tapKey(engine::Key::Q);
    e.t.step(2);
    EXPECT_EQ(e.t->count<obj_dprPrizeCoinsFly>(), 10u);
  }
}

TEST(GeneralTab, PressesMoveTheTypingAndSelectionShowsAtOnce) {
  Editor e(levels().dump());
  openGeneral(e);
  auto* name = widget<oMGDLDCName>(e);
  auto* phrase = widget<oMGDLDCPhrase>(e);
  auto* cycler = widget<oMGDLDCClotheOrder>(e);
  EXPECT_EQ(name->text, "aé");
  EXPECT_EQ(phrase->text, "first");
  EXPECT_EQ(cycler->text, "summer");
  EXPECT_TRUE(tag(e, StyleTag::vintage)->checked);

  e.tapBoxOf(*name);
  EXPECT_TRUE(name->active);
  e.tapBoxOf(*phrase);
  EXPECT_FALSE(name->active);
  EXPECT_TRUE(phrase->active);
  EXPECT_EQ(e.t->keyboardHolder(), phrase->id());
  // Text without a key is enough to type, and it lands in the phrase, so the press moved the
  // keyboard along with the active mark.
  e.type("!");
  EXPECT_EQ(e.on(0, 0)->data.phrase, "first!");
  e.tapOn(*tag(e, StyleTag::cool));  // another widget ends the typing too
  EXPECT_FALSE(phrase->active);
  EXPECT_FALSE(e.t->keyboardTaken());

  // Another level: its texts and clothe order at once, its tags one frame later.
  e.t.step(11);
  // The press is made by hand because tapOn would run two more frames after the release, and the
  // one frame in which the tags still show the old level would be missed.
  e.t.touchDown(e.on(0, 1)->x, e.on(0, 1)->y);
  e.t.step();
  e.t.touchUp();
  e.t.step();
  EXPECT_EQ(name->text, "");
  EXPECT_EQ(phrase->text, "second");
  EXPECT_EQ(cycler->text, "winter");
  EXPECT_TRUE(tag(e, StyleTag::vintage)->checked) << "not yet";
  e.t.step();
  EXPECT_FALSE(tag(e, StyleTag::vintage)->checked);
  EXPECT_TRUE(tag(e, StyleTag::cute)->checked);
  EXPECT_TRUE(tag(e, StyleTag::glam)->checked);
  EXPECT_EQ(tag(e, StyleTag::glam)->color, 32768);
  // cool was switched on for 0_0 a moment ago. White here shows that the toggle follows the newly
  // selected record.
  EXPECT_EQ(tag(e, StyleTag::cool)->color, 16777215);
}

TEST(GeneralTab, TagsAndClotheOrder) {
  Editor e(levels().dump());
  openGeneral(e);
  // A reference into the button's own record, so each check below reads the live list. It holds
  // only as long as that button exists.
  std::vector<StyleTag>& tags = e.on(0, 0)->data.tags;
  // On and off again: gone; then classic and cool, in that order.
  e.tapOn(*tag(e, StyleTag::funny));
  // The list is read only after these extra frames, which give the toggle's action time to run. A
  // tag switched on goes to the end of the list, so the order of presses is the order stored.
  e.t.step(10);
  EXPECT_EQ(tags, (std::vector<StyleTag>{StyleTag::vintage, StyleTag::funny}));
  e.tapOn(*tag(e, StyleTag::funny));
  e.tapOn(*tag(e, StyleTag::vintage));
  e.t.step(10);
  EXPECT_TRUE(tags.empty());
  e.tapOn(*tag(e, StyleTag::classic));
  e.tapOn(*tag(e, StyleTag::cool));
  e.t.step(10);
  EXPECT_EQ(tags, (std::vector<StyleTag>{StyleTag::classic, StyleTag::cool}));
  EXPECT_TRUE(tag(e, StyleTag::cool)->checked);

  // The cycler goes on from the stored summer.
  auto* cycler = widget<oMGDLDCClotheOrder>(e);
  // The stored summer is the last of the three values, so the first press wraps round to 0 and the
  // third comes back to 2.
  const std::pair<int, const char*> presses[] = {{0, "normal"}, {1, "winter"}, {2, "summer"}};
  for (auto [value, text] : presses) {
    e.tapOn(*cycler);
    EXPECT_EQ(e.on(0, 0)->data.clotheOrder, value);
    EXPECT_EQ(cycler->text, text);
  }
}

// A package of the build tree's pictures whose backgrounds folder holds `count` small pictures
// (and a few files the listing leaves out).
class PackageWithBackgrounds {
public:
  explicit PackageWithBackgrounds(int count) {
    const fs::path real(GAME_PACKAGE_DIR);
    const fs::path folder = fs::path(kBackgroundsPath);
    // Every entry links to the real one, except along the path down to the backgrounds folder.
    fs::path from = real, to = dir_.path();
    for (const fs::path& part : folder) {
      // For a path a/b, the top folder links everything but a, then a is made as a real folder,
      // filled with links to everything but b, and b is made empty. Were a or b a link, the
      // pictures written below would land in the real package.
      for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != part) fs::create_directory_symlink(entry.path(), to / entry.path().filename());
      from /= part;
      to /= part;
      fs::create_directory(to);
    }
    engine::Image img(10, 18);
    for (std::size_t k = 0; k < img.rgba.size(); ++k) img.rgba[k] = 200;
    const auto png = engine::encodePng(img);
    // Written from the last to the first, so a listing in order of creation would fail the sorted
    // check. Three digits make the order of names the order of numbers: bg099 comes before bg100.
    for (int k = count - 1; k >= 0; --k) {
      char name[32];
      std::snprintf(name, sizeof name, "bg%03d.png", k);
      std::ofstream(to / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
    // These must stay out of the list: another extension, an upper-case one, and a picture inside
    // a subfolder. With a count of 0 they are all the folder holds, and the list must still be
    // empty.
    std::ofstream(to / "notes.txt") << "not a picture";
    std::ofstream(to / "UPPER.PNG") << "not listed";
    fs::create_directory(to / "sub");
    std::ofstream(to / "sub" / "inner.png") << "not listed";
  }
  fs::path path() const { return dir_.path(); }

private:
  testing_support::TempDir dir_;
};

TEST(GeneralTab, PickerOfBackgrounds) {
  struct Case {
    const char* what;
    int pictures;  // -1: the shipped package
    std::size_t thumbnails;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{"the shipped 16", -1, 16, "autumn.png", "zoo.png"},
                        {"an empty folder", 0, 0, "", ""},
                        {"101 pictures: the first hundred", 101, 100, "bg000.png", "bg099.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the Editor and so destroyed after it, which keeps the package folder in
    // place for as long as the game runs.
    std::unique_ptr<PackageWithBackgrounds> package;
    HarnessOptions o;
    if (c.pictures >= 0) {
      package = std::make_unique<PackageWithBackgrounds>(c.pictures);
      o.package = package->path();
    }
    Editor e(levels().dump(), o);
    openGeneral(e);
    auto* field = widget<oMGDLDCBackground>(e);
    EXPECT_TRUE(std::is_sorted(field->backgroundsNames.begin(), field->backgroundsNames.end()));
    // The list itself is not cut: with 101 pictures it holds 101 names, and only the thumbnails
    // stop at 100.
    EXPECT_EQ(field->backgroundsNames.size(), c.pictures >= 0 ? static_cast<std::size_t>(c.pictures) : 16u);
    EXPECT_FALSE(field->spCheckedBackground.valid()) << "no background yet";

    e.tapOn(*field);
    ASSERT_EQ(e.t->count<oMGDLDCBackgroundBar>(), 1u);
    ASSERT_EQ(e.t->count<obj_screen_locker>(), 1u);
    // The locker's -59 against the thumbnails' -65 puts the dimming behind them.
    EXPECT_EQ(e.t.find<obj_screen_locker>()->depth(), -59);
    EXPECT_EQ(e.t->count<oMGDLDCBackgroundBtn>(), c.thumbnails);
    std::vector<oMGDLDCBackgroundBtn*> thumbs;
    e.t->forEach<oMGDLDCBackgroundBtn>([&](oMGDLDCBackgroundBtn& b) { thumbs.push_back(&b); });
    if (!thumbs.empty()) {
      EXPECT_EQ(thumbs.front()->name, c.first);
      EXPECT_EQ(thumbs.back()->name, c.last);
      EXPECT_FLOAT_EQ(thumbs.front()->x, 200);
      EXPECT_FLOAT_EQ(thumbs.front()->y, 150);
      // Ten to a row, 100 apart, with rows 200 apart. The last of 16 has index 15 and stands at
      // (700, 350); the last of 100 has index 99 and stands at (1100, 1950).
      EXPECT_FLOAT_EQ(thumbs[c.thumbnails - 1]->x, 200 + 100 * ((c.thumbnails - 1) % 10));
      EXPECT_FLOAT_EQ(thumbs[c.thumbnails - 1]->y, 150 + 200 * ((c.thumbnails - 1) / 10));
      EXPECT_EQ(thumbs.front()->depth(), -65);
      EXPECT_FLOAT_EQ(thumbs.front()->image_xscale, 0.1f);
      // A thumbnail chosen: the level's background, the picker gone.
      const std::string chosen = thumbs[1]->name;
      // The name was copied first because the press removes the thumbnails, after which the
      // pointers in thumbs must not be used.
      e.tapOn(*thumbs[1]);
      EXPECT_EQ(e.on(0, 0)->data.background, chosen);
      // Names and sprites share their index, so the second name goes with the second sprite.
      EXPECT_EQ(field->spCheckedBackground, field->backgroundsSprites[1]);
    } else {
      // The dimmed area closes it without a change.
      e.tapAt(683, 700);
      EXPECT_EQ(e.on(0, 0)->data.background, "");
    }
    EXPECT_EQ(e.t->count<oMGDLDCBackgroundBar>(), 0u);
    EXPECT_EQ(e.t->count<oMGDLDCBackgroundBtn>(), 0u);
    EXPECT_EQ(e.t->count<obj_screen_locker>(), 0u);

    // A background the folder does not hold: the placeholder, the name kept.
    e.on(0, 0)->data.background = "gone.png";
    e.t.step();
    EXPECT_EQ(field->spCheckedBackground, sprGear(e.t.game()));
    EXPECT_EQ(e.on(0, 0)->data.background, "gone.png");
  }
}

}  // namespace
