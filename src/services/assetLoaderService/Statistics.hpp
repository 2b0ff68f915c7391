#pragma once
#include <string>

namespace services::assetLoaderService {

// The package's incidents as page views: "<prefix><description>".
class Statistics {
public:
    static void setStatsPrefix(const std::string& prefix);
    static const std::string& statsPrefix();
    // Through the statistics service; nothing when there is none.
    static void trackPomarlyPageClick(const std::string& description);
    static void resetForTests();
};

}  // namespace services::assetLoaderService
