#pragma once
// The rating routine: opens the game's page in the platform store, then remembers it ("rate").
#include <string_view>

class Game;

// The store page on iOS (a setting of the build) and the app's package name elsewhere.
inline constexpr std::string_view kIosStorePage = "https://apps.apple.com/app/id0000000000";
inline constexpr std::string_view kAppPackageName = "com.studio.dressup";

void scr_rate(Game& game);
