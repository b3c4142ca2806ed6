// Everything that is fixed when the game is built. Edit it here and nowhere else.
#include "app/settings.h"

#include <array>

namespace plumwick {
namespace {

/// Level N's package is fetched from <server>/games/plumwick/levelN.zip.
constexpr const char* kLevelServer = "http://levels.plumwick.example";

/// Level N's walkthrough is this address followed by N.
constexpr const char* kWalkthroughs = "https://video.example/plumwick/level";

/// The SHA-256 digest of each package as `sha256sum` prints it. A level without one never loads.
constexpr std::array<const char*, kLevelCount - kBuiltInLevels> kDigests{
    "",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "",  // 21
    "",  // 22
};

}  // namespace

Settings shippedSettings() {
    Settings settings{
        // An empty identifier turns that ad off.
        .bannerID = "house-banner",
        .fullID = "house-interstitial",
        .videoID = "house-video",
        // Only http and https addresses are opened.
        .rateLink = "https://store.example/apps/plumwick",
        .developerLink = "https://store.example/makers/plumwick-games",
        .otherGameLink = "https://store.example/apps/gull-rock-light",
        .socialLink = "https://social.example/plumwick-games",
        .makerSearchLink = "https://store.example/search?q=plumwick-games",
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        settings.walkthroughLinks[level] = numbered(kWalkthroughs, level);
    }
    int level = kBuiltInLevels;
    for (const char* digest : kDigests) {
        ++level;
        settings.packages[level] = {kLevelServer + numbered("/games/plumwick/level", level) + ".zip", digest};
    }
    return settings;
}

}  // namespace plumwick
