#pragma once
// The list of every file the game can ask the package for, and the naming tables the package
// is built from. The asset generator (tools/assetgen) writes exactly these files; the pack test
// checks that the built package holds each of them.
//
// Conventions of the package layout that the game's loaders follow:
//   - pictures and skeletons: the paths the screens name ("sprites/...").
//   - the game's own named sprites (placeholders, masks, the girl's shadow, the age gate's
//     pictures): "sprites/res/" + name + ".png"; a sprite of several frames is one horizontal
//     strip "sprites/res/" + name + "_strip" + frames + ".png" (see resourceSpritePath).
//   - the girl skeleton `spMainGirl`: "sprites/res/spMainGirl/spMainGirl.json", its images in
//     the same folder; the empty skeleton `skeleton_fake`: "sprites/res/skeleton_fake.json".
//   - sound effects, music and the girl's voice lines: "sound/" + name + ".ogg";
//     spoken phrases per language: "sound/" + language code + "/" + name + ".ogg".
//   - fonts: the display font "Tirvofont-Regular.ttf" at the package root, the text font in
//     "fonts/".
#include <string>
#include <utility>
#include <vector>

namespace assets {

// The seven language codes that have their own pictures and voice files.
std::vector<std::string> languageCodes();
// Series names by series number 0..6 (6 is the switched-off winter series).
std::vector<std::string> seriesNames();
// Style tag names by tag number 0..15.
std::vector<std::string> tagNames();
// File names (with extension) of the level backgrounds; each exists in both
// "sprites/miniGames/dressup/backgrounds/" and "sprites/menu/backgrounds/".
std::vector<std::string> backgroundNames();
// Names of the category icons of the shop button and the shop tile of the things bar.
std::vector<std::string> shopIconNames();
// Social network buttons of the parental panel.
std::vector<std::string> socialNetworkNames();

// Sound effects and music played by name through the sound service.
std::vector<std::string> soundEffectNames();
// The girl's voice lines (played by name like effects, and also present per language).
std::vector<std::string> voiceLineNames();
// The package path of a sound played by name.
std::string soundPath(const std::string& name);
// The package path of a spoken phrase in a language.
std::string phrasePath(const std::string& languageCode, const std::string& name);

struct ResourceSprite {
  std::string name;
  int frames = 1;
};
// The game's own named sprites and where they lie in the package.
std::vector<ResourceSprite> resourceSprites();
std::string resourceSpritePath(const ResourceSprite& sprite);

// What the game needs of one skeleton file.
struct SkeletonNeeds {
  std::string path;
  std::vector<std::string> slots;
  std::vector<std::string> skins;
  std::vector<std::string> animations;
};
std::vector<SkeletonNeeds> skeletonNeeds();

// The girl skeleton's file.
std::string girlSkeletonPath();
// Every slot name the girl model's operations name.
std::vector<std::string> girlSlotNames();
// The attachments one set operation of the girl model names, as (slot, attachment) pairs in
// the order it names them, for a body slot number (0..20) and the number as it enters the names
// (body slot 8 has already lost its 100; start looks give texts such as "ss_1"). A top (10) or
// bottom (11) gives its own group only. The slot "clothes/butt_under_unp" appears twice: its
// second name wins where the skeleton holds it.
std::vector<std::pair<std::string, std::string>> girlNamedAttachments(int bodySlot, const std::string& number);
// Every animation the girl plays.
std::vector<std::string> girlAnimationNames();

// The package path of a thing's icon (unpainted = the uncoloured overlay layer).
std::string thingIconPath(const std::string& categoryName, int attachmentIndex, bool unpainted);

// Every package path the game can ask for: fixed paths and the families over the catalogue,
// tags, languages, series, levels and backgrounds. Sorted, without duplicates. The overlay
// icons ("unpainted/") are optional per thing and are not listed.
std::vector<std::string> assetManifest();

}  // namespace assets
