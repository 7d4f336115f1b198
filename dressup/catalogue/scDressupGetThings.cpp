/*
 * Holds the wearable things as constant tables, one per category, and expands a table into full
 * records on request. Rows are written through small helpers that fix the lock kind and collection
 * flag, while style tags are packed into a bit set and the tint travels with its colour-bar flag.
 * An array indexed by category number ties each table to the body slots its things can take. A
 * query picks its entry there and converts the rows one by one in table order, so the place of a
 * row in its table decides its index in the result.
 */
#include "dressup/catalogue/scDressupGetThings.hpp"

#include <array>
#include <cstdint>
#include <span>

#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "frame/utils/scRgbToBgr.hpp"

namespace {

using enum StyleTag;

// Style tags of a row as a bit set (bit n = tag n).
using TagSet = std::uint16_t;
// Sets one bit per tag, so the order of the arguments and repeats do not matter: tg(classic,
// elegant, cool) is 1 + 32 + 128 = 161. The leading 0u makes the fold valid for tg() without
// arguments, which gives 0.
template <class... Tags>
constexpr TagSet tg(Tags... tags) {
  // The highest tag, christmas = 15, takes the last of the 16 bits. A tag numbered 16 would be
  // dropped by this cast without an error, so TagSet and the loop in tagList have to grow together
  // with StyleTag.
  return static_cast<TagSet>((0u | ... | (1u << static_cast<int>(tags))));
}

// Default look of a row: tint as the designers write it (#RRGGBB) and whether the colour bar opens.
struct Look {
  // Stays in red-green-blue order in the tables; the query converts it when it builds a record.
  int rgb;
  // Also chooses between the two slots of a category, so changing it can move a shadows, eyes or
  // lips thing to a different body slot.
  bool palette;
};
// Keeps the tint and only closes the colour bar: plain(D) is {0x393B43, false}, so the thing still
// starts with that tint.
constexpr Look plain(Look look) { return {look.rgb, false}; }

// The clothes colours.
constexpr Look W{0xFFFFFF, true};
// Red and blue swap places on the way into a record: 0xEC2A2A here becomes 0x2A2AEC there.
constexpr Look R{0xEC2A2A, true};
constexpr Look P{0xFF58C0, true};
constexpr Look B{0x139FF6, true};
constexpr Look D{0x393B43, true};
constexpr Look Y{0xFFF816, true};
constexpr Look G{0x5ACC02, true};
constexpr Look V{0x8F41ED, true};
constexpr Look N{0x995732, true};

// Untinted things outside the clothes, with and without the colour bar.
constexpr Look kPainted{0xFFFFFF, true};
// Equal to plain(W). In the shadows, eyes and lips tables it also sends the row to the unpainted
// slot; in the other tables it only keeps the bar closed.
constexpr Look kPlain{0xFFFFFF, false};

// Default season of the row helpers, so a row that names no season, such as those of make-up and
// accessories, is stored with 0.
constexpr int normal = kClotheOrderNormal;
constexpr int winter = kClotheOrderWinter;
constexpr int summer = kClotheOrderSummer;

// The helpers below fill this by position, so a change in the field order has to be repeated in
// each of them. Swapping cost and clotheOrder here alone would still compile and would store
// prices as seasons.
struct Row {
  int attachmentIndex;
  LockKind lockType;
  bool collection;
  int cost;
  Look look;
  TagSet tags;
  int clotheOrder;
};

// The -1 marks a row without a price; coinThing is the only helper that takes one as an argument.
constexpr Row freeThing(int index, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::free, false, -1, look, tags, season};
}
constexpr Row videoThing(int index, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::video, false, -1, look, tags, season};
}
// The lock kind is free here too, so only the collection flag separates such a row from a
// freeThing row. Code that looks at lockType alone cannot tell the two apart.
constexpr Row collectible(int index, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::free, true, -1, look, tags, season};
}
// Sets the video lock and the collection flag together; the two fields are independent, and a
// reader has to test both.
constexpr Row videoCollectible(int index, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::video, true, -1, look, tags, season};
}
// The thing's number comes before its price: coinThing(86, 30, ...) is number 86 at cost 30. Both
// are plain ints, so swapping them compiles.
constexpr Row coinThing(int index, int cost, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::coins, false, cost, look, tags, season};
}
// Differs from freeThing only in lockType, which is what tells the closing run of a table from its
// opening one.
constexpr Row openThing(int index, Look look, TagSet tags, int season = normal) {
  return {index, LockKind::alwaysOpen, false, -1, look, tags, season};
}

// ---- clothes ---------------------------------------------------------------------------------

constexpr std::array kTop = {
    freeThing(15, R, tg(vibrant, cute, funny)),
    freeThing(3, P, tg(cute, romantic)),
    freeThing(4, B, tg(cool, light, comfortable), summer),
    freeThing(84, D, tg(classic, elegant, cool)),
    freeThing(88, W, tg(classic, light), summer),
    videoThing(7, D, tg(cozy, warm, comfortable), winter),
    videoThing(8, W, tg(classic, elegant, light, romantic), summer),
    videoThing(53, plain(W), tg(vintage, original)),
    collectible(90, Y, tg(vibrant, cute, funny, light), summer),
    collectible(9, P, tg(cute, sparkly, glam)),
    videoCollectible(58, plain(W), tg(cozy, vintage, warm), winter),
    collectible(93, R, tg(sparkly, elegant, glam, romantic)),
    collectible(10, plain(D), tg(cool, original)),
    collectible(22, W, tg(classic, comfortable)),
    videoCollectible(1, W, tg(classic, vintage, romantic)),
    collectible(2, P, tg(cute, sparkly, funny, original)),
    coinThing(86, 30, P, tg(sparkly, elegant, glam)),
    coinThing(87, 20, R, tg(vibrant, cool, original)),
    coinThing(54, 50, plain(W), tg(classic, cozy, warm, comfortable), winter),
    coinThing(83, 20, Y, tg(vibrant, funny, light), summer),
    openThing(89, plain(W), tg(elegant, vintage, glam, romantic)),
};

// The position of a row becomes its index and has nothing to do with its number: number 16 is the
// fifth row and gets index 4. Inserting a row shifts the index of those after it, while their
// numbers stay the same.
constexpr std::array kBottom = {
    freeThing(20, P, tg(cute, funny)),
    freeThing(7, R, tg(vibrant, cool, original)),
    freeThing(92, P, tg(cute, elegant, light, romantic), summer),
    freeThing(3, B, tg(classic, cool, comfortable)),
    freeThing(16, G, tg(vibrant, funny, light, original), summer),
    videoThing(18, G, tg(cozy, funny, warm, comfortable), winter),
    videoThing(57, plain(W), tg(classic, elegant)),
    videoThing(59, plain(W), tg(classic, vintage, romantic)),
    collectible(9, D, tg(sparkly, cool, glam, original)),
    videoCollectible(19, V, tg(sparkly, glam)),
    collectible(22, D, tg(classic, cozy, vintage, warm), winter),
    videoCollectible(21, plain(R), tg(vibrant, cute, sparkly)),
    collectible(10, B, tg(vibrant, cool, light, comfortable), summer),
    videoCollectible(11, V, tg(sparkly, elegant, glam, romantic)),
    collectible(8, R, tg(cute, romantic)),
    collectible(15, P, tg(cute, funny, light, original), summer),
    coinThing(65, 30, plain(W), tg(classic, elegant, vintage)),
    coinThing(5, 20, P, tg(cozy, warm, comfortable), winter),
    coinThing(52, 50, plain(W), tg(elegant, vintage, glam)),
    openThing(51, plain(W), tg(cool, comfortable)),
};

// Closing the bar does not imply an untinted thing: number 42 uses plain(Y) and starts yellow,
// while the plain(W) rows start white.
constexpr std::array kFull = {
    freeThing(23, R, tg(vibrant, sparkly, elegant, glam)),
    freeThing(12, D, tg(classic, elegant, cool)),
    freeThing(32, B, tg(cool, light, comfortable), summer),
    freeThing(91, P, tg(cute, funny, light, romantic), summer),
    freeThing(31, P, tg(cute, sparkly)),
    videoThing(66, plain(W), tg(classic, elegant, vintage, romantic)),
    videoThing(22, W, tg(cozy, warm), winter),
    videoThing(42, plain(Y), tg(vibrant, funny, original)),
    collectible(24, Y, tg(vibrant, light), summer),
    collectible(27, W, tg(classic, cozy, warm, comfortable), winter),
    collectible(38, B, tg(cool, original)),
    collectible(5, R, tg(sparkly, elegant, glam, romantic)),
    collectible(25, Y, tg(vibrant, cute, funny, original)),
    // Sold in the shop's top tier; the catalogue row carries no price of its own.
    coinThing(76, -1, plain(W), tg(vintage, glam)),
    openThing(77, plain(W), tg(cozy, vintage, comfortable), winter),
};

// A number is unique only within its table. Numbers 4, 8 and 9 also stand in kTop for other
// things, so a number has to travel together with its category.
constexpr std::array kDress = {
    freeThing(2, P, tg(cute, sparkly, light, romantic), summer),
    freeThing(19, D, tg(classic, elegant, cool)),
    freeThing(4, P, tg(cute, funny)),
    freeThing(14, B, tg(vibrant, cool, light, comfortable), summer),
    freeThing(10, Y, tg(vibrant, funny, original)),
    videoThing(9, R, tg(sparkly, elegant, glam, romantic)),
    videoThing(69, plain(W), tg(classic, vintage)),
    videoThing(75, plain(W), tg(cozy, warm, comfortable), winter),
    collectible(73, plain(W), tg(classic, elegant, vintage, romantic)),
    collectible(67, plain(W), tg(sparkly, elegant, glam, original)),
    collectible(64, plain(W), tg(light, romantic), summer),
    collectible(18, B, tg(vibrant, cool, original)),
    videoCollectible(56, plain(W), tg(cozy, cute, warm, comfortable), winter),
    collectible(68, plain(W), tg(elegant, vintage, glam)),
    collectible(71, plain(W), tg(cute, funny, light, original), summer),
    videoCollectible(16, Y, tg(vibrant, sparkly)),
    coinThing(94, 100, plain(W), tg(classic, sparkly, elegant, glam)),
    coinThing(8, 50, D, tg(vintage, cool, glam, original)),
    coinThing(72, 50, plain(W), tg(elegant, light, romantic), summer),
    coinThing(78, 100, plain(W), tg(classic, elegant, glam, romantic)),
    openThing(70, plain(W), tg(cozy, vintage, warm), winter),
    openThing(99, plain(W), tg(classic, comfortable)),
};

// The collectible run cannot be found by watching lockType change: number 17 is free, 62 is video
// and 8 is free again. The collection flag is what holds across the run.
constexpr std::array kShoes = {
    freeThing(3, W, tg(classic, elegant)),
    freeThing(13, P, tg(cute, sparkly, romantic)),
    freeThing(2, V, tg(vibrant, cool, funny, original)),
    freeThing(23, R, tg(sparkly, elegant, glam, romantic)),
    freeThing(14, D, tg(classic, cool, comfortable)),
    freeThing(60, plain(W), tg(light, comfortable), summer),
    videoThing(84, D, tg(classic, cozy, warm, comfortable), winter),
    videoThing(20, B, tg(vibrant, cool, light, comfortable), summer),
    collectible(17, B, tg(cool, original)),
    videoCollectible(62, plain(W), tg(cozy, warm), winter),
    collectible(8, Y, tg(vibrant, cute, funny, light), summer),
    videoCollectible(21, D, tg(classic, elegant, vintage)),
    collectible(7, Y, tg(vibrant, sparkly, glam)),
    coinThing(74, 20, plain(W), tg(vintage, romantic)),
    coinThing(6, 20, N, tg(cozy, vintage, warm, comfortable), winter),
    coinThing(5, 30, W, tg(classic, elegant, light, romantic), summer),
    coinThing(61, 100, plain(W), tg(sparkly, elegant, glam, original)),
    openThing(50, plain(W), tg(cute, funny)),
    openThing(63, plain(W), tg(cozy, warm, comfortable), winter),
    openThing(99, plain(W), tg(classic, vintage, cool)),
};

// ---- make-up and hair: one tag each ----------------------------------------------------------

// Brows take the hair colour and never open the colour bar.
constexpr std::array kBrow = {
    freeThing(11, kPlain, tg(classic)),
    freeThing(10, kPlain, tg(classic)),
    freeThing(9, kPlain, tg(classic)),
    freeThing(8, kPlain, tg(classic)),
    freeThing(5, kPlain, tg(classic)),
    freeThing(1, kPlain, tg(classic)),
    videoThing(4, kPlain, tg(classic)),
    videoThing(12, kPlain, tg(classic)),
    videoThing(2, kPlain, tg(classic)),
    collectible(13, kPlain, tg(elegant)),
    collectible(6, kPlain, tg(cool)),
    videoCollectible(14, kPlain, tg(glam)),
    collectible(7, kPlain, tg(vintage)),
    coinThing(17, 30, kPlain, tg(original)),
    openThing(15, kPlain, tg(romantic)),
    openThing(16, kPlain, tg(cute)),
};

// Painted and plain rows alike end on the eyeliner slot, because this category is registered
// through single(). The plain look on 15, 16, 17 and 99 only keeps the bar closed.
constexpr std::array kLashes = {
    freeThing(0, kPainted, tg(classic)),
    freeThing(1, kPainted, tg(elegant)),
    freeThing(2, kPainted, tg(cute)),
    freeThing(5, kPainted, tg(romantic)),
    freeThing(7, kPainted, tg(classic)),
    freeThing(8, kPainted, tg(cool)),
    videoThing(4, kPainted, tg(glam)),
    videoThing(10, kPainted, tg(sparkly)),
    videoThing(6, kPainted, tg(vintage)),
    videoCollectible(15, kPlain, tg(funny)),
    collectible(9, kPainted, tg(vibrant)),
    collectible(3, kPainted, tg(original)),
    collectible(11, kPainted, tg(romantic)),
    coinThing(16, 20, kPlain, tg(glam)),
    openThing(17, kPlain, tg(elegant)),
    openThing(99, kPlain, tg(sparkly)),
};

// Painted shadows sit on the shadows slot, the others on its unpainted twin.
constexpr std::array kLashesShad = {
    freeThing(14, kPainted, tg(light)),
    freeThing(13, kPainted, tg(classic)),
    freeThing(12, kPainted, tg(warm)),
    freeThing(10, kPainted, tg(romantic)),
    freeThing(9, kPainted, tg(cute)),
    videoThing(7, kPainted, tg(vibrant)),
    videoThing(11, kPainted, tg(cool)),
    videoThing(5, kPainted, tg(glam)),
    collectible(8, kPainted, tg(sparkly)),
    videoCollectible(6, kPainted, tg(vintage)),
    collectible(16, kPainted, tg(original)),
    coinThing(15, 50, kPlain, tg(glam)),
    coinThing(4, 30, kPlain, tg(elegant)),
    coinThing(2, 20, kPlain, tg(funny)),
    openThing(3, kPlain, tg(cozy)),
    openThing(1, kPlain, tg(light)),
    openThing(99, kPlain, tg(sparkly)),
};

// Numbers 6, 5 and 4 go to the eyes slot, 3 and 2 to unpaintedEyes. There are no collectible or
// coin rows, so code that walks the runs must accept an empty one.
constexpr std::array kEyes = {
    freeThing(6, kPainted, tg(classic)),
    freeThing(5, kPainted, tg(classic)),
    freeThing(4, kPainted, tg(vibrant)),
    videoThing(3, kPlain, tg(cool)),
    openThing(2, kPlain, tg(original)),
};

// Lips 1..5 are painted; 101..115 and 199 sit on the unpainted lips (worn as number - 100).
constexpr std::array kLip = {
    freeThing(1, kPainted, tg(classic)),
    freeThing(3, kPainted, tg(classic)),
    freeThing(2, kPainted, tg(classic)),
    freeThing(4, kPainted, tg(classic)),
    freeThing(5, kPainted, tg(classic)),
    videoThing(110, kPlain, tg(romantic)),
    videoThing(105, kPlain, tg(cute)),
    videoThing(111, kPlain, tg(glam)),
    collectible(101, kPlain, tg(elegant)),
    videoCollectible(103, kPlain, tg(sparkly)),
    collectible(104, kPlain, tg(vintage)),
    collectible(106, kPlain, tg(warm)),
    coinThing(115, 20, kPlain, tg(vibrant)),
    coinThing(114, 30, kPlain, tg(funny)),
    openThing(102, kPlain, tg(light)),
    openThing(112, kPlain, tg(cozy)),
    openThing(113, kPlain, tg(original)),
    openThing(199, kPlain, tg(cool)),
};

// Every row opens the colour bar and starts from white, which is the same number in both byte
// orders, so the tint conversion leaves it unchanged.
constexpr std::array kHair = {
    freeThing(6, kPainted, tg(classic)),
    freeThing(7, kPainted, tg(cute)),
    freeThing(9, kPainted, tg(romantic)),
    freeThing(11, kPainted, tg(elegant)),
    freeThing(8, kPainted, tg(comfortable)),
    freeThing(12, kPainted, tg(light)),
    videoThing(17, kPainted, tg(vibrant)),
    videoThing(22, kPainted, tg(cool)),
    videoThing(19, kPainted, tg(glam)),
    collectible(13, kPainted, tg(vintage)),
    collectible(21, kPainted, tg(funny)),
    collectible(1, kPainted, tg(sparkly)),
    collectible(16, kPainted, tg(original)),
    collectible(14, kPainted, tg(cozy)),
    collectible(10, kPainted, tg(warm)),
    coinThing(20, 30, kPainted, tg(romantic)),
    coinThing(18, 30, kPainted, tg(glam)),
    coinThing(15, 50, kPainted, tg(cute)),
    openThing(3, kPainted, tg(classic)),
    openThing(2, kPainted, tg(comfortable)),
    openThing(99, kPainted, tg(funny)),
};

// ---- accessories ----------------------------------------------------------------------------

// Prints, bezels and bracelets add no tags; glasses, earrings and necklaces add two, except the
// first row (number 0) of each.

constexpr std::array kPrint = {
    freeThing(1, kPlain, tg()),       freeThing(5, kPlain, tg()),
    freeThing(11, kPlain, tg()),      freeThing(3, kPlain, tg()),
    freeThing(6, kPlain, tg()),       collectible(10, kPlain, tg()),
    collectible(2, kPlain, tg()),     collectible(7, kPlain, tg()),
    collectible(12, kPlain, tg()),    collectible(4, kPlain, tg()),
    collectible(9, kPlain, tg()),     collectible(8, kPlain, tg()),
    freeThing(13, kPlain, tg()),      openThing(14, kPlain, tg()),
    openThing(15, kPlain, tg()),
};

// Row 0 becomes a record like the others, with attachment number 0 and an empty tags list, so code
// that reads tags must accept an empty one.
constexpr std::array kGlasses = {
    freeThing(0, kPlain, tg()),
    freeThing(1, kPlain, tg(classic, elegant)),
    freeThing(2, kPlain, tg(cool, original)),
    freeThing(3, kPlain, tg(cute, funny)),
    freeThing(9, kPlain, tg(classic, vintage)),
    freeThing(12, kPlain, tg(sparkly, glam)),
    videoThing(13, kPlain, tg(vibrant, cool)),
    videoThing(8, kPlain, tg(light, comfortable)),
    videoThing(17, kPlain, tg(cute, romantic)),
    collectible(10, kPlain, tg(vintage, original)),
    videoCollectible(5, kPlain, tg(vibrant, funny)),
    videoCollectible(16, kPlain, tg(elegant, glam)),
    collectible(18, kPlain, tg(cool, light)),
    videoCollectible(14, kPlain, tg(sparkly, funny)),
    collectible(15, kPlain, tg(classic, comfortable)),
    collectible(7, kPlain, tg(cozy, warm)),
    coinThing(11, 50, kPlain, tg(glam, original)),
    coinThing(6, 30, kPlain, tg(elegant, vintage)),
    coinThing(4, 20, kPlain, tg(vibrant, cute)),
    openThing(19, kPlain, tg(cool, glam)),
    openThing(20, kPlain, tg(funny, original)),
};

// Free rows stand on both sides of the collectibles: 1, 5, 11 and 3 before them, 8 and 13 after. A
// search for free things that stopped at the first collectible would miss the last two.
constexpr std::array kBezel = {
    freeThing(1, kPlain, tg()),       freeThing(5, kPlain, tg()),
    freeThing(11, kPlain, tg()),      freeThing(3, kPlain, tg()),
    collectible(6, kPlain, tg()),     collectible(10, kPlain, tg()),
    collectible(2, kPlain, tg()),     collectible(7, kPlain, tg()),
    collectible(12, kPlain, tg()),    collectible(4, kPlain, tg()),
    collectible(9, kPlain, tg()),     freeThing(8, kPlain, tg()),
    freeThing(13, kPlain, tg()),      openThing(14, kPlain, tg()),
    openThing(15, kPlain, tg()),
};

// Traced through the query, coinThing(14, 20, kPlain, tg(cute, sparkly)) is the sixteenth row: it
// gets index 15, cost 20 and the earring slot, and its bit set 8 + 16 = 24 unpacks to the tags 3
// and 4.
constexpr std::array kEarring = {
    freeThing(0, kPlain, tg()),
    freeThing(1, kPlain, tg(classic, elegant)),
    freeThing(5, kPlain, tg(cute, romantic)),
    freeThing(9, kPlain, tg(sparkly, glam)),
    freeThing(16, kPlain, tg(vibrant, funny)),
    freeThing(8, kPlain, tg(classic, vintage)),
    videoThing(2, kPlain, tg(cute, light)),
    videoThing(13, kPlain, tg(cool, original)),
    videoThing(20, kPlain, tg(elegant, romantic)),
    collectible(10, kPlain, tg(vibrant, sparkly)),
    videoCollectible(6, kPlain, tg(elegant, glam)),
    collectible(7, kPlain, tg(cozy, warm)),
    videoCollectible(19, kPlain, tg(cute, funny)),
    videoCollectible(3, kPlain, tg(vintage, romantic)),
    collectible(4, kPlain, tg(classic, comfortable)),
    coinThing(14, 20, kPlain, tg(cute, sparkly)),
    coinThing(11, 20, kPlain, tg(cool, original)),
    coinThing(17, 30, kPlain, tg(sparkly, glam)),
    openThing(12, kPlain, tg(classic, light)),
    openThing(18, kPlain, tg(vibrant, original)),
    openThing(15, kPlain, tg(elegant, vintage)),
    openThing(99, kPlain, tg(sparkly, romantic)),
};

// Numbers run from 0 to 21 with 1 left out, while indexes run from 0 to 20, so a number cannot
// serve as an index: number 21 sits at index 1.
constexpr std::array kNecklace = {
    freeThing(0, kPlain, tg()),
    freeThing(21, kPlain, tg(classic, elegant)),
    freeThing(12, kPlain, tg(cute, romantic)),
    freeThing(3, kPlain, tg(classic, vintage)),
    freeThing(15, kPlain, tg(sparkly, glam)),
    freeThing(4, kPlain, tg(light, comfortable)),
    videoThing(8, kPlain, tg(cozy, warm)),
    videoThing(16, kPlain, tg(vibrant, funny)),
    videoThing(20, kPlain, tg(cool, original)),
    collectible(7, kPlain, tg(elegant, romantic)),
    collectible(11, kPlain, tg(cute, sparkly)),
    videoCollectible(17, kPlain, tg(elegant, glam)),
    videoCollectible(13, kPlain, tg(vintage, original)),
    videoCollectible(6, kPlain, tg(sparkly, romantic)),
    collectible(19, kPlain, tg(cute, funny)),
    coinThing(9, 20, kPlain, tg(classic, comfortable)),
    coinThing(10, 20, kPlain, tg(vibrant, cool)),
    coinThing(18, 30, kPlain, tg(sparkly, glam)),
    openThing(14, kPlain, tg(elegant, vintage)),
    openThing(2, kPlain, tg(cute, light)),
    openThing(5, kPlain, tg(cozy, warm)),
};

// Has the same numbers in the same order as kPrint and kBezel, but the lock runs split
// differently: 6 is free in kPrint and collectible here, and 9 is collectible in both of those and
// free here.
constexpr std::array kBracelet = {
    freeThing(1, kPlain, tg()),       freeThing(5, kPlain, tg()),
    freeThing(11, kPlain, tg()),      freeThing(3, kPlain, tg()),
    collectible(6, kPlain, tg()),     collectible(10, kPlain, tg()),
    collectible(2, kPlain, tg()),     collectible(7, kPlain, tg()),
    collectible(12, kPlain, tg()),    collectible(4, kPlain, tg()),
    freeThing(9, kPlain, tg()),       freeThing(8, kPlain, tg()),
    freeThing(13, kPlain, tg()),      openThing(14, kPlain, tg()),
    openThing(15, kPlain, tg()),
};

// ---- categories -------------------------------------------------------------------------------

struct CategoryRows {
  // Refers to a table without owning it. The tables are constants at namespace scope and last for
  // the whole program, so the span stays valid.
  std::span<const Row> rows;
  BodySlot slot;         // slot of the things that open the colour bar
  BodySlot plainSlot;    // slot of the others (the same slot outside shadows, eyes and lips)
};

// With both slots equal, the slot choice in the query gives the same answer whatever the row's
// palette flag says.
constexpr CategoryRows single(std::span<const Row> rows, BodySlot slot) {
  return {rows, slot, slot};
}

// Indexed by category number; the empty entry is the gap at 5.
constexpr std::array<CategoryRows, 18> kCategories = {
    single(kTop, BodySlot::top),
    single(kBottom, BodySlot::bottom),
    single(kFull, BodySlot::full),
    single(kDress, BodySlot::dress),
    single(kShoes, BodySlot::shoes),
    CategoryRows{{}, BodySlot::face, BodySlot::face},
    single(kBrow, BodySlot::brow),
    single(kLashes, BodySlot::eyeliner),
    CategoryRows{kLashesShad, BodySlot::shadows, BodySlot::unpaintedShadows},
    CategoryRows{kEyes, BodySlot::eyes, BodySlot::unpaintedEyes},
    CategoryRows{kLip, BodySlot::lips, BodySlot::unpaintedLips},
    single(kHair, BodySlot::hair),
    single(kPrint, BodySlot::print),
    single(kGlasses, BodySlot::glasses),
    single(kBezel, BodySlot::bezel),
    single(kEarring, BodySlot::earring),
    single(kNecklace, BodySlot::necklace),
    single(kBracelet, BodySlot::bracelet),
};

// Unpacks a bit set made by tg(): 161 gives classic (0), elegant (5) and cool (7). An empty set
// gives an empty list.
std::vector<StyleTag> tagList(TagSet tags) {
  std::vector<StyleTag> list;
  // Walking the bits upward is what puts the tags in ascending order, however the row listed them.
  // The bound has to match the width of TagSet.
  for (int tag = 0; tag < 16; ++tag) {
    if (tags & (1u << tag)) list.push_back(static_cast<StyleTag>(tag));
  }
  return list;
}

}  // namespace

// The category number and name in a record come from the argument, not from the table. The order
// of kCategories therefore has to match WearCategory and the name table: entry 11 must hold kHair,
// or another table's rows would be labelled "hair" without any error.
std::vector<stThing> scDressupGetThings(int category) {
  std::vector<stThing> things;
  // Tested before the cast below, which would turn -1 into a huge index. Number 5 passes this test
  // and gets its empty list from the entry without rows.
  if (category < 0 || category >= static_cast<int>(kCategories.size())) return things;
  const CategoryRows& def = kCategories[static_cast<std::size_t>(category)];
  // Looked up once, since all records of one call share the same name.
  const std::string name = scDrpGirlGetCategoryName(category);
  things.reserve(def.rows.size());
  for (const Row& row : def.rows) {
    stThing thing;
    thing.name = name;
    thing.lockType = row.lockType;
    thing.cost = row.cost;
    // Swaps the outer bytes into engine order: P, written 0xFF58C0, is stored as 0xC058FF.
    thing.startThingColor = scRgbToBgr(row.look.rgb);
    thing.collection = row.collection;
    thing.attachmentIndex = row.attachmentIndex;
    thing.paletteShow = row.look.palette;
    thing.clotheOrder = row.clotheOrder;
    // Read before the push below, so the first record gets 0. Moving this after the push would
    // shift every index by one.
    thing.index = static_cast<int>(things.size());
    thing.category = static_cast<WearCategory>(category);
    // For category 10, number 1 opens the bar and goes to lips, while number 110 does not and goes
    // to unpaintedLips.
    thing.slot = row.look.palette ? def.slot : def.plainSlot;
    thing.tags = tagList(row.tags);
    // Hands the name and tag list over without copying them; the local is not used again, as the
    // next pass starts with a new one.
    things.push_back(std::move(thing));
  }
  return things;
}

// A scoped enum does not convert to int by itself, so this overload lets callers pass a
// WearCategory directly. The result is the same as for its number.
std::vector<stThing> scDressupGetThings(WearCategory category) {
  return scDressupGetThings(static_cast<int>(category));
}
