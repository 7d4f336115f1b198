// The parental panel: the switches, the outward links online and offline, the ways out, the home
// button in each of its rooms and the layout on a taller screen.
#include <functional>

#include "engine/sdl/sdl_platform.hpp"
#include "engine/data/protected_map.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/settings/scr_rate.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "gates/parental/oPcController.hpp"
#include "gates/parental/oPcLanguageBtn.hpp"
#include "gates/parental/oPcMusicBtn.hpp"
#include "gates/parental/oPcOtherGamesBtn.hpp"
#include "gates/parental/oPcRateUsBtn.hpp"
#include "gates/parental/oPcSocialNetworkBtn.hpp"
#include "gates/parental/oPcSoundBtn.hpp"
#include "gates/parental/oPrivasy.hpp"
#include "gates/parental/oTerms.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "gates/parental/outward_links.hpp"
#include "gates_fixture.hpp"

using namespace gates_test;

namespace {

// The booted game moved to the panel (as the gate's right answer does), its buttons made.
struct Panel {
  // The window is sized before the boot, so the menu and the panel are both laid out for it. The
  // three frames after room_goto let the room change and its buttons appear. Clearing comes last
  // because the way in leaves traces of its own, such as the "enter" event, and the cases compare
  // whole lists of events and rooms, where a single leftover would fail them.
  explicit Panel(HarnessOptions o = {}, int windowW = 575, int windowH = 1024) : t(std::move(o)) {
    t->setWindowSize(windowW, windowH);
    bootToMenu(t);
    t->room_goto(t->roomId("rm_parental"));
    t.step(3);
    // The menu's music plays on into the panel; the cases say themselves whether it plays.
    t->audio().stopSound(soundAsset(t.game(), menu_snd));
    clearEvents(t);
    t->console().clear();
  }
  // Throws when the button is absent, since gtest's ASSERT macros work only in functions returning
  // void and a null reference must not get out. The game owns the button: the reference is good
  // only while the panel's room lasts, so cases that leave the room fetch their buttons again.
  template <class T>
  T& get() {
    T* p = t.find<T>();
    if (!p) throw std::runtime_error("no such button");
    return *p;
  }
  TestGame t;
};

// Asks by sound asset and not by play id, so a copy counts whoever started it.
bool menuMusicPlaying(TestGame& t) {
  return t->audio().isSoundPlaying(soundAsset(t.game(), menu_snd));
}

// Reads the settings back from the file rather than from the globals, which shows that a switch
// also saved its change.
nlohmann::json savedSettings(TestGame& t) {
  return engine::ProtectedMap::load(t->files(), kSettingFile).value_or(nlohmann::json{});
}

// A panel picture as the loader caches it: "sprites/parental/" + file + ".png" under its name.
engine::SpriteId picture(TestGame& t, const std::string& file, const std::string& cacheName) {
  // The id is compared with a button's sprite_index, so file and cache name have to be the ones
  // the button itself loads with.
  return loadSprite(t.game(), "sprites/parental/" + file + ".png", cacheName);
}

// Not sorted, unlike the gate's answer buttons: callers rely on forEach visiting them in the order
// of kSocialPages, which is also their order from left to right. The links case compares addresses
// in this order and the layout case computes x from the index.
std::vector<oPcSocialNetworkBtn*> socialButtons(TestGame& t) {
  std::vector<oPcSocialNetworkBtn*> out;
  t->forEach<oPcSocialNetworkBtn>([&](oPcSocialNetworkBtn& b) { out.push_back(&b); });
  return out;
}

}  // namespace

// Every case runs in a fresh game: force a starting state, press, then compare the globals, the
// music, the saved file, the pictures and the events. The two switches are not symmetrical.
// Turning the sound off takes the music with it, while turning it on again leaves the music off.
TEST(ParentalPanel, MusicAndSoundSwitches) {
  struct Case {
    const char* name;
    bool music, sound, playing;  // before
    std::vector<const char*> presses;  // "music" / "sound"
    bool musicAfter, soundAfter, playingAfter;
    // The complete list, in order. When the sound switch also turns the music off, only {"sound",
    // "off"} is expected, with no event for the music.
    std::vector<std::vector<std::string>> events;  // after "settings"
  };
  const Case cases[] = {
      {"sound off with music on", true, true, true, {"sound"}, false, false, false,
       {{"sound", "off"}}},
      {"sound on again leaves the music off", true, true, true, {"sound", "sound"}, false, true,
       false, {{"sound", "off"}, {"sound", "on"}}},
      {"music on while sound is off plays the menu music", false, false, false, {"music"}, true,
       false, true, {{"music", "on"}}},
      {"music off stops the menu music", true, true, true, {"music"}, false, true, false,
       {{"music", "off"}}},
      {"music on starts the menu music", false, true, false, {"music"}, true, true, true,
       {{"music", "on"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel p;
    TestGame& t = p.t;
    // Written straight into the globals, past the switches, so the buttons still show the old
    // state until showState is called below.
    t.g().music = c.music;
    t.g().sound = c.sound;
    if (c.playing) snd(t.game(), menu_snd, true, 1);
    // Makes sure the starting state took hold; otherwise the cases that stop the music would pass
    // without it ever having played.
    ASSERT_EQ(menuMusicPlaying(t), c.playing);
    auto& musicBtn = p.get<oPcMusicBtn>();
    auto& soundBtn = p.get<oPcSoundBtn>();
    musicBtn.showState();
    soundBtn.showState();
    // With "sound", "sound" from everything on: the first press sets sound and music to false and
    // stops the menu music, the second sets only sound back to true. That ends with music false,
    // sound true and nothing playing.
    for (const char* which : c.presses) {
      // Through string_view, because == on two const char* would compare addresses and not the
      // text.
      if (std::string_view(which) == "music")
        press(t, musicBtn);
      else
        press(t, soundBtn);
    }
    EXPECT_EQ(t.g().music, c.musicAfter);
    EXPECT_EQ(t.g().sound, c.soundAfter);
    EXPECT_EQ(menuMusicPlaying(t), c.playingAfter);
    const nlohmann::json saved = savedSettings(t);
    // The default -1 equals neither 0 nor 1, so a setting missing from the saved file fails the
    // check.
    EXPECT_EQ(saved.value("music", -1), c.musicAfter ? 1 : 0);
    EXPECT_EQ(saved.value("sound", -1), c.soundAfter ? 1 : 0);
    // Each switch shows its setting.
    EXPECT_EQ(musicBtn.sprite_index, c.musicAfter ? picture(t, "musicOn", "spPkMusicOn")
                                                   : picture(t, "musicOff", "spPkMusicOff"));
    EXPECT_EQ(soundBtn.sprite_index, c.soundAfter ? picture(t, "soundOn", "spPkSoundOn")
                                                   : picture(t, "soundOff", "spPkSoundOff"));
    std::vector<std::string> want;
    for (const auto& e : c.events) want.push_back(ev(t, "settings", e));
    EXPECT_EQ(events(t), want);
  }
}

// Starts one copy under a known id, switches the music on and then stops just that copy. If the
// press had started another, the asset would still count as playing.
TEST(ParentalPanel, MusicOnWhileTheMenuMusicPlaysDoesNotStartItAgain) {
  Panel p;
  TestGame& t = p.t;
  t.g().music = false;
  const engine::PlayId playing = t->audio().play(soundAsset(t.game(), menu_snd), 1, true);
  press(t, p.get<oPcMusicBtn>());
  // Without this the last check would also pass if the press had done nothing.
  ASSERT_TRUE(t.g().music);
  t->audio().stop(playing);
  EXPECT_FALSE(menuMusicPlaying(t)) << "a second copy was started";
}

// Presses every outward button in a fixed order and checks the event and the dialog after each
// press, then the addresses as one list at the end.
TEST(ParentalPanel, LinksOnlineAndOffline) {
  using namespace outward_links;
  struct Case {
    const char* name;
    engine::OsType os;
    bool network;
    std::vector<std::string> urls;  // asked for, in order: rate, four social, other games, privacy, terms
    bool rated;
  };
  const std::string androidRate = "market://details?id=" + std::string(kAppPackageName);
  std::vector<std::string> social;
  for (const SocialPage& s : kSocialPages) social.emplace_back(s.url);
  // Takes its lists by value, so that social can be used again for the next case.
  auto join = [&](std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // The platform only matters as iOS or not: the desktop row expects the Android store addresses
  // and the "Other" pages. Offline, the social buttons still open their pages, while the others
  // stop at the no-internet dialog and leave "rate" unset.
  const Case cases[] = {
      {"desktop online", engine::OsType::Desktop, true,
       join(join({androidRate}, social),
            {std::string(kDeveloperPageAndroid), std::string(kPrivacyOther), std::string(kTermsOther)}),
       true},
      {"ios online", engine::OsType::Ios, true,
       join(join({std::string(kIosStorePage)}, social),
            {std::string(kDeveloperPageIos), std::string(kPrivacyIos), std::string(kTermsIos)}),
       true},
      {"offline: only the social pages", engine::OsType::Android, false, social, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions o;
    o.os = c.os;
    o.network = c.network;
    Panel p(o);
    TestGame& t = p.t;
    struct Press {
      PcButton* button;
      const char* event;  // nullptr: none
      int dialogDepth;    // offline: the no-internet dialog's depth; 0 = no dialog
    };
    std::vector<Press> presses = {{&p.get<oPcRateUsBtn>(), "rate_us", -1000}};
    for (oPcSocialNetworkBtn* b : socialButtons(t)) presses.push_back({b, "social_media", 0});
    presses.push_back({&p.get<oPcOtherGamesBtn>(), "other_games", -1000});
    presses.push_back({&p.get<oPrivasy>(), nullptr, -1100});
    presses.push_back({&p.get<oTerms>(), nullptr, -1100});
    // Grows along with the presses and is compared whole each time, so an unexpected event, for
    // example from the privacy button, shows up at the press that sent it.
    std::vector<std::string> want;
    for (const Press& pr : presses) {
      SCOPED_TRACE(pr.button->objectName());
      press(t, *pr.button);
      if (pr.event) want.push_back(ev(t, "settings", {pr.event}));
      EXPECT_EQ(events(t), want) << "the event comes before the network check";
      const oDlgNoInetController* dialog = t.find<oDlgNoInetController>();
      // The social buttons carry depth 0 and so take the other branch even offline, where no
      // dialog may appear.
      if (!c.network && pr.dialogDepth != 0) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->x, 287.5f);
        EXPECT_FLOAT_EQ(dialog->y, 512);
        EXPECT_EQ(dialog->depth(), pr.dialogDepth);
        // Closing it here also clears the way for the next press, which looks for a dialog of its
        // own.
        t.pressBack();  // the dialog takes the back key before the home button
        EXPECT_FALSE(t->exists<oDlgNoInetController>());
        EXPECT_EQ(t->roomName(), "rm_parental");
      } else {
        EXPECT_EQ(dialog, nullptr);
      }
    }
    EXPECT_EQ(links(t), c.urls);
    int lines = 0;
    // rfind with position 0 tests for a prefix; each match adds 1.
    for (const std::string& l : t->console().lines()) lines += l.rfind("open url: ", 0) == 0;
    EXPECT_EQ(lines, static_cast<int>(c.urls.size())) << "one console line per link";
    // A missing "rate" counts as 0. Offline the "rate_us" event is sent all the same, but the game
    // must not be marked as rated.
    EXPECT_EQ(t.g().setting.value("rate", 0), c.rated ? 1 : 0);
  }
}

TEST(ParentalPanel, TheDesktopOpenerRefusesTheStoreSchemeAndLogsIt) {
  Panel p;
  TestGame& t = p.t;
  // Takes the place of the recording opener, so links() cannot be used from here on: its
  // dynamic_cast to the recording type would throw.
  t->setUrlOpener(std::make_unique<engine::DesktopUrlOpener>(&t->console()));
  press(t, p.get<oPcRateUsBtn>());
  const std::string url = "market://details?id=" + std::string(kAppPackageName);
  // Both lines are expected: "open url" records the request, not its success, and the refusal
  // follows from the opener.
  EXPECT_TRUE(t.logged("open url: " + url));
  EXPECT_TRUE(t.logged("url refused: " + url));
}

TEST(ParentalPanel, WaysOut) {
  struct Case {
    const char* name;
    std::function<void(Panel&)> leave;
    // Each entry is an event of its own. "exit" comes with every way out, "back" before it only
    // for the home button and the back key.
    std::vector<std::string> events;  // after "settings"
    std::string room;
    bool crossFade;
  };
  const Case cases[] = {
      {"home button", [](Panel& p) { press(p.t, p.get<obj_btnBackParental>(), 0); },
       {"back", "exit"}, "rm_menu", false},
      {"back key", [](Panel& p) { p.t.pressBack(); }, {"back", "exit"}, "rm_menu", false},
      {"language button", [](Panel& p) { press(p.t, p.get<oPcLanguageBtn>(), 0); }, {"exit"},
       "rm_langSel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel p;
    TestGame& t = p.t;
    // The ids are taken now because the controller and the buttons are gone once the room is left.
    // That the heading exists beforehand gives the later check that it was deleted its meaning.
    const engine::SpriteId heading = p.get<oPcController>().spTextSettings.id();
    const engine::SpriteId rateLabel = p.get<oPcRateUsBtn>().label.id();
    ASSERT_TRUE(t->sprites().exists(heading));
    c.leave(p);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == c.room; }, 30));
    EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", c.room}));
    EXPECT_EQ(t->exists<obj_swap_room>(), c.crossFade);
    std::vector<std::string> want;
    for (const std::string& e : c.events) want.push_back(ev(t, "settings", {e}));
    EXPECT_EQ(events(t, "settings"), want);
    EXPECT_FALSE(t->exists<oPcController>());
    EXPECT_FALSE(t->exists<PcButton>());
    EXPECT_FALSE(t->sprites().exists(heading));
    EXPECT_FALSE(t->sprites().exists(rateLabel));
  }

  // Back from the language chooser the panel starts afresh.
  Panel p;
  TestGame& t = p.t;
  t->room_goto(t->roomId("rm_langSel"));
  t.step(2);
  t->room_goto(t->roomId("rm_parental"));
  t.step(3);
  EXPECT_EQ(events(t, "settings"),
            (std::vector<std::string>{ev(t, "settings", {"exit"}), ev(t, "settings", {"enter"})}));
  // Four and not eight: the first visit's buttons did not survive beside the new ones.
  EXPECT_EQ(t->count<oPcSocialNetworkBtn>(), 4u);
}

// The test creates the button itself in rooms other than the panel. In rLevelCreateData a tap
// leads to the menu but the back key leaves the room as it is; in rMgDressupPrize both lead to the
// menu.
TEST(ParentalPanel, HomeButtonInEachOfItsRooms) {
  struct Case {
    const char* room;
    bool byBackKey;
    std::string after;  // the room it leads to
  };
  const Case cases[] = {
      {"rMgDressupPrize", false, "rm_menu"},
      {"rMgDressupPrize", true, "rm_menu"},
      {"rLevelCreateData", false, "rm_menu"},
      {"rLevelCreateData", true, "rLevelCreateData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + (c.byBackKey ? " back key" : " tap"));
    TestGame t;
    bootToMenu(t);
    t->room_goto(t->roomId(c.room));
    t.step(2);
    auto& home = t->create<obj_btnBackParental>(100, 100, 0);
    EXPECT_EQ(home.depth(), -100);
    t.step(2);
    clearEvents(t);
    t->console().clear();
    if (c.byBackKey)
      t.pressBack();
    else
      press(t, home, 0);
    // Where the room should stay, these frames give a wrong room change time to show.
    t.step(5);
    EXPECT_EQ(t->roomName(), c.after);
    if (c.after != c.room) {
      EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", "rm_menu"}));
      EXPECT_FALSE(t->exists<obj_swap_room>());
    }
    EXPECT_TRUE(events(t, "settings").empty()) << "no analytics of its own outside the panel";
  }
}

// On the taller window ratioH is 1280 / 1024 = 1.25 and the view starts at -(1280 - 1024) / 2 =
// -128. The music button, at 267 on the plain screen, therefore moves to -128 + 267 * 1.25 =
// 205.75.
TEST(ParentalPanel, LayoutStretchesWithTheScreen) {
  struct Case {
    int windowW, windowH;
    float viewY, displayH, ratioH;
  };
  const Case cases[] = {{575, 1024, 0, 1024, 1}, {575, 1280, -128, 1280, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowH);
    Panel p({}, c.windowW, c.windowH);
    TestGame& t = p.t;
    // The camera is checked first, so that a failure further down points to the panel's own
    // layout.
    ASSERT_FLOAT_EQ(t.g().view_y, c.viewY);
    ASSERT_FLOAT_EQ(t.g().display_h, c.displayH);
    const oPcController& ctrl = p.get<oPcController>();
    EXPECT_FLOAT_EQ(ctrl.ratioH, c.ratioH);
    auto row = [&](float k) { return c.viewY + k * c.ratioH; };
    // Measured from the lower edge and not stretched: 994 on the plain screen and -128 + 1280 - 30
    // = 1122 on the taller one, where a stretched row 994 would give 1114.5.
    const float bottom = c.viewY + c.displayH - 30;
    struct Want {
      engine::Instance* inst;
      float x, y, scale;
      int depth;
    };
    const Want want[] = {
        {&p.get<obj_btnBackParental>(), t.g().view_x + 67, row(67), 1, -100},
        {&p.get<oPcMusicBtn>(), 287.5f - 75, row(267), 0.8f, -50},
        {&p.get<oPcSoundBtn>(), 287.5f + 75, row(267), 0.8f, -50},
        {&p.get<oPcLanguageBtn>(), 287.5f, row(420), 0.8f, -50},
        {&p.get<oPcRateUsBtn>(), 287.5f, row(580), 0.8f, -50},
        {&p.get<oPcOtherGamesBtn>(), 287.5f, row(890), 0.75f, -50},
        {&p.get<oPrivasy>(), 287.5f - 150, bottom, 1, -50},
        {&p.get<oTerms>(), 287.5f + 150, bottom, 1, -50},
    };
    for (const Want& w : want) {
      SCOPED_TRACE(w.inst->objectName());
      EXPECT_FLOAT_EQ(w.inst->x, w.x);
      EXPECT_FLOAT_EQ(w.inst->y, w.y);
      EXPECT_FLOAT_EQ(w.inst->image_xscale, w.scale);
      EXPECT_EQ(w.inst->depth(), w.depth);
    }
    const auto social = socialButtons(t);
    ASSERT_EQ(social.size(), 4u);
    const char* names[] = {"facebook", "youtube", "instagram", "twitter"};
    for (int i = 0; i < 4; ++i) {
      // 137.5, 237.5, 337.5 and 437.5: only the rows stretch, the spacing across stays the same.
      EXPECT_FLOAT_EQ(social[i]->x, 287.5f - 150 + 100 * i);
      EXPECT_FLOAT_EQ(social[i]->y, row(770));
      EXPECT_EQ(social[i]->spriteName, names[i]);
      EXPECT_EQ(social[i]->sprite_index, picture(t, names[i], std::string("spPk") + names[i]));
    }
    EXPECT_FLOAT_EQ(ctrl.rowY(140), row(140));
    EXPECT_FLOAT_EQ(ctrl.rowY(700), row(700));
  }
}

// Renders the expected text once as a reference and compares the button's label with it pixel by
// pixel after each change of language.
TEST(ParentalPanel, TheRateLabelReadsTheSameInEveryLanguage) {
  Panel p;
  TestGame& t = p.t;
  const engine::SpriteId reference = _text_to_sprite(t.game(), "Оценить игру", 52, 6, 600);
  const engine::Image* want = t->sprites().frameImage(reference, 0);
  ASSERT_NE(want, nullptr);
  t.g().firstMenuEnter = false;  // the chooser shows its rows and keeps the language it is given
  for (const char* lang : {"en", "ru", "de", "es", "fr", "pt", "tr"}) {
    SCOPED_TRACE(lang);
    // The language is set before the panel is left and entered again, because the label belongs to
    // a button that is made anew with the room; hence also the fresh get in every round.
    t.g().current_mod = lang;
    t->room_goto(t->roomId("rm_langSel"));
    t.step(2);
    t->room_goto(t->roomId("rm_parental"));
    t.step(3);
    const engine::Image* got = t->sprites().frameImage(p.get<oPcRateUsBtn>().label.id(), 0);
    ASSERT_NE(got, nullptr);
    // Sizes are compared as well as pixels, since images of different shape can hold the same
    // number of bytes.
    EXPECT_EQ(got->width, want->width);
    EXPECT_EQ(got->height, want->height);
    EXPECT_EQ(got->rgba, want->rgba);
    // The language button shows the language's own label picture.
    EXPECT_EQ(p.get<oPcLanguageBtn>().languageLabel,
              loadSprite(t.game(), std::string("sprites/parental/language/") + lang + ".png",
                         std::string("spPkLangText") + lang));
  }
  // The test made this sprite, so it deletes it, and only after the loop, because want is read in
  // every round.
  sprite_delete_safe(t.game(), reference);
}
