#pragma once
#include <cstddef>

namespace services::adService::constants {

// The ad service's fixed values.
struct AdServiceConstants {
    // Kinds of place of the world; nothing of the ad service reads them.
    static constexpr const char* ARCADE = "ARCADE";
    static constexpr const char* ROOM = "ROOM";
    static constexpr const char* PARK = "PARK";
    // The member tiers that see the ad-blocker warning.
    static constexpr int ALUMNI = 3;
    static constexpr int FREE_USER = 1;
    // The ad-blocker warning view.
    static constexpr int BLOCKER_WARNING_ID = 4301;

    // The ad server's zones (deployment values): the ad configuration, the
    // web page's ads and the device's ads.
    static constexpr int CONFIG_AD_ZONE_ID = 42;
    static constexpr int WEB_AD_ZONE_ID = 7;
    static constexpr int MOBILE_AD_ZONE_ID = 9;

    // The longest answers taken from the ad server, in bytes.
    static constexpr std::size_t MAX_CONFIG_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_IMAGE_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_IMPRESSION_BYTES = 64 * 1024;
};

}  // namespace services::adService::constants
