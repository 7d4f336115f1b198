// The attachment checker: slot buttons and the value row, what a value applied puts on the model
// girl (and on the start-girl tab's presets), the second mouse button, the two framings, numbers
// the girl has no attachment for, and the same room positions at three window sizes.
#include "dressup/girl/oGirlParrent.hpp"
#include "editor/checker/oGirlChangeNumberMinus.hpp"
#include "editor/checker/oGirlChangeNumberPlus.hpp"
#include "editor/checker/oGirlChangeNumberValue.hpp"
#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/start/oMGDLDCGirlStart.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor_fixture.hpp"
#include "frame/sound/snd.hpp"
#include "frame/touch/obj_mtPool.hpp"

using namespace editor_test;

namespace {

struct Checker {
  Editor e;
  oMGDLDCCheckAttachmentBtn* tab = nullptr;

  explicit Checker(int w = 1366, int h = 768) {
    e.boot();
    e.enter(w, h);
    tab = e.t.find<oMGDLDCCheckAttachmentBtn>();
    e.showTab<oMGDLDCCheckAttachmentBtn>();
  }
  oGirlParrent& girl() { return *e.t->get<oGirlParrent>(tab->oGirl); }
  oGirlChangeSlotBtn* slot(const std::string& label) {
    oGirlChangeSlotBtn* found = nullptr;
    e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
      if (b.text == label) found = &b;
    });
    return found;
  }
  oGirlChangeNumberValue* field() { return e.t.find<oGirlChangeNumberValue>(); }
  oGirlChangeNumberMinus* minus() { return e.t.find<oGirlChangeNumberMinus>(); }
  oGirlChangeNumberPlus* plus() { return e.t.find<oGirlChangeNumberPlus>(); }
  void choose(const std::string& label) { e.tapOn(*slot(label)); }
  // Sets the value with the buttons (tens by the second button) and applies it.
  void apply(int value) {
    int v = field()->value;
    while (value - v >= 10) e.rightClick(plus()->x, plus()->y), v += 10;
    while (v - value >= 10) e.rightClick(minus()->x, minus()->y), v -= 10;
    while (v < value) e.tapOn(*plus()), ++v;
    while (v > value) e.tapOn(*minus()), --v;
    ASSERT_EQ(field()->value, value);
    e.tapOn(*field());
  }
  std::string wears(const char* skeletonSlot) { return std::string(girl().skeleton().attachmentName(skeletonSlot)); }
};

TEST(EditorChecker, SlotChosenValueRowAndAppliedValues) {
  Checker c;
  EXPECT_TRUE(c.girl().visible);
  EXPECT_EQ(c.field(), nullptr) << "no value row before a slot is chosen";
  c.choose("print");
  ASSERT_NE(c.field(), nullptr);
  EXPECT_TRUE(c.slot("print")->active);
  EXPECT_EQ(c.slot("print")->color, 32768);
  EXPECT_EQ(c.field()->value, 0);
  EXPECT_EQ(c.field()->slot, 15);
  c.apply(7);
  EXPECT_EQ(c.wears("print"), "print_7");
  EXPECT_EQ(c.slot("print")->attachmentValue, 7);
  c.choose("glasses");
  EXPECT_FALSE(c.slot("print")->active);
  EXPECT_EQ(c.field()->value, 0);
  c.choose("print");
  EXPECT_EQ(c.field()->value, 7) << "the slot's last applied value";
  EXPECT_EQ(c.e.t->count<oGirlChangeNumberValue>(), 1u);
  EXPECT_EQ(c.e.t->count<oGirlChangeNumberMinus>(), 1u);
  EXPECT_EQ(c.e.t->count<oGirlChangeNumberPlus>(), 1u);

  // A value changed but not applied is dropped by any slot press, the same one too; changing it
  // changes nothing on the girl.
  c.e.tapOn(*c.plus());
  c.e.tapOn(*c.plus());
  EXPECT_EQ(c.field()->value, 9);
  EXPECT_EQ(c.wears("print"), "print_7");
  c.choose("print");
  EXPECT_EQ(c.field()->value, 7);
  EXPECT_EQ(c.slot("print")->attachmentValue, 7);
}

TEST(EditorChecker, TheSecondButtonStepsByTenAtOnce) {
  Checker c;
  c.choose("bezel");
  for (int k = 0; k < 5; ++k) c.e.tapOn(*c.plus());
  ASSERT_EQ(c.field()->value, 5);
  c.e.t.step(20);
  obj_mtPool* pool = touchPool(c.e.t.game());
  ASSERT_FALSE(pool->lockRunning());
  ASSERT_FALSE(c.e.t->audio().isSoundPlaying(soundAsset(c.e.t.game(), "fx_click")));
  float wx, wy;
  c.e.t->roomToWindow(c.minus()->x, c.minus()->y, &wx, &wy);
  c.e.t.input().setSecondButton(true, wx, wy);
  c.e.t.step();
  EXPECT_EQ(c.field()->value, -5) << "at the press";
  EXPECT_FALSE(pool->lockRunning()) << "no press lock";
  EXPECT_FALSE(c.e.t->audio().isSoundPlaying(soundAsset(c.e.t.game(), "fx_click"))) << "no click";
  c.e.t.step();
  EXPECT_FLOAT_EQ(c.minus()->image_xscale, 1) << "no press animation";
  c.e.t.input().setSecondButton(false, wx, wy);
  c.e.t.step();
  EXPECT_EQ(c.field()->value, -5);
  c.e.tapOn(*c.plus());
  EXPECT_EQ(c.field()->value, -4);
  c.e.rightClick(c.plus()->x, c.plus()->y);
  EXPECT_EQ(c.field()->value, 6);

  // Hidden with their tab, the minus and the plus take no second-button presses.
  c.e.tapOn(*c.e.on(0, 0));
  c.e.showTab<oMGDLDCGirlFinishBtn>();
  ASSERT_FALSE(c.minus()->visible);
  c.e.rightClick(c.minus()->x, c.minus()->y);
  c.e.rightClick(c.plus()->x, c.plus()->y);
  EXPECT_EQ(c.field()->value, 6);
  // Shown again, the row is as it was.
  c.e.showTab<oMGDLDCCheckAttachmentBtn>();
  EXPECT_TRUE(c.minus()->visible && c.minus()->mt_enable);
  EXPECT_EQ(c.field()->value, 6);
  EXPECT_TRUE(c.slot("bezel")->active);
}

TEST(EditorChecker, WhatAValuePutsOnTheGirl) {
  Checker c;
  // Lip decoration 3 is worn as image 3; lips 3 take it off, and the other way round.
  c.choose("lipDec");
  c.apply(3);
  EXPECT_EQ(c.wears("mk_dec_lip_top"), "mk_dec_lip_top_3");
  EXPECT_EQ(c.slot("lipDec")->attachmentValue, 3);
  c.choose("lip");
  c.apply(3);
  EXPECT_EQ(c.wears("mk_lip_top"), "mk_lip_top_3");
  EXPECT_EQ(c.wears("mk_dec_lip_top"), "");
  c.choose("lipDec");
  EXPECT_EQ(c.field()->value, 3);
  c.e.tapOn(*c.field());
  EXPECT_EQ(c.wears("mk_dec_lip_top"), "mk_dec_lip_top_3");
  EXPECT_EQ(c.wears("mk_lip_top"), "");

  // A top puts the bottom last applied on again (bottom 0 before any).
  std::vector<DressupLook> looks;
  c.e.t->forEach<oMGDLDCGirlStart>([&](oMGDLDCGirlStart& g) { looks.push_back(g.startDressup); });
  ASSERT_EQ(looks.size(), 6u);
  c.choose("top");
  c.apply(2);
  EXPECT_EQ(c.wears("clothes/body"), "clothes/body_2");
  EXPECT_EQ(c.wears("clothes/butt"), "clothes/butt_0");
  // The presets of the start-girl tab wear that top over their own outfit's bottom; their stored
  // looks do not change.
  std::size_t k = 0;
  c.e.t->forEach<oMGDLDCGirlStart>([&](oMGDLDCGirlStart& g) {
    EXPECT_EQ(g.skeleton().attachmentName("clothes/body"), "clothes/body_2");
    EXPECT_EQ(g.skeleton().attachmentName("clothes/butt"), "clothes/butt_" + *looks[k].attachmentName("bottom"));
    EXPECT_EQ(g.startDressup, looks[k]);
    ++k;
  });
  c.choose("bottom");
  c.apply(3);
  EXPECT_EQ(c.wears("clothes/butt"), "clothes/butt_3");
  EXPECT_EQ(c.wears("clothes/body"), "clothes/body_2");
  // A full takes top and bottom off; the next top brings the last bottom back.
  c.choose("full");
  c.apply(5);
  EXPECT_EQ(c.wears("clothes/body"), "clothes/body_f_5");
  EXPECT_EQ(c.wears("clothes/butt"), "clothes/butt_f_5");
  c.choose("top");
  c.apply(4);
  EXPECT_EQ(c.wears("clothes/body"), "clothes/body_4");
  EXPECT_EQ(c.wears("clothes/butt"), "clothes/butt_3") << "the last bottom on again";
  c.choose("hair");
  c.apply(2);
  k = 0;
  c.e.t->forEach<oMGDLDCGirlStart>([&](oMGDLDCGirlStart& g) {
    EXPECT_EQ(g.skeleton().attachmentName("mk_hair_up"), "mk_hair_up_2");
    EXPECT_EQ(g.skeleton().attachmentName("clothes/butt"), "clothes/butt_3");
    EXPECT_EQ(g.startDressup, looks[k]);
    ++k;
  });
}

TEST(EditorChecker, FaceAndBodyViews) {
  Checker c;
  oGirlParrent& girl = c.girl();
  const float x = girl.x;
  const std::string bracelet = c.wears("bracelet_left"), hair = c.wears("mk_hair_up");
  EXPECT_FLOAT_EQ(girl.image_xscale, 0.7f);
  EXPECT_FLOAT_EQ(girl.y, 484);
  for (const char* label : {"face", "brow", "hair", "lip", "lipDec", "eyes", "eyesDec", "lashes", "lashesShad",
                            "lashesShadDec"}) {
    c.choose("shoes");
    EXPECT_FLOAT_EQ(girl.image_xscale, 0.7f) << label;
    c.choose(label);
    EXPECT_FLOAT_EQ(girl.image_xscale, 1.4f) << label;
    EXPECT_FLOAT_EQ(girl.image_yscale, 1.4f) << label;
    EXPECT_FLOAT_EQ(girl.y, 950) << label;
  }
  for (const char* label : {"top", "bottom", "full", "shoes", "print", "glasses", "bezel", "earring", "necklace",
                            "bracelet"}) {
    c.choose("face");
    c.choose(label);
    EXPECT_FLOAT_EQ(girl.image_xscale, 0.7f) << label;
    EXPECT_FLOAT_EQ(girl.y, 484) << label;
  }
  EXPECT_FLOAT_EQ(girl.x, x) << "her x never changes";
  // Choosing a slot puts nothing on.
  EXPECT_EQ(c.wears("bracelet_left"), bracelet);
  EXPECT_EQ(c.wears("mk_hair_up"), hair);
}

TEST(EditorChecker, NumbersWithoutAnAttachmentLeaveTheSlotEmptyAndSaySo) {
  Checker c;
  struct Case {
    const char* label;
    int value;
    const char* slot;      // a skeleton slot of the group
    const char* missing;   // the attachment named in the line
  };
  const Case cases[] = {{"print", -5, "print", "print_-5"},
                        {"print", 9999, "print", "print_9999"},
                        {"lipDec", -5, "mk_dec_lip_top", "mk_dec_lip_top_-5"},
                        {"necklace", 9999, "necklace", "necklace_9999"},
                        {"top", -5, "clothes/body", "clothes/body_-5"},
                        {"eyes", 9999, "mk_eyes", "mk_eyes_pupil_9999_unp"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.label) + " " + std::to_string(k.value));
    c.choose(k.label);
    c.field()->value = k.value;  // far values set straight; the buttons have no bounds either
    c.e.t->console().clear();
    c.e.tapOn(*c.field());
    EXPECT_EQ(c.wears(k.slot), "");
    EXPECT_EQ(c.slot(k.label)->attachmentValue, k.value);
    int lines = 0;
    for (const std::string& line : c.e.t->console().lines())
      if (line.find("checkAttachment") != std::string::npos) {
        ++lines;
        EXPECT_NE(line.find(k.missing), std::string::npos) << line;
      }
    EXPECT_EQ(lines, 1);
    c.e.t.step(30);  // drawn without a fault
  }
  // A number the girl has logs nothing.
  c.choose("print");
  c.field()->value = 1;
  c.e.t->console().clear();
  c.e.tapOn(*c.field());
  EXPECT_EQ(c.wears("print"), "print_1");
  EXPECT_FALSE(c.e.t.logged("checkAttachment"));
}

TEST(EditorChecker, RoomPositionsTheSameAtEveryWindow) {
  struct Placed {
    std::string what;
    float x, y;
  };
  auto layout = [](int w, int h) {
    Checker c(w, h);
    std::vector<Placed> out;
    c.e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) { out.push_back({b.text, b.x, b.y}); });
    c.choose("shoes");
    out.push_back({"minus", c.minus()->x, c.minus()->y});
    out.push_back({"value", c.field()->x, c.field()->y});
    out.push_back({"plus", c.plus()->x, c.plus()->y});
    out.push_back({"girl body", c.girl().x, c.girl().y});
    c.choose("face");
    out.push_back({"girl face", c.girl().x, c.girl().y});
    return out;
  };
  const std::vector<Placed> reference = layout(1366, 768);
  ASSERT_EQ(reference.size(), 25u);
  // At the reference window, the layout of the table around c = 683.
  const std::map<std::string, std::pair<float, float>> table = {
      {"bottom", {583, 150}},  {"top", {583, 225}},         {"full", {583, 300}},          {"shoes", {583, 375}},
      {"brow", {583, 450}},    {"hair", {783, 150}},        {"face", {783, 225}},          {"lip", {783, 300}},
      {"lipDec", {783, 375}},  {"eyes", {783, 450}},        {"eyesDec", {983, 150}},       {"lashes", {983, 225}},
      {"lashesShad", {983, 300}}, {"lashesShadDec", {983, 375}}, {"print", {983, 450}},     {"glasses", {583, 525}},
      {"bezel", {583, 600}},   {"earring", {783, 525}},     {"necklace", {783, 600}},      {"bracelet", {983, 525}},
      {"minus", {583, 700}},   {"value", {783, 700}},       {"plus", {983, 700}},          {"girl body", {1283, 484}},
      {"girl face", {1283, 950}}};
  for (const Placed& p : reference) {
    auto it = table.find(p.what);
    ASSERT_NE(it, table.end()) << p.what;
    EXPECT_NEAR(p.x, it->second.first, 0.01) << p.what;
    EXPECT_NEAR(p.y, it->second.second, 0.01) << p.what;
  }
  for (auto [w, h] : {std::pair{1024, 575}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::vector<Placed> other = layout(w, h);
    ASSERT_EQ(other.size(), reference.size());
    for (std::size_t k = 0; k < other.size(); ++k) {
      EXPECT_EQ(other[k].what, reference[k].what);
      EXPECT_NEAR(other[k].x, reference[k].x, 0.01) << other[k].what;
      EXPECT_NEAR(other[k].y, reference[k].y, 0.01) << other[k].what;
    }
  }
}

}  // namespace

namespace {

TEST(EditorChecker, LeavingTheRoomLetsTheGirlsPicturesGo) {
  Editor e;
  e.boot();
  const std::size_t before = e.t->sprites().liveCount();
  e.enter();
  EXPECT_GT(e.t->sprites().liveCount(), before + 500);
  ASSERT_TRUE(e.t->sprites().exists(e.t.g().spMainGirl)) << "seven girls in the room";
  EXPECT_EQ(e.t->count<oGirlParrent>(), 7u);
  room_goto_ext(e.t.game(), "rm_menu", kEffectNone, true);
  ASSERT_TRUE(e.t.stepUntil([&] { return e.t->roomName() == "rm_menu"; }, 60));
  e.t.step(5);
  EXPECT_EQ(e.t->count<oGirlParrent>(), 0u);
  EXPECT_FALSE(e.t->sprites().exists(e.t.g().spMainGirl));
  // The girl's pictures are many hundreds; the editor keeps only its own few buttons for the run.
  EXPECT_LE(e.t->sprites().liveCount(), before + e.t.g().editorSprites.size());
}

}  // namespace
