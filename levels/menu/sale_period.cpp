#include "levels/menu/sale_period.hpp"

#include <optional>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/settings/saveSettings.hpp"

namespace {

int field(const nlohmann::json& map, std::string_view key) {
  return static_cast<int>(mapNumber(map, key, 0));
}

bool sameDay(const nlohmann::json& target, const engine::DateParts& now) {
  return mapNumber(target, "day", -1) == now.day;
}

void markShopButton(Game& game) {
  Globals& g = game.globals;
  g.mark_btn_shop = true;
  g.setting["mark_btn_shop"] = true;
}

}  // namespace

SaleSpan saleSpan(const nlohmann::json& target, const engine::DateParts& now) {
  SaleSpan d{field(target, "hour") - now.hour, field(target, "min") - now.minute,
             field(target, "sec") - now.second};
  if (d.seconds < 0) {
    d.seconds += 60;
    d.minutes -= 1;
  }
  if (d.minutes < 0) {
    d.minutes += 60;
    d.hours -= 1;
  }
  return d;
}

nlohmann::json saleTarget(const engine::DateParts& now, const SaleSpan& span) {
  int sec = now.second + span.seconds, min = now.minute + span.minutes, hour = now.hour + span.hours;
  if (sec >= 60) {
    sec -= 60;
    min += 1;
  }
  if (min >= 60) {
    min -= 60;
    hour += 1;
  }
  if (hour >= 24) hour -= 24;
  return {{"year", now.year}, {"month", now.month}, {"day", now.day},
          {"hour", hour},     {"min", min},         {"sec", sec}};
}

void menuSalePeriod(Game& game) {
  Globals& g = game.globals;
  if (!g.setting.is_object()) g.setting = nlohmann::json::object();
  const engine::DateParts now = engine::dateParts(game.clock().now());
  const std::optional<nlohmann::json> target = loadMapFile(game, kThingsTimerTargetFile);
  const auto initTimer = g.setting.find("shopInitTimer");
  const bool started = initTimer != g.setting.end() && initTimer->is_boolean() && initTimer->get<bool>();

  if (!started) {
    // 1. The first menu visit ever.
    g.setting["shopInitTimer"] = true;
    reportUnsaved(game, saveSettingMap(game), kSettingFile);
    SaleSpan remaining{kSalePeriodHours, 0, 0};
    if (target && sameDay(*target, now)) {
      const SaleSpan left = saleSpan(*target, now);
      if (left.valid()) remaining = left;
    }
    reportUnsaved(game, saveMapFile(game, kThingsTimerTargetFile, saleTarget(now, remaining)),
                  kThingsTimerTargetFile);
    markShopButton(game);
    reportUnsaved(game, saveSettingMap(game), kSettingFile);
    return;
  }
  // 2. Later visits, with a saved period only.
  if (!target) return;
  if (!sameDay(*target, now) || !saleSpan(*target, now).valid()) markShopButton(game);
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
}
