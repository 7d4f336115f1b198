/*
 * Shows a labelled picture and hands a press on to scr_rate, unless the offline notice opens
 * instead.
 */
#include "gates/parental/oPcRateUsBtn.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/settings/scr_rate.hpp"

namespace {
// The rating label reads the same in every language.
constexpr std::string_view kRateLabel = "Оценить игру";
}  // namespace

void oPcRateUsBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/parental/rate.png", "spPkRate", 0.8f);
  setLabel(kRateLabel, 52, 6, 600);
}

void oPcRateUsBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  // The event marks the press itself, so it goes out even when rating cannot proceed.
  send_event(gm, "settings", "rate_us", g().run_count);
  if (openNoInternetIfOffline(gm)) return;
  scr_rate(gm);
}
