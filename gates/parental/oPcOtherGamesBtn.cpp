/*
 * Shows a labelled picture and, when pressed, opens the developer page chosen for the current
 * operating system.
 */
#include "gates/parental/oPcOtherGamesBtn.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/texts/getSubsText.hpp"
#include "gates/parental/outward_links.hpp"

void oPcOtherGamesBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/parental/otherGames.png", "spPkOtherGames", 0.75f);
  setLabel(getSubsText(game(), 54), 52, 6, 250);
}

void oPcOtherGamesBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& gm = game();
  // Sent before the network check, so a press made offline is reported too.
  send_event(gm, "settings", "other_games", g().run_count);
  if (openNoInternetIfOffline(gm)) return;
  openOutwardLink(gm, outward_links::developerPage(gm.profile().os));
}
