#pragma once
// The game's globals, under their own names, reached by every instance through g().
// Each area keeps its globals in a section of its own; Globals gathers them.
#include "frame/core/global_sections.hpp"

struct Globals : StartupGlobals,
                 SettingsGlobals,
                 ViewGlobals,
                 RoomGlobals,
                 SpriteGlobals,
                 SoundGlobals,
                 AnalyticsGlobals,
                 TouchGlobals,
                 TextGlobals,
                 CoinGlobals,
                 AdsGlobals,
                 DressupGlobals,
                 LevelsGlobals,
                 ShopGlobals,
                 GatesGlobals,
                 LocalisationGlobals,
                 EditorGlobals {};
