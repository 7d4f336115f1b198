/*
 * Fits the gift box to the prize screen by overriding the base's hooks: things come from the
 * controller, taps are sent to analytics, and the tutorial hint follows the box's progress. Once
 * the box is open, attention moves to the next button.
 */
#include "levels/gift/oDrpPrizePrizeBtn.hpp"

#include <string>

#include "dressup/level/oDrpData.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/widgets/oHelp.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "levels/prize/oDrpPrizeController.hpp"
#include "levels/prize/oDrpPrizeNextBtn.hpp"

const PrizeThings& oDrpPrizePrizeBtn::things() const {
  // Looked up on each call; the box's own things serve while no controller exists.
  if (const auto* controller = game().first<oDrpPrizeController>()) return controller->prizeThings;
  return prizeThings;
}

void oDrpPrizePrizeBtn::hintOnBox() {
  if (g().showTutor)
    scShowHelpInstance(game(), engine::objectType<oDrpPrizePrizeBtn>(), 0, 0, 0, g().helpRepeatDelay);
}

void oDrpPrizePrizeBtn::arrived() { hintOnBox(); }

void oDrpPrizePrizeBtn::tapped(int n) {
  Game& gm = game();
  if (n == 3) scHideHelp(gm);
  const auto* data = gm.first<oDrpData>();
  send_event(gm, data ? data->eventArg1 : std::string(), "15_prize_tap_" + std::to_string(n),
             g().run_count);
}

void oDrpPrizePrizeBtn::animationEnded(std::string_view animation) {
  // The hint returns after each of the first two tap animations; the third tap hides it.
  if (animation == "tap_1" || animation == "tap_2") hintOnBox();
  else if (animation == "final") alarm[kNextPulseAlarm] = g().showTutor ? 150 : 300;
}

void oDrpPrizePrizeBtn::onAlarm(int index) {
  // The base must see each timer first, since growth, bars and fades run on its alarms.
  GiftBox::onAlarm(index);
  if (index != kNextPulseAlarm) return;
  Game& gm = game();
  if (!gm.exists<oDrpPrizeNextBtn>()) return;
  const auto next = engine::objectType<oDrpPrizeNextBtn>();
  scInstancePulseOne(gm, next, 1.1f, 0.01f, 999, 0);
  if (g().showTutor) {
    const int delay = 2 * g().helpRepeatDelay;
    scShowHelpInstance(gm, next, 0, 0, 0, delay, true, std::nullopt, delay);
  }
}

// Replaces the base's ending, which would destroy the box: here it stays and the controller's
// timer is armed.
void oDrpPrizePrizeBtn::barsShown() {
  if (auto* controller = game().first<oDrpPrizeController>())
    controller->alarm[kControllerGoOnAlarm] = 1;
}
