#pragma once
// The six start looks of the start-girl tab, fixed in the editor: the preset girl, her face skin,
// make-up, hair and start outfit (top and bottom the same "ss_" outfit), and their colours. A
// level given a preset gets its whole look; in play the girl starts in it and the menu tile shows
// the start-girl picture numbered by menuIndex.
#include <array>
#include <string>

#include "dressup/level/LevelRecord.hpp"

struct StartPreset {
  int menuIndex, face, lashes, eyes, lip, brow, hair;
  const char* outfit;  // top and bottom
  int lashesColor, eyesColor, lipColor, hairColor;  // the hair colour is also the brows'
};

inline constexpr int kStartPresetCount = 6;
// clang-format off
inline constexpr std::array<StartPreset, kStartPresetCount> kStartPresets = {{
    {1, 6, 0, 6, 6, 11, 6,  "ss_6", 3093333, 15849741, 10200822, 5727382},
    {2, 3, 3, 6, 2, 11, 12, "ss_4", 4674172, 169024,   10200822, 1128064},
    {3, 5, 1, 6, 6, 11, 9,  "ss_5", 3093333, 2968183,  10200822, 3295089},
    {4, 2, 7, 5, 4, 11, 11, "ss_1", 4674172, 15251536, 10200822, 13494015},
    {5, 1, 2, 6, 5, 11, 8,  "ss_2", 3093333, 2306374,  3229867,  4346208},
    {6, 4, 0, 6, 5, 11, 7,  "ss_3", 0,       12864134, 10200822, 3285286},
}};
// clang-format on

// A preset girl's look before her row is given: menuIndex 1, every thing none, every colour white.
DressupLook blankStartLook();
// The whole start look of a preset (the fields its row does not list keep the blank look's).
DressupLook startPresetLook(const StartPreset& preset);
// The position of the preset whose face is `face`; -1 when none has it.
int startPresetOfFace(int face);
