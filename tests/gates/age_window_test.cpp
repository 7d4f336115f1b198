// The age-gate window: the confirm's own press animation, what confirming sends and hands over,
// the texts per language, the privacy link, the back key, the sound, and the wheel inside the
// window (openings, OK and Cancel).
#include <cmath>

#include "age_fixture.hpp"
#include "frame/dialogs/oDlgParrent.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/outward_links.hpp"

using namespace age_test;

namespace {

std::string gateEvent(const std::string& inner) { return "ads_counter:{\"age_gate\":" + inner + "}"; }

}  // namespace

TEST(AgeWindow, ConfirmShrinksToNinetyFivePercentAndActsOnTheNinthFrame) {
  TestGame t;
  openGate(t);
  chooseFirst(t, 14);
  clearEvents(t);
  auto& c = *t.find<obj_age_input_confirm>();
  const float full = c.image_xscale;
  // The press comes in frame 1; frame n shows |2 * (n + 1) / 10 - 1| of the way back.
  const float want[] = {0.98f, 0.97f, 0.96f, 0.95f, 0.96f, 0.97f, 0.98f, 0.99f, 1.0f};
  t.touchDown(c.x, c.y);
  for (int frame = 1; frame <= 9; ++frame) {
    SCOPED_TRACE(frame);
    if (frame == 2) t.touchUp();
    if (frame == 3) t.touchDown(c.x, c.y);  // a second press during the animation: ignored
    if (frame == 4) t.touchUp();
    t.step();
    if (frame < 9) {
      ASSERT_TRUE(t->exists<obj_age_input_confirm>());
      EXPECT_NEAR(c.image_xscale, want[frame - 1] * full, 1e-4);
      EXPECT_TRUE(c.btn_frozen);
      EXPECT_TRUE(agesHandedOver(t).empty()) << "no action before the ninth frame";
    }
  }
  // Frame 9: the action, once.
  EXPECT_EQ(agesHandedOver(t), (std::vector<std::string>{"14"}));
  EXPECT_EQ(t->roomName(), "rm_menu");
  EXPECT_EQ(events(t, "ads_counter"),
            (std::vector<std::string>{gateEvent("{\"age_input\":\"14\"}"), gateEvent("{\"adult\":\"1\"}")}));
}

TEST(AgeWindow, ConfirmHandsOverTheAgeAndReportsWhetherAnAdult) {
  struct Case {
    int age;
    const char* adult;
  };
  for (const Case c : {Case{13, "0"}, Case{14, "1"}}) {
    SCOPED_TRACE(c.age);
    TestGame t;
    bootToMenu(t);
    ads(t).requestAge();
    t.step();
    EXPECT_TRUE(t->audio().pausedAll()) << "sounds pause with the window";
    chooseFirst(t, c.age);
    EXPECT_TRUE(t->audio().pausedAll());
    EXPECT_FALSE(window(t).start);
    EXPECT_EQ(window(t).age, c.age);
    confirm(t);
    EXPECT_FALSE(t->audio().pausedAll()) << "and come back with the confirm";
    EXPECT_EQ(agesHandedOver(t), (std::vector<std::string>{std::to_string(c.age)}));
    EXPECT_EQ(events(t, "ads_counter"),
              (std::vector<std::string>{gateEvent("\"age_request\""),
                                        gateEvent("{\"age_input\":\"" + std::to_string(c.age) + "\"}"),
                                        gateEvent(std::string("{\"adult\":\"") + c.adult + "\"}")}));
    EXPECT_TRUE(t.logged("AGE WINDOW"));
    EXPECT_EQ(t->roomName(), "rm_menu");
    EXPECT_FALSE(t->exists<obj_age_input_window>());
    EXPECT_FALSE(t->exists<obj_age_input_confirm>());
    EXPECT_FALSE(t->exists<obj_age_input_link>());
  }
}

TEST(AgeWindow, NoWayOutWithoutAYear) {
  TestGame t;
  openGate(t);
  // The back key does nothing here.
  t.pressBack();
  EXPECT_EQ(t->roomName(), "rm_age_input");
  EXPECT_FALSE(t->exists<oDlgParrent>());
  // Confirm without a year opens the wheel in its first-choice mode, once.
  confirm(t);
  ASSERT_NE(wheel(t), nullptr);
  EXPECT_TRUE(wheel(t)->first_choose);
  t.find<obj_age_input_confirm>()->event_user(obj_age_input_confirm::kConfirmEvent);
  EXPECT_EQ(t->count<obj_age_input_list>(), 1u);
  t.pressBack();
  EXPECT_NE(wheel(t), nullptr) << "the back key does not close the wheel either";
  // OK on the placeholder is refused; Cancel closes the wheel and keeps "----".
  t.step(5);
  tapWheelButton(t, obj_age_input_btn::kOk);
  EXPECT_NE(wheel(t), nullptr);
  tapWheelButton(t, obj_age_input_btn::kCancel);
  EXPECT_EQ(wheel(t), nullptr);
  EXPECT_TRUE(window(t).start);
  confirm(t);
  EXPECT_EQ(t->roomName(), "rm_age_input");
  ASSERT_NE(wheel(t), nullptr);
  EXPECT_TRUE(wheel(t)->first_choose) << "the next opening is again a first choice";
  EXPECT_TRUE(t->audio().pausedAll());
  EXPECT_TRUE(agesHandedOver(t).empty());
}

TEST(AgeWindow, TheWheelInsideTheWindow) {
  TestGame t;
  openGate(t);
  openWheel(t);
  obj_age_input_list& l = *wheel(t);
  EXPECT_EQ(l.x, window(t).x);
  EXPECT_EQ(l.depth(), -3);
  // Its buttons wake five frames after it opened; the window behind takes no press meanwhile.
  obj_age_input_btn& ok = *wheelButton(t, obj_age_input_btn::kOk);
  EXPECT_EQ(ok.depth(), -4);
  EXPECT_EQ(ok.x, l.x + 85);
  EXPECT_EQ(ok.y, l.y + 155);
  EXPECT_TRUE(ok.mt_enable);
  t.tap(window(t).x + 120, window(t).y);  // the year field, beside the wheel's window
  EXPECT_EQ(t->count<obj_age_input_list>(), 1u);
  EXPECT_FALSE(window(t).press);
  // OK refused while the wheel is held or glides.
  t.touchDown(l.x, l.y + 40);
  t.step();
  ASSERT_TRUE(l.md);
  t.touchDown(ok.x, ok.y, 1);
  t.step();
  t.touchUp(1);
  t.touchUp();
  t.step();
  EXPECT_NE(wheel(t), nullptr) << "OK while another finger holds the wheel";
  ASSERT_NE(l.scr_spd, 0);
  t.tap(ok.x, ok.y);
  EXPECT_NE(wheel(t), nullptr) << "OK while it glides";
  settle(t);
  EXPECT_EQ(l.age, 15);
  // Two rows down: the year Y - 15 (age 15); OK writes the window's age.
  tapRows(t, 1);
  tapWheelButton(t, obj_age_input_btn::kOk);
  EXPECT_EQ(wheel(t), nullptr);
  EXPECT_FALSE(window(t).start);
  EXPECT_EQ(window(t).age, 15);

  // Opened again: at the chosen year, without a placeholder; Cancel keeps the chosen year.
  openWheel(t);
  ASSERT_NE(wheel(t), nullptr);
  EXPECT_FALSE(wheel(t)->first_choose);
  EXPECT_EQ(wheel(t)->age, 15);
  tapRows(t, 1);
  tapWheelButton(t, obj_age_input_btn::kCancel);
  EXPECT_EQ(window(t).age, 15);
  // And once more: a choice in the later mode is the row's own age.
  openWheel(t);
  tapRows(t, -1);
  tapWheelButton(t, obj_age_input_btn::kOk);
  EXPECT_EQ(window(t).age, 14);
}

TEST(AgeWindow, TheLayersCoverEveryCamera) {
  // The white layer of the window and the grey one of the wheel take every press on the screen,
  // on the tallest and the widest camera the screen fitting makes.
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{575, 1024}, Size{575, 1440}, Size{800, 1024}, Size{600, 1600}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    TestGame t;
    bootToMenu(t);
    t->setWindowSize(s.w, s.h);
    ads(t).requestAge();
    t.step();
    openWheel(t);
    const Globals& g = t.g();
    for (const engine::Instance* layer : {static_cast<engine::Instance*>(&window(t)),
                                          static_cast<engine::Instance*>(wheel(t))}) {
      float l, top, r, b;
      ASSERT_TRUE(layer->bbox(&l, &top, &r, &b));
      EXPECT_LE(l, g.view_x);
      EXPECT_LE(top, g.view_y);
      EXPECT_GE(r, g.view_x + g.display_w);
      EXPECT_GE(b, g.view_y + g.display_h);
    }
  }
}

TEST(AgeWindow, TextsPerLanguage) {
  struct Case {
    const char* lang;
    const char* confirm;
    const char* link;
    const char* promptStart;
    const char* title;
    const char* ok;
    const char* cancel;
  };
  const Case cases[] = {
      {"en", "Confirm", "Privacy policy", "Before your kids", "Year", "OK", "Cancel"},
      {"ru", "Confirm", "Privacy policy", "Before your kids", "Year", "OK", "Cancel"},
      {"tr", "Confirm", "Privacy policy", "Before your kids", "Year", "OK", "Cancel"},
      {"fr", "Confirmer", "Politique de confidentialité", "Avant que vos enfants", "Année",
       "D'accord", "Annuler"},
      {"de", "Bestätigen", "Datenschutzerklärung", "Bevor Ihre Kinder", "Jahr", "OK", "Abbrechen"},
      {"pl", "Potwierdź", "Polityka prywatności", "Zanim Twoje dzieci", "Rok", "OK", "Anuluj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    TestGame t;
    bootToMenu(t);
    t.g().current_mod = c.lang;
    ads(t).requestAge();
    t.step();
    obj_age_input_window& w = window(t);
    EXPECT_EQ(w.get_age_loc_text1(1), c.confirm);
    EXPECT_EQ(w.get_age_loc_text1(0).rfind(c.promptStart, 0), 0u);
    EXPECT_EQ(t.find<obj_age_input_link>()->text, c.link);
    // The prompt stands 180 above the centre, higher only when it would reach the year field.
    const engine::SpriteInfo* prompt = t->sprites().info(w.text_str.id());
    ASSERT_NE(prompt, nullptr);
    EXPECT_LE(w.promptY, w.y - 180);
    EXPECT_LE(w.promptY + prompt->bboxBottom + 1 - prompt->yorigin, w.y - 51 - obj_age_input_window::kPromptGap + 1e-3);
    EXPECT_GT(w.promptY - (prompt->yorigin - prompt->bboxTop), t.g().view_y + 30) << "below the link";
    openWheel(t);
    EXPECT_EQ(wheel(t)->get_age_loc_text2(0), c.title);
    EXPECT_EQ(wheel(t)->get_age_loc_text2(1), c.ok);
    EXPECT_EQ(wheel(t)->get_age_loc_text2(2), c.cancel);
    // Every picture of the texts was rendered.
    EXPECT_TRUE(t->sprites().exists(w.text_str.id()));
    EXPECT_TRUE(t->sprites().exists(t.find<obj_age_input_confirm>()->text.id()));
    EXPECT_TRUE(t->sprites().exists(wheel(t)->text_year.id()));
  }
}

TEST(AgeWindow, PrivacyLinkOpensOncePerPress) {
  struct Case {
    engine::OsType os;
    std::string_view page;
  };
  for (const Case c : {Case{engine::OsType::Desktop, outward_links::kPrivacyOther},
                       Case{engine::OsType::Ios, outward_links::kPrivacyIos}}) {
    HarnessOptions o;
    o.os = c.os;
    TestGame t(o);
    t.start();
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == "rm_menu"; }, 1200));
    t.step(15);
    ads(t).requestAge();
    t.step(2);
    ASSERT_EQ(t->roomName(), "rm_age_input");
    clearEvents(t);
    obj_age_input_link& l = *t.find<obj_age_input_link>();
    // The link's left edge 20 units in from the visible area's, its centre 20 units down.
    const engine::SpriteInfo* info = t->sprites().info(l.label.id());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(l.x, t.g().view_x + 20 + std::floor((info->bboxRight + 1 - info->bboxLeft) / 2.0f));
    EXPECT_EQ(l.y, t.g().view_y + 20);
    // Held for a second: one page, one event; lifted and pressed again: a second of each.
    t.touchDown(l.x, l.y);
    t.step(engine::kRoomSpeed);
    EXPECT_EQ(links(t), (std::vector<std::string>{std::string(c.page)}));
    t.touchUp();
    t.step();
    t.tap(l.x, l.y);
    EXPECT_EQ(links(t).size(), 2u);
    EXPECT_EQ(events(t, "ads_counter"),
              (std::vector<std::string>(2, gateEvent("\"policy_link\""))));
    EXPECT_TRUE(t.logged("open url: " + std::string(c.page)));
    EXPECT_EQ(t->roomName(), "rm_age_input");
  }
}

TEST(AgeGate, OneWholeRun) {
  TestGame t;
  bootToMenu(t);
  t->console().clear();
  ads(t).requestAge();
  t.step();
  openWheel(t);
  tapRows(t, 1);  // the year below the placeholder: age 14
  tapWheelButton(t, obj_age_input_btn::kOk);
  ASSERT_FALSE(window(t).start);
  confirm(t);
  t.step();
  EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_age_input", "rm_menu"}));
  EXPECT_TRUE(t->exists<obj_btnParental>());
  EXPECT_EQ(agesHandedOver(t), (std::vector<std::string>{"14"}));
  EXPECT_FALSE(t->audio().pausedAll());
  // Nothing of the gate stays behind, and its pictures go at the next purge.
  EXPECT_FALSE(t->exists<obj_age_input_list>());
  EXPECT_FALSE(t->exists<obj_age_input_btn>());
  EXPECT_EQ(t.g().show_age_window, 2);
}
