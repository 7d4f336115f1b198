#pragma once
// The game's language code of a system language.
#include <string>
#include <string_view>

// The lower-case two-letter code of a system language code, its region dropped ("pt-BR" -> "pt",
// "de_DE.UTF-8" -> "de"); nothing else is mapped, so "uk" stays "uk". "" for a code that has no
// two-letter language part ("", "C").
std::string get_lang(std::string_view systemLanguage);
