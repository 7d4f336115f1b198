/*
 * Looks the level up on every call, so an action is filed under the level current at that moment.
 */
#include "dressup/screen/visit_event.hpp"

#include "dressup/level/oDrpData.hpp"
#include "frame/analytics/send_event.hpp"

void sendVisitEvent(Game& game, std::string_view action) {
  const oDrpData* data = game.first<oDrpData>();
  if (!data) return;
  send_event(game, data->eventArg1, action, game.globals.run_count);
}
