// Stand-in until the real one lands.
#include "shop/coins/obj_CoinInfoPanel.hpp"
