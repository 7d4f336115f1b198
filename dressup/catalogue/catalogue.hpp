#pragma once
// Everything of the thing catalogue in one include: the numbered kinds, the thing record, the
// category names and helpers, and the catalogue query.
#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/stThing.hpp"
#include "dressup/catalogue/wear_categories.hpp"
