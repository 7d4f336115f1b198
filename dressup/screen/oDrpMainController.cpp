#include "dressup/screen/oDrpMainController.hpp"
