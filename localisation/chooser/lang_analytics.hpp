#pragma once
// The language screen's analytics events. A visit during which the bookkeeping flag
// "langSelectFirstEnter" is set (the first launch, until the screen first ends) uses the
// first-visit names; every other visit the settings names.
#include <string_view>

class Game;

inline constexpr std::string_view kLangSelectFirstEnter = "langSelectFirstEnter";

bool langSelectFirstVisit(const Game& game);
void sendLangEnter(Game& game);
// The choose event of a language, followed by the exit event.
void sendLangChoose(Game& game, std::string_view code);
void sendLangBack(Game& game);
