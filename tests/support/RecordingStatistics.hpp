#pragma once
// A statistics service that keeps every page view it is given, in order;
// registered in the core under "StatisticsService".
#include <algorithm>
#include <string>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/statisticsService/IStatisticsService.hpp"

namespace testsupport {

class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.support::RecordingStatistics") {}
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    bool has(const std::string& page) const { return std::find(pages.begin(), pages.end(), page) != pages.end(); }
    std::vector<std::string> pages;
};

}  // namespace testsupport
