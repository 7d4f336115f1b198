#include "frame/startup/startupset.hpp"

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"

void platformInit(Game& game) {
  if (game.assetCopy)
    game.assetCopy->start([&game](nlohmann::json map) { game.postAsync(std::move(map)); });
}

void startupset(Game& game) {
  Globals& g = game.globals;
  platformInit(game);
  get_setting(game);
  game.power().keepScreenAwake();
  g.ad = 1;
  g.room_next_ = engine::kNoRoom;
  g.load_res.clear();
  g.helpRepeatDelay = (mapNumber(g.setting, "run", 0) == 1 ? 5 : 999) * engine::kRoomSpeed;
  g.firstMenuEnter = true;
  g.likesPerTag = 1;
}
