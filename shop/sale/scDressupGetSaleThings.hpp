#pragma once
// The sale catalogue: the 35 coin things of the dress-up catalogue in four price tiers,
// "first" (20 coins), "second" (30), "third" (50) and "fourth" (100). Fixed data, no state.
#include <array>
#include <string_view>
#include <vector>

#include "shop/sale/stSaleThing.hpp"

// The tier names in tier-number order (0..3).
inline constexpr std::array<std::string_view, 4> kSaleTierNames = {"first", "second", "third", "fourth"};
// The tiers' prices in coins.
inline constexpr std::array<int, 4> kSaleTierPrices = {20, 30, 50, 100};

// New records of the tier's things in catalogue order, every one unbought. A name that is none
// of the four tiers gives an empty list.
std::vector<stSaleThing> scDressupGetSaleThings(std::string_view tier);

// The tier number of a name, -1 for none.
int saleTierNumber(std::string_view tier);
