// Stand-in until the real one lands.
#include "shop/bonus/obj_dailyBonus.hpp"
