#include "frame/ads/mediationIronSource.hpp"
