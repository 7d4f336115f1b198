#pragma once
// The numbered kinds of the dress-up catalogue. The numbers are the game's own: they are stored in
// level records, save files and purchase keys, and enter file and attachment names, so they never
// change. Every enum has int as its underlying type; static_cast<int> gives the stored number.

// Category of a wearable thing. 5 is no category.
enum class WearCategory : int {
  top = 0,
  bottom = 1,
  full = 2,
  dress = 3,
  shoes = 4,
  brow = 6,
  lashes = 7,
  lashesShad = 8,
  eyes = 9,
  lip = 10,
  hair = 11,
  print = 12,
  glasses = 13,
  bezel = 14,
  earring = 15,
  necklace = 16,
  bracelet = 17,
};

// Body slot of the girl model that wears a thing, from face to bracelet. The "unpainted" slots
// are the untinted twins of the shadows, eyes and lips.
enum class BodySlot : int {
  face = 0,
  brow = 1,
  eyeliner = 2,
  shadows = 3,
  unpaintedShadows = 4,
  eyes = 5,
  unpaintedEyes = 6,
  lips = 7,
  unpaintedLips = 8,
  hair = 9,
  top = 10,
  bottom = 11,
  full = 12,
  dress = 13,
  shoes = 14,
  print = 15,
  glasses = 16,
  bezel = 17,
  earring = 18,
  necklace = 19,
  bracelet = 20,
};

// How a thing is obtained (the thing's lockType).
enum class LockKind : int {
  free = 0,        // always listed, never locked
  video = 1,       // locked while ads are on, until a reward video opens it for the visit
  alwaysOpen = 2,  // always listed, never locked
  coins = 3,       // listed only once bought in the shop
};

// The group in which the dress-up screen walks a category; groups are walked in this order.
enum class TaskGroup : int {
  clothes = 0,      // top, bottom, full, dress, shoes and hair
  makeup = 1,       // brow, lashes, lashesShad, eyes, lip
  accessories = 2,  // print, glasses, bezel, earring, necklace, bracelet
};

// Style tags a thing adds to an outfit and a level asks for.
enum class StyleTag : int {
  classic = 0,
  cozy = 1,
  vibrant = 2,
  cute = 3,
  sparkly = 4,
  elegant = 5,
  vintage = 6,
  cool = 7,
  glam = 8,
  funny = 9,
  warm = 10,
  light = 11,
  original = 12,
  romantic = 13,
  comfortable = 14,
  christmas = 15,
};

// Season marks of clothes (a thing's clotheOrder), on the same scale as a level's clotheOrder.
inline constexpr int kClotheOrderNormal = 0;
inline constexpr int kClotheOrderWinter = 1;
inline constexpr int kClotheOrderSummer = 2;
