// Addresses the game links to, set per build of the game. Only https addresses are ever opened
// (the link service checks each one); a build for another store changes them here.
#pragma once

namespace game {

// The game's own page in the app store (the menu's rate-us button).
inline constexpr const char* kRateUsLink =
    "https://play.google.com/store/apps/details?id=com.buildsite.game";
// The maker's page in the app store (the menu's more-games button).
inline constexpr const char* kMoreGamesLink =
    "https://play.google.com/store/apps/developer?id=Build+Site+Games";
// The consent dialogue's two policy links.
inline constexpr const char* kPrivacyPolicyLink = "https://buildsite.games/privacy";
inline constexpr const char* kTermsLink = "https://buildsite.games/terms";

}  // namespace game
