#include "frame/utils/scRgbToBgr.hpp"

// The swap lives in the header so that colour tables can use it at compile time; these checks
// keep its contract in front of every build.
static_assert(scRgbToBgr(0x55332F) == 0x2F3355);
static_assert(scRgbToBgr(0xFFFFFF) == 0xFFFFFF);
static_assert(scRgbToBgr(0x000000) == 0x000000);
static_assert(scRgbToBgr(scRgbToBgr(0x123456)) == 0x123456);
