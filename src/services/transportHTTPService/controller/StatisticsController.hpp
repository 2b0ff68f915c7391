#pragma once
#include <string>

namespace services::transportHTTPService::controller {

// Counts the transport's incidents as page views behind its prefix.
class StatisticsController {
public:
    StatisticsController() = delete;
    static void setStatsPrefix(const std::string& prefix) { prefix_() = prefix; }
    static const std::string& statsPrefix() { return prefix_(); }
    static void trackPomarlyPageClick(const std::string& description);

private:
    static std::string& prefix_() {
        static std::string p;
        return p;
    }
};

}  // namespace services::transportHTTPService::controller
