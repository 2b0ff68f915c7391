/*
 * Declares the page-view call through which the heartbeat and other callers report, without having
 * to know the class that does the sending.
 */
#pragma once
#include <string>

#include "core/interfaces/IServiceBase.hpp"

namespace services::statisticsService {

// Page views for analytics: "<statsPrefix><description>".
class IStatisticsService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.statisticsService::IStatisticsService";
    virtual void trackPomarlyPageClick(const std::string& page) = 0;
};

}  // namespace services::statisticsService
