#pragma once
// A gift box of won collectibles: a pink box that glides to the room centre and grows, opens
// after three taps and shows its three things on their squares, with one collectibles bar per
// thing fading in below it. The prize screen's box (oDrpPrizePrizeBtn) and the shop's gift box
// are this box; they differ in where their things come from, in the glow's depth, in what their
// taps report and in what happens once the bars have shown.
//
// To use one: create it (at its place before the shift to the right, which it does itself), give
// it its things with init_prize_icons (unless a subclass reads them elsewhere) and start it with
// on_start_movement. It takes presses only from the end of its glide until the third tap.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/gfx/paths.hpp"
#include "frame/sprites/skeletal_look.hpp"
#include "frame/touch/mtObj.hpp"
#include "levels/gift/prize_things.hpp"

class GiftBox : public mtObj {
public:
  const char* objectName() const override { return "GiftBox"; }

  static constexpr float kStartScale = 0.35f;
  static constexpr float kOpenScale = 0.6f;
  static constexpr float kGrowth = 0.027f;
  static constexpr float kGlideSpeed = 15;
  static constexpr int kBarsFrames = 65;
  // Frame timers.
  static constexpr int kBarsAlarm = 1;
  static constexpr int kFadeAlarm1 = 2;  // kFadeAlarm1 + n - 1 for bar n
  static constexpr int kShownAlarm = 5;

  // Taps so far, 0 to 3.
  int numberClicks = 0;
  // The glide to the centre; none before the glide.
  std::optional<engine::Path> path;
  // The collectibles bars of thing1..thing3; none while absent.
  engine::InstanceId oBar1 = engine::noone, oBar2 = engine::noone, oBar3 = engine::noone;
  // The ribbon (oDrpPrizeDecorLenta) and the glow circle (oDrpPrizeDecorCircle).
  engine::InstanceId oLenta = engine::noone;
  engine::InstanceId oCircle = engine::noone;
  // The box's own things (init_prize_icons).
  PrizeThings prizeThings;

  // Takes the things of slots 1, 2 and 3.
  void init_prize_icons(const PrizeThing& first, const PrizeThing& second, const PrizeThing& third);
  // Starts the glide to the room centre and the growth.
  void on_start_movement();

  std::string_view animation() const { return look_.animation(); }
  engine::SkeletonInstance* skeleton() { return look_.skeleton(); }
  engine::InstanceId bar(int n) const { return n == 1 ? oBar1 : n == 2 ? oBar2 : oBar3; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onPress() override;
  void onPathEnd() override;
  void onDraw() override { look_.draw(game(), *this); }
  void onDestroy() override;
  ~GiftBox() override;

protected:
  // How far behind the box its glow stands, and the fresh glow of a tap.
  int circleBehind = 1;
  int tapCircleBehind = 2;
  // The things shown.
  virtual const PrizeThings& things() const { return prizeThings; }
  // After the common part of tap n (1..3).
  virtual void tapped(int n) {}
  // After the common part of the end of an animation.
  virtual void animationEnded(std::string_view animation) {}
  // End of the glide, once presses are on.
  virtual void arrived() {}
  // kBarsFrames after the bars were made. The box goes, with its companions and bars.
  virtual void barsShown() { destroy(); }

private:
  void tap();
  void putThings();
  void makeBars();
  void emptySquares(engine::SkeletonInstance& skeleton);
  engine::InstanceId& barRef(int n) { return n == 1 ? oBar1 : n == 2 ? oBar2 : oBar3; }
  void makeTouchArea();

  SkeletalLook look_;
  engine::PathFollower follower_;
  // The frame in which the glide started (0: not growing). The growth runs from the frame after
  // it, whichever object started the glide and whenever in that frame.
  std::uint64_t growSince_ = 0;
  bool fading_[3] = {false, false, false};
  engine::SpriteId touchArea_{};
};
