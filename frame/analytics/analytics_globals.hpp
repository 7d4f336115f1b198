#pragma once
// Globals of the analytics.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct AnalyticsGlobals {
};
