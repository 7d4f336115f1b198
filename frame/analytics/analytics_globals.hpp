#pragma once
// Globals of the analytics (the bookkeeping map `metrica` belongs to the settings).
struct AnalyticsGlobals {};
