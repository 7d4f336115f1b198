#pragma once
// Sound effects of the package, played under the player's sound and music settings.
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"

class Game;

// The menu music: refused by snd while the music or the sound setting is off.
inline constexpr std::string_view menu_snd = "menu_snd";
// Where the package keeps a sound effect: "sound/fx/" + name + ".ogg".
std::string soundAssetPath(std::string_view sound);
// The effect loaded once for the run (kNoSound when the package lacks it).
engine::SoundId soundAsset(Game& game, std::string_view sound);

// Plays the effect (once unless looping) at the priority; none without playing while `sound`
// is off, or for menu_snd while `music` is off, or when the package lacks it.
engine::PlayId snd(Game& game, std::string_view sound, bool loop = false, int priority = 10);
