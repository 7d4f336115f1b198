#include "frame/startup/startupset.hpp"

#include <string>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"

void platformInit(Game& game) {
  // The save area: what interrupted writes left behind goes; a save area that takes no file is
  // told at once (the game still runs, but keeps nothing).
  engine::Files& files = game.files();
  if (const std::size_t stale = files.removeStaleTemporaries())
    game.console().line("save area: removed " + std::to_string(stale) + " unfinished write(s)");
  if (!files.saveAreaWritable())
    game.console().line("save area: nothing can be written in " + files.saveRoot().string() +
                        "; settings and progress will not be kept");
  if (game.assetCopy)
    game.assetCopy->start([&game](nlohmann::json map) { game.postAsync(std::move(map)); });
  // Its answer comes as an asynchronous report; start-up cuts its last wait short on it.
  game.remoteConfig().fetch();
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
