#pragma once
// The thing catalogue: every wearable thing of the game, 300 in 17 categories.
//
// The catalogue is fixed data: no state, no files, no failure. It is asked one category at a time
// and builds a fresh list each time, so callers may keep or change what they get.
//
// Each category's rows stand in runs, in this order: free things, video things, collectibles
// (free or video, mixed), coin things, always-open things; print, bezel and bracelet have no video
// or coin things and carry a second run of free things after their collectibles. The things bar
// and the prize choice rely on this order.
#include <vector>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/stThing.hpp"

// New records of every thing of the category, in the category's row order. Every record carries
// the asked number in `category`, its name in `name` and its position in `index`. A number that
// is no category (5, negative, above 17) gives an empty list.
std::vector<stThing> scDressupGetThings(int category);
std::vector<stThing> scDressupGetThings(WearCategory category);
