/*
 * Turns a sound name into a package path, keeps the loaded handle for later calls and plays it if
 * the settings allow.
 */
#include "frame/sound/snd.hpp"

#include "frame/core/game.hpp"

std::string soundAssetPath(std::string_view sound) {
  return "sound/fx/" + std::string(sound) + ".ogg";
}

engine::SoundId soundAsset(Game& game, std::string_view sound) {
  auto& assets = game.globals.soundAssets;
  const std::string key(sound);
  if (auto it = assets.find(key); it != assets.end() && game.audio().soundExists(it->second))
    return it->second;
  const engine::SoundId id = game.audio().loadSound(game.files(), soundAssetPath(sound));
  // A failed load is not remembered, so the next call tries the file again.
  if (id.valid()) assets[key] = id;
  return id;
}

engine::PlayId snd(Game& game, std::string_view sound, bool loop, int priority) {
  const Globals& g = game.globals;
  // The settings are checked first, so a muted sound is not loaded.
  if (!g.sound) return engine::kNoPlay;
  if (sound == menu_snd && !g.music) return engine::kNoPlay;
  const engine::SoundId id = soundAsset(game, sound);
  if (!id.valid()) return engine::kNoPlay;
  return game.audio().play(id, priority, loop);
}
