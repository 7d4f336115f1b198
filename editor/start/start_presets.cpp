/*
 * Builds start looks in layers: a new level record's look, then the blank menu index, then the
 * fields a preset lists.
 */
#include "editor/start/start_presets.hpp"

DressupLook blankStartLook() {
  DressupLook look = newLevelRecord().startDressup;
  look.menuIndex = 1;
  return look;
}

DressupLook startPresetLook(const StartPreset& p) {
  DressupLook look = blankStartLook();
  look.menuIndex = p.menuIndex;
  look.face = p.face;
  look.things["brow"] = p.brow;
  look.things["lashes"] = p.lashes;
  look.things["eyes"] = p.eyes;
  look.things["lip"] = p.lip;
  look.things["hair"] = p.hair;
  look.things["top"] = std::string(p.outfit);
  look.things["bottom"] = std::string(p.outfit);
  // A preset has no brow colour of its own, so the first one writes 5727382 under both browColor
  // and hairColor.
  look.colours["browColor"] = p.hairColor;
  look.colours["lashesColor"] = p.lashesColor;
  look.colours["eyesColor"] = p.eyesColor;
  look.colours["lipColor"] = p.lipColor;
  look.colours["hairColor"] = p.hairColor;
  return look;
}

int startPresetOfFace(int face) {
  // Positions count from 0 and menuIndex from 1: face 5 is found at position 2, whose menuIndex is
  // 3.
  for (int k = 0; k < kStartPresetCount; ++k)
    if (kStartPresets[static_cast<std::size_t>(k)].face == face) return k;
  return -1;
}
