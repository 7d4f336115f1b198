#include "dressup/likes/oLikesThingsController.hpp"
