/*
 * Sends the menu's tap analytics and resolves series names, tile masks and portraits, all of it
 * against state kept in the game's globals. The two sprite loaders look first for an id the store
 * still holds and load a file only without one, so repeated calls within a run are cheap.
 */
#include "levels/menu/menu_support.hpp"

#include "dressup/girl/oDrpGirl.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/assets/asset_manifest.hpp"
#include "frame/core/game.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"

void sendMenuFirstTap(Game& game, std::string_view target) {
  Globals& g = game.globals;
  if (!g.metrica.is_object()) g.metrica = nlohmann::json::object();
  const auto tapped = g.metrica.find("mainMenuFirstTap");
  // A missing entry, a non-boolean one and false all count as not tapped yet.
  if (tapped == g.metrica.end() || !tapped->is_boolean() || !tapped->get<bool>()) {
    g.metrica["mainMenuFirstTap"] = true;
    send_event(game, "main_menu", "first_tap", target, g.run_count);
  }
}

void sendMenuExit(Game& game, std::string_view target) {
  send_event(game, "main_menu", "exit", target, game.globals.run_count);
}

void sendMenuTap(Game& game, std::string_view target) {
  sendMenuFirstTap(game, target);
  sendMenuExit(game, target);
}

std::string menuSeriaName(const Game& game, int seria) {
  const auto& table = game.globals.menuSerias;
  const auto it = table.find(std::to_string(seria));
  return it == table.end() ? std::string() : it->second;
}

engine::SpriteId menuMaskSprite(Game& game, std::string_view name) {
  LevelsGlobals& g = game.globals;
  // Each known name has its own slot in the globals; another name has none and gets the empty
  // sprite.
  engine::SpriteId* slot = name == "Sprite25"   ? &g.Sprite25
                           : name == "Sprite34" ? &g.Sprite34
                           : name == "Sprite35" ? &g.Sprite35
                                                : nullptr;
  if (!slot) return sprEmpty1px(game);
  engine::SpriteStore& store = game.sprites();
  if (store.exists(*slot)) return *slot;
  // The strips hold one frame per tile of a row, 3 or 5. The count is also passed on for the file
  // path, so it must match the picture.
  const int frames = name == "Sprite34" ? 3 : name == "Sprite35" ? 5 : 1;
  const std::string path = assets::resourceSpritePath({std::string(name), frames});
  *slot = store.loadStrip(game.files(), path, frames, 0, 0);
  // The origin needs the loaded size: a frame 150 wide gets an origin x of 75.
  if (const engine::SpriteInfo* info = store.info(*slot)) {
    store.setOrigin(*slot, info->width / 2.0f, info->height / 2.0f);
    return *slot;
  }
  dlog(game, std::string(kSpriteLoadError) + path);
  return sprEmpty1px(game);
}

engine::SpriteId loadPortraitSprite(Game& game, int seria, int index, std::string_view cacheName) {
  SpriteGlobals& g = game.globals;
  engine::SpriteStore& store = game.sprites();
  const std::string key(cacheName);
  const std::string path = drpGirlPortraitPath(seria, index);
  // Tested before the cache, so a level without a saved portrait gives kNoSprite even if the name
  // is cached.
  if (!drpGirlPortraitSaved(game, seria, index)) return engine::kNoSprite;
  // The name may already hold this visit's picture of the level (the portrait, or the preset
  // girl that stood in for an unreadable one).
  if (auto it = g.spriteCache.find(key); it != g.spriteCache.end() && store.exists(it->second))
    return it->second;
  const engine::SpriteId id = store.loadPng(game.files(), path);
  const engine::SpriteInfo* info = store.info(id);
  // Nothing has been cached at this point, so the next call tries the file again.
  if (!info) {
    dlog(game, "menu: unreadable portrait " + path);
    return engine::kNoSprite;
  }
  store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  g.spriteCache[key] = id;
  g.load_res.push_back(id);
  return id;
}
