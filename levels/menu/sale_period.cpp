#include "levels/menu/sale_period.hpp"

#include <optional>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/settings/saveSettings.hpp"
#include "shop/countdown/three_hour_countdown.hpp"
#include "shop/sale/sale_target.hpp"

namespace {

void markShopButton(Game& game) {
  Globals& g = game.globals;
  g.mark_btn_shop = true;
  g.setting["mark_btn_shop"] = true;
}

// The time left to a saved end, when the period still runs.
std::optional<countdown::Span> periodLeft(const nlohmann::json& target, double now) {
  const std::optional<double> end = countdown::saleTargetEnd(target);
  if (!end) return std::nullopt;
  return countdown::timeLeft(*end, now);
}

}  // namespace

void menuSalePeriod(Game& game) {
  Globals& g = game.globals;
  if (!g.setting.is_object()) g.setting = nlohmann::json::object();
  const double now = game.clock().now();
  const std::optional<nlohmann::json> target = loadSaleTarget(game);
  const auto initTimer = g.setting.find("shopInitTimer");
  const bool started = initTimer != g.setting.end() && initTimer->is_boolean() && initTimer->get<bool>();

  if (!started) {
    // The first menu visit ever: a full period, or what is left of a saved one.
    g.setting["shopInitTimer"] = true;
    reportUnsaved(game, saveSettingMap(game), kSettingFile);
    countdown::Span remaining = countdown::kFullPeriod;
    if (target)
      if (const auto left = periodLeft(*target, now)) remaining = *left;
    reportUnsaved(game,
                  saveMapFile(game, kThingsTimerTargetFile,
                              countdown::saleTargetMap(countdown::endAfter(now, remaining))),
                  kThingsTimerTargetFile);
    markShopButton(game);
    reportUnsaved(game, saveSettingMap(game), kSettingFile);
    return;
  }
  // Later visits, with a saved period only.
  if (!target) return;
  if (!periodLeft(*target, now)) markShopButton(game);
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
}
