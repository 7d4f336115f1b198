/*
 * Turns the absence of a language code into an empty string.
 */
#include "localisation/chooser/get_lang.hpp"

#include "engine/platform/profile.hpp"

std::string get_lang(std::string_view systemLanguage) {
  return engine::languageCodeFromLocale(systemLanguage).value_or("");
}
