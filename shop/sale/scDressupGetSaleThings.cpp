/*
 * Holds the sale catalogue as constant rows and builds lists of sale things from them on request.
 * A tier name becomes a number, the number picks a row table and its price, and the template
 * copies the rows into new records. Callers own what they get, so changing a list leaves the
 * catalogue as it was.
 */
#include "shop/sale/scDressupGetSaleThings.hpp"

#include "dressup/catalogue/catalogue_enums.hpp"

namespace {

// Carries no price: that comes from kSaleTierPrices, one for the whole tier.
struct Row {
  WearCategory category;
  int attachmentIndex;
};

// The order within a tier matters: the panel walks a tier in it and remembers things by index.
constexpr Row kFirst[] = {
    {WearCategory::shoes, 74},     {WearCategory::earring, 14},    {WearCategory::earring, 11},
    {WearCategory::lip, 115},      {WearCategory::top, 87},        {WearCategory::lashes, 16},
    {WearCategory::bottom, 5},     {WearCategory::top, 83},        {WearCategory::necklace, 10},
    {WearCategory::lashesShad, 2}, {WearCategory::glasses, 4},     {WearCategory::necklace, 9},
    {WearCategory::shoes, 6},
};
constexpr Row kSecond[] = {
    {WearCategory::hair, 20},     {WearCategory::lashesShad, 4}, {WearCategory::hair, 18},
    {WearCategory::glasses, 6},   {WearCategory::bottom, 65},    {WearCategory::earring, 17},
    {WearCategory::lip, 114},     {WearCategory::brow, 17},      {WearCategory::necklace, 18},
    {WearCategory::top, 86},      {WearCategory::shoes, 5},
};
constexpr Row kThird[] = {
    {WearCategory::bottom, 52}, {WearCategory::glasses, 11}, {WearCategory::lashesShad, 15},
    {WearCategory::dress, 72},  {WearCategory::hair, 15},    {WearCategory::dress, 8},
    {WearCategory::top, 54},
};
constexpr Row kFourth[] = {
    {WearCategory::dress, 94}, {WearCategory::full, 76}, {WearCategory::shoes, 61},
    {WearCategory::dress, 78},
};

// N comes from the table itself, so a row added there needs no count changed here. The records
// keep price_type at -1.
template <std::size_t N>
std::vector<stSaleThing> tier(const Row (&rows)[N], int price) {
  std::vector<stSaleThing> out;
  out.reserve(N);
  for (const Row& r : rows) out.emplace_back(price, r.attachmentIndex, static_cast<int>(r.category), false);
  return out;
}

}  // namespace

int saleTierNumber(std::string_view name) {
  for (std::size_t i = 0; i < kSaleTierNames.size(); ++i)
    if (kSaleTierNames[i] == name) return static_cast<int>(i);
  return -1;
}

// "third" gives number 2, hence seven records costing 50; an unknown name gives -1 and falls to
// the empty default.
std::vector<stSaleThing> scDressupGetSaleThings(std::string_view name) {
  switch (saleTierNumber(name)) {
    case 0: return tier(kFirst, kSaleTierPrices[0]);
    case 1: return tier(kSecond, kSaleTierPrices[1]);
    case 2: return tier(kThird, kSaleTierPrices[2]);
    case 3: return tier(kFourth, kSaleTierPrices[3]);
    default: return {};
  }
}
