#pragma once
// The parental panel's outward links. Every address is a setting of the build, kept here and
// nowhere else; the game's rating page belongs to scr_rate (frame/settings/scr_rate.hpp).
#include <array>
#include <string_view>

#include "engine/platform/profile.hpp"

class Game;

namespace outward_links {

struct SocialPage {
  std::string_view network;  // also names the button's picture
  std::string_view url;
};

// The maker's pages on the four networks, left to right as the panel shows them.
inline constexpr std::array<SocialPage, 4> kSocialPages{{
    {"facebook", "https://www.facebook.com/dressup.studio.games"},
    {"youtube", "https://www.youtube.com/@dressup.studio.games"},
    {"instagram", "https://www.instagram.com/dressup.studio.games"},
    {"twitter", "https://twitter.com/dressup_studio"},
}};

// The maker's developer page: the iOS store app's own link scheme, and the Android store.
inline constexpr std::string_view kDeveloperPageIos = "itms-apps://apps.apple.com/developer/id0000000000";
inline constexpr std::string_view kDeveloperPageAndroid = "market://dev?id=0000000000000000000";

// Privacy policy and terms of use: one address for iOS, one for every other system.
inline constexpr std::string_view kPrivacyIos = "https://www.example.com/dressup/ios/privacy.html";
inline constexpr std::string_view kPrivacyOther = "https://www.example.com/dressup/privacy.html";
inline constexpr std::string_view kTermsIos = "https://www.example.com/dressup/ios/terms.html";
inline constexpr std::string_view kTermsOther = "https://www.example.com/dressup/terms.html";

inline std::string_view developerPage(engine::OsType os) {
  return os == engine::OsType::Ios ? kDeveloperPageIos : kDeveloperPageAndroid;
}
inline std::string_view privacyPage(engine::OsType os) {
  return os == engine::OsType::Ios ? kPrivacyIos : kPrivacyOther;
}
inline std::string_view termsPage(engine::OsType os) {
  return os == engine::OsType::Ios ? kTermsIos : kTermsOther;
}

}  // namespace outward_links

// Hands a link to the game's URL opener, with one console line "open url: " + link.
void openOutwardLink(Game& game, std::string_view url);
