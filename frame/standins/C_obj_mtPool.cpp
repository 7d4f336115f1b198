// Stand-in until the real one lands.
#include "frame/touch/obj_mtPool.hpp"
