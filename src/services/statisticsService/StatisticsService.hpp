#pragma once
#include <memory>
#include <string>

#include "platform/app/Analytics.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/statisticsService/Heartbeat.hpp"
#include "services/statisticsService/IStatisticsService.hpp"

namespace services::statisticsService {

// Reports page views to analytics through the platform's analytics
// extension, while the network is up and analytics is supported; a
// heartbeat keeps the session alive. Ready at once.
class StatisticsService : public serviceBase::ServiceBase, public virtual IStatisticsService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.statisticsService::StatisticsService";
    static constexpr const char* VERSION = "1.5.0 - Added a Heartbeat to keep a session alive";
    // The account and property that receive the views (a deployment setting).
    static constexpr const char* PROPERTY_IDENTIFIER = TUMLET_ANALYTICS_PROPERTY_ID;

    StatisticsService();
    ~StatisticsService() override;

    void init() override;
    void trackPomarlyPageClick(const std::string& page) override;

    const Heartbeat* heartbeat() const { return heartbeat_.get(); }

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    std::shared_ptr<platform::app::IAnalyticsInstance> analytics_;
    std::unique_ptr<Heartbeat> heartbeat_;
};

}  // namespace services::statisticsService
