#pragma once
// Where the attachment checker lies: around the middle c of what the camera shows (in game
// units, so the same at every window size), its slot buttons in three columns, the value row
// below them and the model girl at the right.
#include <array>

class Game;

struct CheckerSlotPlace {
  const char* label;
  int slot;    // BodySlot
  float dx;    // from c
  float y;
};
// In the order the slot buttons are made; dress (13) has no button.
// clang-format off
inline constexpr std::array<CheckerSlotPlace, 20> kCheckerSlots = {{
    {"bottom", 11, -100, 150},       {"top", 10, -100, 225},
    {"full", 12, -100, 300},         {"shoes", 14, -100, 375},
    {"brow", 1, -100, 450},          {"hair", 9, 100, 150},
    {"face", 0, 100, 225},           {"lip", 7, 100, 300},
    {"lipDec", 8, 100, 375},         {"eyes", 5, 100, 450},
    {"eyesDec", 6, 300, 150},        {"lashes", 2, 300, 225},
    {"lashesShad", 3, 300, 300},     {"lashesShadDec", 4, 300, 375},
    {"print", 15, 300, 450},         {"glasses", 16, -100, 525},
    {"bezel", 17, -100, 600},        {"earring", 18, 100, 525},
    {"necklace", 19, 100, 600},      {"bracelet", 20, 300, 525},
}};
// clang-format on

inline constexpr float kCheckerMinusDx = -100, kCheckerValueDx = 100, kCheckerPlusDx = 300;
inline constexpr float kCheckerValueY = 700;
inline constexpr float kCheckerGirlDx = 600;
inline constexpr int kCheckerWidgetDepth = -55;
inline constexpr int kCheckerGirlDepth = -50;
inline constexpr float kCheckerSlotScale = 0.7f;
// The model girl's two framings.
inline constexpr float kBodyViewScale = 0.7f, kBodyViewDy = 100;
inline constexpr float kFaceViewScale = 1.4f, kFaceViewY = 950;

// c: the middle of the camera, view_x + game_width / 2.
float checkerBaseX(Game& game);
// The model girl's y in the body view: view_y + game_height / 2 + 100.
float checkerBodyY(Game& game);
// Whether choosing the slot frames the girl in the body view (clothes, shoes, accessories) rather
// than the face view (face, make-up and hair).
inline bool checkerBodyView(int slot) { return slot >= 10; }
