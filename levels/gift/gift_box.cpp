/*
 * Runs a gift box from its creation until its bars have shown, driven by steps, presses and
 * alarms. on_start_movement begins the glide, whose end turns presses on; two taps play short
 * animations, and the third puts the things into the skeleton's slots and plays "open". The end of
 * "open", reported by look_.update(), arms the alarm that makes the bars, and further alarms start
 * their fades and call barsShown(). Subclasses join in through virtual methods, and things() is
 * asked again at each stage, so the things may live outside the box.
 */
#include "levels/gift/gift_box.hpp"

#include <algorithm>
#include <string>

#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/skeleton_attachment_create_safe.hpp"
#include "levels/collection/oCollectiblesBar.hpp"
#include "levels/prize/oDrpPrizeDecorCircle.hpp"
#include "levels/prize/oDrpPrizeDecorLenta.hpp"

namespace {

constexpr const char* kGiftFile = "sprites/miniGames/dressup/prize/animation/gift.json";
constexpr const char* kGiftCacheName = "spMgDrpMainPrizePrizeAnimation";
// The square behind each thing, shown empty while the thing is.
constexpr const char* kSquares[3] = {"square_2_2", "square_2_3", "square_2_1"};
// Where each thing's bar stands below the room centre.
constexpr float kBarOffsets[3] = {150, 240, 330};
// Frames from the making of the bars to each fade-in. A fade takes about ten frames, so one bar is
// nearly or fully opaque before the next starts.
constexpr int kFadeStarts[3] = {1, 12, 24};

}  // namespace

void GiftBox::init_prize_icons(const PrizeThing& first, const PrizeThing& second,
                               const PrizeThing& third) {
  prizeThings = {first, second, third};
  // The box's first pose, at its creation, emptied every square while it had no things yet: a
  // square whose slot holds a thing now shows its own picture again.
  engine::SkeletonInstance* sk = look_.skeleton();
  if (!sk) return;
  for (int n = 1; n <= 3; ++n) {
    const int slot = sk->data().findSlot(kSquares[n - 1]);
    if (slot < 0 || prizeThings.slot(n).empty()) continue;
    const std::string& own = sk->data().slots()[static_cast<std::size_t>(slot)].attachment;
    if (own.empty()) sk->clearAttachment(slot);
    else sk->setAttachment(slot, own);
  }
}

void GiftBox::onCreate() {
  Game& gm = game();
  look_.load(gm, kGiftFile, kGiftCacheName);
  look_.setSkin("pink");
  look_.play("idle_ws");
  // The hook keeps a plain pointer to this box, which holds because look_, a member, owns the
  // skeleton.
  if (engine::SkeletonInstance* sk = look_.skeleton())
    sk->setPoseHook([this](engine::SkeletonInstance& s) { emptySquares(s); });
  image_xscale = image_yscale = kStartScale;
  // The shift is 370 pixels at scale 1, here 370 * 0.35 = 129.5. It comes before the ribbon and
  // glow are made, so that they start at the same place.
  x += 370 * kStartScale;
  mt_enable = false;
  numberClicks = 0;
  auto& ribbon = gm.create<oDrpPrizeDecorLenta>(x, y, depth() - 5);
  oLenta = ribbon.id();
  auto& glow = gm.create<oDrpPrizeDecorCircle>(x, y, depth() + circleBehind);
  glow.skin = "pink";
  oCircle = glow.id();
  makeTouchArea();
}

// The press area: the closed box's outline at scale 1, scaled with the box.
void GiftBox::makeTouchArea() {
  engine::SkeletonInstance* sk = look_.skeleton();
  if (!sk) return;
  const engine::RectF b = sk->bounds(1, 1);
  const int w = std::max(1, static_cast<int>(b.w)), h = std::max(1, static_cast<int>(b.h));
  // The origin is the negated corner of the bounds, which lays the area over the drawn box: bounds
  // starting at x = -200 give an origin of 200.
  touchArea_ = game().sprites().fromImages({engine::Image(w, h)}, -b.x, -b.y);
  mask_index = touchArea_;
}

GiftBox::~GiftBox() {
  // The sprite was made for this box alone, so it goes with it; without a skeleton none was made.
  if (touchArea_.valid()) engine().sprites().remove(touchArea_);
}

void GiftBox::on_start_movement() {
  const engine::RoomDef& room = game().roomDef(game().room());
  // The path is a member, so the address handed to follower_ below stays good for the whole glide.
  path.emplace(std::vector<engine::PathPoint>{{x, y, 100}, {room.width / 2.0f, room.height / 2.0f, 100}},
               true, false);
  path->setPrecision(8);
  follower_.start(&*path, kGlideSpeed, engine::PathEnd::Stop, true, x, y);
  // Frame 0 is stored as 1, since 0 in growSince_ means not growing.
  growSince_ = std::max<std::uint64_t>(game().frameCount(), 1);
}

void GiftBox::onAlarm(int index) {
  if (index == kBarsAlarm) {
    makeBars();
  } else if (index >= kFadeAlarm1 && index < kFadeAlarm1 + 3) {
    fading_[index - kFadeAlarm1] = true;
  } else if (index == kShownAlarm) {
    barsShown();
  }
}

void GiftBox::onStep() {
  Game& gm = game();
  // Growth: nine steps of kGrowth to 0.593, then exactly kOpenScale on the tenth frame after the
  // glide's start.
  if (growSince_ != 0 && gm.frameCount() > growSince_) {
    const float next = image_xscale + kGrowth;
    if (next < kOpenScale) {
      image_xscale = image_yscale = next;
    } else {
      image_xscale = image_yscale = kOpenScale;
      growSince_ = 0;
    }
  }
  if (follower_.active()) {
    const bool end = follower_.step();
    x = follower_.x();
    y = follower_.y();
    if (end) onPathEnd();
  }
  const std::string ended = look_.update();
  // The companions are moved after the glide and growth of this frame, so they do not trail the
  // box by one. The extra glows of single taps are not tracked here and stay where they were made.
  for (engine::InstanceId part : {oLenta, oCircle})
    if (engine::Instance* i = gm.find(part)) {
      i->x = x;
      i->y = y;
      i->image_xscale = image_xscale;
      i->image_yscale = image_yscale;
    }
  if (!ended.empty()) {
    if (ended == "tap_1") look_.play("idle1");
    else if (ended == "tap_2") look_.play("idle2");
    else if (ended == "open") {
      look_.play("final");
      alarm[kBarsAlarm] = 1;
    } else if (ended == "final") {
      look_.play("final_idle");
    }
    // Called after the follow-up animation has started, so a subclass that asks animation() here
    // gets the new one, not the one that ended.
    animationEnded(ended);
  }
  for (int n = 1; n <= 3; ++n) {
    auto* b = gm.get<oCollectiblesBar>(bar(n));
    // Slots without a thing have a fade timer too, but no bar, and are passed over here.
    if (!fading_[n - 1] || !b) continue;
    // The bar reads the store on the frame after its fade-in begins.
    if (b->image_alpha <= 0) b->alarm[oCollectiblesBar::kSetupAlarm] = 1;
    if (b->image_alpha < 1) b->image_alpha = std::min(1.0f, b->image_alpha + 0.1f);
  }
}

void GiftBox::onPathEnd() {
  // Presses are on before arrived() runs, so a subclass may count on the box being ready for taps.
  mt_enable = true;
  arrived();
}

void GiftBox::onPress() {
  if (!mt_enable || numberClicks >= 3) return;
  tap();
}

void GiftBox::tap() {
  Game& gm = game();
  const int n = ++numberClicks;
  auto* ribbon = gm.get<oDrpPrizeDecorLenta>(oLenta);
  // Taps 1 and 2 each add a fresh glow playing the tap's animation; the lasting glow from onCreate
  // changes only on the third.
  if (n < 3) {
    const std::string anim = "tap_" + std::to_string(n);
    look_.play(anim);
    if (ribbon) ribbon->fnSetAnimation(anim);
    auto& glow = gm.create<oDrpPrizeDecorCircle>(x, y, depth() + tapCircleBehind);
    glow.skin = "pink";
    glow.image_xscale = image_xscale;
    glow.image_yscale = image_yscale;
    glow.fnSetAnimation(anim);
  } else {
    mt_enable = false;
    snd(gm, "fx_present");
    look_.play("open");
    if (ribbon) ribbon->fnSetAnimation("open");
    if (auto* glow = gm.get<oDrpPrizeDecorCircle>(oCircle)) glow->fnSetAnimation("open");
    putThings();
  }
  tapped(n);
  snd(gm, "fx_tap_present");
}

// Each thing's untinted picture on its "item_" slot, under its painted picture on its "slot_"
// slot, tinted with the thing's start colour.
void GiftBox::putThings() {
  engine::SkeletonInstance* sk = look_.skeleton();
  if (!sk) return;
  Game& gm = game();
  for (int n = 1; n <= 3; ++n) {
    const PrizeThing& t = things().slot(n);
    // For n = 2 the attachments are "item_21" and "item_21_unp", and they go on the slots "slot_2"
    // and "item_2".
    const std::string painted = "item_" + std::to_string(n) + "1";
    const std::string unpainted = painted + "_unp";
    skeleton_attachment_create_safe(gm, *sk, painted, t.spPrizeThingPainted, 0, 0, 0, 1, 1, 0);
    skeleton_attachment_create_safe(gm, *sk, unpainted, t.spPrizeThingUnpainted, 0, 0, 0, 1, 1, 0);
    sk->setAttachment("item_" + std::to_string(n), unpainted);
    sk->setAttachment("slot_" + std::to_string(n), painted);
    sk->setSlotColour("slot_" + std::to_string(n), static_cast<engine::Colour>(t.color), 1);
  }
}

void GiftBox::emptySquares(engine::SkeletonInstance& skeleton) {
  Game& gm = game();
  engine::SpriteAttachment empty;
  empty.sprite = sprEmpty1px(gm);
  for (int n = 1; n <= 3; ++n)
    if (things().slot(n).empty()) skeleton.setSlotSprite(kSquares[n - 1], gm.sprites(), empty);
}

void GiftBox::makeBars() {
  Game& gm = game();
  const engine::RoomDef& room = gm.roomDef(gm.room());
  for (int n = 1; n <= 3; ++n) {
    const PrizeThing& t = things().slot(n);
    // An empty slot keeps noone and its place stays free: if only thing 3 was won, its bar still
    // stands 330 below the centre.
    barRef(n) = engine::noone;
    if (t.empty()) continue;
    auto& b = gm.create<oCollectiblesBar>(room.width / 2.0f, room.height / 2.0f + kBarOffsets[n - 1],
                                          depth() - 5);
    b.category = t.category;
    b.image_xscale = b.image_yscale = 0.7f;
    b.showAnimation = true;
    b.image_alpha = 0;
    // Creation armed this timer, and it must be cancelled at once, or the bar would read the store
    // and begin its count while still invisible.
    b.alarm[oCollectiblesBar::kSetupAlarm] = 0;  // held back until its fade-in
    barRef(n) = b.id();
  }
  if (things().thing3.empty())
    if (engine::SkeletonInstance* sk = look_.skeleton()) emptySquares(*sk);
  for (int n = 0; n < 3; ++n) alarm[kFadeAlarm1 + n] = kFadeStarts[n];
  // The third bar starts at 24 and is opaque around frame 34, which leaves some 30 frames to see
  // all of them.
  alarm[kShownAlarm] = kBarsFrames;
}

void GiftBox::onDestroy() {
  // Ids of noone or of parts already gone find nothing, so the box can be destroyed at any stage,
  // even before it has bars.
  for (engine::InstanceId part : {oLenta, oCircle, oBar1, oBar2, oBar3})
    if (engine::Instance* i = game().find(part)) i->destroy();
}
