// Stand-in until the real one lands.
#include "shop/sale/obj_shopSalePanel.hpp"
