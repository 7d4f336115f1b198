// The gift box: its glide and growth to the centre, the three taps that open it, the things on
// their slots in their colours with the squares of empty ones emptied, the collectibles bars that
// fade in below it, what the prize screen's box reports and arms, and the shop-style box that
// goes away by itself.
#include <gtest/gtest.h>

#include "dressup/level/oDrpData.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/gift/oDrpPrizePrizeBtn.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeDecorCircle.hpp"
#include "levels/prize/oDrpPrizeDecorLenta.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"
#include "levels_fixture.hpp"

namespace {

using namespace levels_test;
using W = WearCategory;

// The first collectible of a category.
stThing firstCollectible(W category) {
  // The first match in catalogue order is also the one receive() puts into the store for n = 1, so
  // the prize built from it and the thing counted as received are the same.
  for (const stThing& thing : scDressupGetThings(category))
    if (thing.collection) return thing;
  // A category without collectibles gives a default stThing instead of a failure.
  return {};
}

// A booted game in an empty room of its own with the prize screen's controller (idle) holding a
// prize of a top and a pair of shoes (thing3 empty), both already granted.
struct Prize {
  // Builds the scene in a fixed order: boot, own room, tutorial flags, controller, level data,
  // prize things, received lists and last the box. Each test makes its own Prize, so no state
  // passes from one to the next.
  explicit Prize(bool tutorial = false) {
    bootToMenu(t);
    t->addRoom({"rm_gift_test", 575, 1024, nullptr});
    t->room_goto(t->roomId("rm_gift_test"));
    t.step(1);
    t.g().showTutor = tutorial;
    // The case without the tutorial in the pulse test expects its wait to be these same 300
    // frames.
    t.g().helpRepeatDelay = 300;
    // Made before the level's data, the controller judges nothing and runs no show of its own
    // (no likes bar, no box): only its leaving timers work, and the box here is the only one.
    controller = &t->create<oDrpPrizeController>(0, 0, 0);
    data = &t->create<oDrpData>(0, 0, 0);
    t.step(1);
    // The box's tap events are read back under this name.
    data->eventArg1 = "animals_1";
    top = firstCollectible(W::top);
    shoes = firstCollectible(W::shoes);
    controller->prizeThings.thing1 = prizeThingOf(t.game(), top);
    controller->prizeThings.thing2 = prizeThingOf(t.game(), shoes);
    // The lists hold the prize before the box opens, so a bar has to start one below the stored
    // count: the shoes go from "0 / 5" to "1 / 5".
    receive(t, W::top, 1);
    receive(t, W::shoes, 1);
    // The likes bar's place: 280 below the centre; the box stands 5 in front of it.
    box = &t->create<oDrpPrizePrizeBtn>(kCx, kCy + 280, -60);
    clearEvents(t);
  }
  // The box waits until it is told to move; mt_enable turning on marks the end of the glide.
  // ASSERT_TRUE leaves just this helper, which is why it returns void.
  void arrive() {
    box->on_start_movement();
    ASSERT_TRUE(t.stepUntil([&] { return box->mt_enable; }, 60));
  }
  // Aims at the box's present position, so the tap also hits it beside the likes bar or on its
  // way.
  void tapBox() { t.tap(box->x, box->y); }
  // Taps three times without waiting for the animations between, which works because a tap counts
  // during the previous one's animation. Afterwards the box takes no more taps.
  void open() {
    arrive();
    for (int i = 0; i < 3; ++i) tapBox();
  }
  // Runs until the box plays the animation.
  bool until(std::string_view animation, int frames = 600) {
    return t.stepUntil([&] { return box->animation() == animation; }, frames);
  }
  engine::SkeletonInstance& sk() { return *box->skeleton(); }

  TestGame t;
  // These point at instances that live in t and are valid only while they exist there.
  oDrpData* data = nullptr;
  oDrpPrizeController* controller = nullptr;
  oDrpPrizePrizeBtn* box = nullptr;
  stThing top, shoes;
};

TEST(GiftBox, GlidesToTheCentreGrowingAndTakesTapsOnlyThen) {
  Prize p;
  auto* ribbon = p.t.find<oDrpPrizeDecorLenta>();
  auto* glow = p.t.find<oDrpPrizeDecorCircle>();
  ASSERT_TRUE(ribbon && glow);
  // The box was created at kCx and has shifted itself by 129.5, to x = 417.
  EXPECT_FLOAT_EQ(p.box->x, kCx + 129.5f);
  EXPECT_FLOAT_EQ(p.box->image_xscale, 0.35f);
  // The companions take their depth from the box's -60: the ribbon 5 in front, the glow 5 behind.
  EXPECT_EQ(ribbon->depth(), -65);
  EXPECT_EQ(glow->depth(), -55);
  EXPECT_EQ(p.box->animation(), "idle_ws");
  p.tapBox();
  EXPECT_EQ(p.box->numberClicks, 0) << "waiting beside the likes bar";

  p.box->on_start_movement();
  std::vector<float> scales;
  for (int i = 0; i < 11; ++i) {
    p.t.step(1);
    scales.push_back(p.box->image_xscale);
  }
  // The scale grows by 0.027 a frame from 0.35. The ninth frame gives 0.593; a tenth full step
  // would give 0.62, so it is held at 0.6. The growth ends before the glide does, which the tap
  // below relies on.
  const std::vector<float> expected = {0.377f, 0.404f, 0.431f, 0.458f, 0.485f, 0.512f,
                                       0.539f, 0.566f, 0.593f, 0.6f,   0.6f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4) << i;
  p.tapBox();
  EXPECT_EQ(p.box->numberClicks, 0) << "still gliding";
  ASSERT_TRUE(p.t.stepUntil([&] { return p.box->mt_enable; }, 60));
  EXPECT_FLOAT_EQ(p.box->x, kCx);
  EXPECT_FLOAT_EQ(p.box->y, kCy);
  // The ribbon and the glow get one more frame to take over the box's place and scale before they
  // are compared.
  p.t.step(1);
  EXPECT_FLOAT_EQ(ribbon->x, kCx);
  EXPECT_FLOAT_EQ(glow->y, kCy);
  EXPECT_FLOAT_EQ(ribbon->image_xscale, 0.6f);
}

TEST(GiftBox, TapsCountOnPressAndTheThirdOpensIt) {
  Prize p;
  p.arrive();
  struct Tap {
    const char* animation;
    std::size_t glows;  // the first glow and the fresh one of each of the first two taps
    bool touchable;
  };
  // Each of the first two taps adds a glow to the one already there, giving 2 and then 3. The
  // third adds none and switches touch off.
  const Tap taps[] = {{"tap_1", 2, true}, {"tap_2", 3, true}, {"open", 3, false}};
  for (std::size_t i = 0; i < std::size(taps); ++i) {
    SCOPED_TRACE(i + 1);
    p.tapBox();  // during the previous tap's animation
    EXPECT_EQ(p.box->numberClicks, static_cast<int>(i + 1));
    EXPECT_EQ(p.box->animation(), taps[i].animation);
    EXPECT_EQ(p.t.find<oDrpPrizeDecorLenta>()->animation(), taps[i].animation);
    EXPECT_EQ(p.t->count<oDrpPrizeDecorCircle>(), taps[i].glows);
    EXPECT_EQ(p.box->mt_enable, taps[i].touchable);
    EXPECT_TRUE(playing(p.t, "fx_tap_present"));
  }
  EXPECT_TRUE(playing(p.t, "fx_present"));
  // The third tap changes the standing glow's animation where the earlier taps added a new glow.
  EXPECT_EQ(p.t.find<oDrpPrizeDecorCircle>()->animation(), "open");
  // A fourth tap must change neither the count nor the event list below, which holds exactly three
  // entries.
  p.tapBox();
  EXPECT_EQ(p.box->numberClicks, 3);
  EXPECT_EQ(events(p.t, "animals_1"),
            (std::vector<std::string>{"animals_1:{\"15_prize_tap_1\":\"" + std::to_string(p.t.g().run_count) + "\"}",
                                      "animals_1:{\"15_prize_tap_2\":\"" + std::to_string(p.t.g().run_count) + "\"}",
                                      "animals_1:{\"15_prize_tap_3\":\"" + std::to_string(p.t.g().run_count) + "\"}"}));
  // The fresh glows go when their tap's animation ends; the first one stays and opens.
  ASSERT_TRUE(p.until("final_idle"));
  EXPECT_EQ(p.t->count<oDrpPrizeDecorCircle>(), 1u);
  EXPECT_EQ(p.t.find<oDrpPrizeDecorLenta>()->animation(), "final_idle");
}

TEST(GiftBox, OpenBoxShowsEachThingOnItsSlotsInItsColourAndEmptiesTheSquareOfNone) {
  Prize p;
  p.open();
  p.t.step(1);
  engine::SkeletonInstance& sk = p.sk();
  const PrizeThings& things = p.controller->prizeThings;
  struct Slot {
    int thing;
    const char* unpaintedSlot;
    const char* paintedSlot;
    const char* square;
  };
  // The squares are not numbered like the things: thing 1 belongs to square_2_2, thing 2 to
  // square_2_3 and thing 3 to square_2_1.
  const Slot slots[] = {{1, "item_1", "slot_1", "square_2_2"},
                        {2, "item_2", "slot_2", "square_2_3"},
                        {3, "item_3", "slot_3", "square_2_1"}};
  const engine::SpriteId empty = sprEmpty1px(p.t.game());
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.thing);
    const PrizeThing& thing = things.slot(s.thing);
    // Thing 1 gives "item_11" for the painted picture and "item_11_unp" for the unpainted one.
    const std::string name = "item_" + std::to_string(s.thing) + "1";
    const engine::Attachment* unpainted = sk.attachment(s.unpaintedSlot);
    const engine::Attachment* painted = sk.attachment(s.paintedSlot);
    ASSERT_TRUE(unpainted && painted);
    EXPECT_EQ(unpainted->name, name + "_unp");
    EXPECT_EQ(painted->name, name);
    // An empty thing still has its attachments, but with the one-pixel empty sprite, so the
    // pointers above must be set for thing 3 too.
    EXPECT_EQ(unpainted->sprite, thing.empty() ? empty : thing.spPrizeThingUnpainted);
    EXPECT_EQ(painted->sprite, thing.empty() ? empty : thing.spPrizeThingPainted);
    // The thing's colour goes on the painted slot alone; white leaves the unpainted picture as
    // drawn.
    EXPECT_EQ(sk.slotColour(s.paintedSlot), static_cast<engine::Colour>(thing.color));
    EXPECT_EQ(sk.slotColour(s.unpaintedSlot), engine::c_white);
    // The untinted picture lies under the painted one.
    EXPECT_LT(sk.data().findSlot(s.unpaintedSlot), sk.data().findSlot(s.paintedSlot));
    const engine::Attachment* square = sk.attachment(s.square);
    ASSERT_TRUE(square);
    // Checks both directions: the square of the empty thing 3 is emptied, and those of things 1
    // and 2 keep a picture.
    EXPECT_EQ(square->sprite == empty, thing.empty());
  }
  // Were this colour white, the slot colour check above would pass even if the box never tinted
  // anything.
  EXPECT_NE(things.thing1.color, kColourWhite) << "a thing with a colour of its own shows it";
}

TEST(GiftBox, BarsFadeInOnePerThingAndThePrizeScreenGoesOn65FramesLater) {
  Prize p;
  p.open();
  ASSERT_TRUE(p.until("final"));
  EXPECT_FALSE(p.t->exists<oCollectiblesBar>());
  p.t.step(1);
  // All the later timings count from this frame, one after "final" begins, when the bars first
  // exist.
  const std::uint64_t made = p.t->frameCount();
  ASSERT_EQ(p.t->count<oCollectiblesBar>(), 2u) << "thing3 is empty";
  EXPECT_FALSE(p.box->oBar3.valid());
  struct Bar {
    engine::InstanceId id;
    W category;
    float dy;
    int fadeFrom;
  };
  const Bar bars[] = {{p.box->oBar1, W::top, 150, 1}, {p.box->oBar2, W::shoes, 240, 12}};
  for (const Bar& b : bars) {
    auto* bar = p.t->get<oCollectiblesBar>(b.id);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->category, static_cast<int>(b.category));
    EXPECT_FLOAT_EQ(bar->x, kCx);
    EXPECT_FLOAT_EQ(bar->y, kCy + b.dy);
    EXPECT_EQ(bar->depth(), p.box->depth() - 5);
    EXPECT_FLOAT_EQ(bar->image_xscale, 0.7f);
    EXPECT_TRUE(bar->showAnimation);
    EXPECT_FLOAT_EQ(bar->image_alpha, 0);
  }
  auto* second = p.t->get<oCollectiblesBar>(p.box->oBar2);
  // Counted from the bars' creation, the checks on the second bar fall on frames 11 (still
  // hidden), 12 (alpha 0.1), 13 (old count) and 23 (new count).
  p.t.step(11);
  EXPECT_FLOAT_EQ(second->image_alpha, 0) << "its fade begins 12 frames after the bars";
  EXPECT_TRUE(second->text.empty());
  p.t.step(1);
  EXPECT_NEAR(second->image_alpha, 0.1, 1e-6);
  p.t.step(1);
  EXPECT_EQ(second->text, "0 / 5") << "the count before the thing just won";
  p.t.step(10);
  EXPECT_EQ(second->text, "1 / 5");
  EXPECT_TRUE(playing(p.t, "gm_like"));
  EXPECT_FLOAT_EQ(p.t->get<oCollectiblesBar>(p.box->oBar1)->image_alpha, 1);

  // The box arms this alarm on the controller. 23 of the 65 frames have passed here, so it comes
  // 42 steps later, well within the limit of 100.
  ASSERT_TRUE(p.t.stepUntil([&] { return p.controller->alarm[7] == 1; }, 100));
  EXPECT_EQ(p.t->frameCount() - made, 65u);
  EXPECT_TRUE(p.t->exists<oDrpPrizePrizeBtn>()) << "the prize screen's box stays";
}

TEST(GiftBox, TutorialHintsAndTheNextButtonsPulseAfterItOpens) {
  struct Case {
    bool tutorial;
    bool nextButton;
    int pulseAfter;  // frames after "final" ends; 0: none
  };
  // The tutorial shortens the wait for the pulse from 300 frames to 150. Without a next button
  // there is nothing to pulse, even with the tutorial on.
  const Case cases[] = {{true, true, 150}, {false, true, 300}, {true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tutorial) + " " + std::to_string(c.nextButton));
    Prize p(c.tutorial);
    oDrpPrizeNextBtn* next =
        c.nextButton ? &p.t->create<oDrpPrizeNextBtn>(500, 950, -80) : nullptr;
    p.arrive();
    // A fresh hint on the box after its arrival and after the end of each of the first two taps.
    auto hint = [&] {
      const oHelp* h = p.t.find<oHelp>();
      // A hint that points at something else counts as none, so the ids below belong to hints on
      // the box.
      return h && h->target_object == engine::objectType<oDrpPrizePrizeBtn>() ? h->id() : engine::noone;
    };
    const engine::InstanceId arrived = hint();
    EXPECT_EQ(arrived.valid(), c.tutorial) << "the hint on the box";
    p.tapBox();
    ASSERT_TRUE(p.until("idle1"));
    const engine::InstanceId afterFirst = hint();
    // A different id proves that a new hint was made and the old one was not just left standing.
    // Without the tutorial both ids are noone and the condition is false, as expected.
    EXPECT_EQ(afterFirst.valid() && afterFirst != arrived, c.tutorial) << "again after the first tap";
    p.tapBox();
    ASSERT_TRUE(p.until("idle2"));
    const engine::InstanceId afterSecond = hint();
    EXPECT_EQ(afterSecond.valid() && afterSecond != afterFirst, c.tutorial) << "again after the second";
    p.tapBox();
    EXPECT_FALSE(p.t->exists<oHelp>()) << "the third tap removes it";
    ASSERT_TRUE(p.until("final_idle"));
    const std::uint64_t finalEnded = p.t->frameCount();
    // The limit of 320 lies beyond the longest wait of 300, so running out of frames means that no
    // pulse comes; that is the expected result of the last case.
    ASSERT_TRUE(p.t.stepUntil([&] { return p.t->exists<oInstancePulse>(); }, 320) == (c.pulseAfter > 0));
    // The checks below read the pulse instance, which does not exist in this case.
    if (c.pulseAfter == 0) continue;
    EXPECT_EQ(p.t->frameCount() - finalEnded, static_cast<std::uint64_t>(c.pulseAfter));
    EXPECT_EQ(p.t.find<oInstancePulse>()->repeat_loop, 999);
    // With the tutorial a hint comes together with the pulse, now on the next button; without it
    // the button only pulses.
    EXPECT_EQ(p.t->exists<oHelp>(), c.tutorial);
    if (c.tutorial) {
      EXPECT_EQ(p.t.find<oHelp>()->repeat_time, 600);
      EXPECT_EQ(p.t.find<oHelp>()->target_object, engine::objectType<oDrpPrizeNextBtn>());
    }
    EXPECT_EQ(p.t.find<oInstancePulse>()->target_object, engine::objectType<oDrpPrizeNextBtn>());
    (void)next;
  }
}

TEST(GiftBox, AShopStyleBoxShowsItsOwnThingsAndGoesWithItsCompanions) {
  TestGame t;
  bootToMenu(t);
  receive(t, W::lip, 1);
  auto& box = t->create<GiftBox>(kCx - 125, kCy, -100);
  // With no prize controller here, the box gets its things through this call: one lip thing and
  // two empty ones.
  box.init_prize_icons(prizeThingOf(t.game(), firstCollectible(W::lip)), {}, {});
  // The same shift of 129.5 as the prize screen's box: -125 + 129.5 = 4.5.
  EXPECT_FLOAT_EQ(box.x, kCx + 4.5f);
  // This glow stands only 1 behind its box at -100, not 5 as on the prize screen.
  EXPECT_EQ(t.find<oDrpPrizeDecorCircle>()->depth(), -99);
  box.on_start_movement();
  // Only 4.5 from the centre and already at its height, this box has to be ready within 5 frames.
  ASSERT_TRUE(t.stepUntil([&] { return box.mt_enable; }, 5));
  for (int i = 0; i < 3; ++i) t.tap(box.x, box.y);
  ASSERT_TRUE(t.stepUntil([&] { return box.bar(1).valid(); }, 600));
  EXPECT_EQ(t->count<oCollectiblesBar>(), 1u);
  for (const char* square : {"square_2_3", "square_2_1"})
    EXPECT_EQ(box.skeleton()->attachment(square)->sprite, sprEmpty1px(t.game())) << square;
  // The same 65 frames after the bars at which the other box arms the controller; this one removes
  // itself, its bar, ribbon and glow instead.
  t.step(65);
  EXPECT_FALSE(t->exists<GiftBox>());
  EXPECT_FALSE(t->exists<oCollectiblesBar>());
  EXPECT_FALSE(t->exists<oDrpPrizeDecorLenta>());
  EXPECT_FALSE(t->exists<oDrpPrizeDecorCircle>());
  EXPECT_TRUE(events(t).empty()) << "the shop's gift sends no event";
}

}  // namespace
