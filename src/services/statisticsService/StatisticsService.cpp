/*
 * Sends page views to an analytics tracker and fills idle stretches with a heartbeat view. init
 * fetches the analytics instance, starts the heartbeat and sends a first view. A view that reaches
 * the tracker restarts the timer, and a tick sends "/heartbeat" through the same call.
 */
#include "services/statisticsService/StatisticsService.hpp"

#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/statisticsService/ServiceUtilityAccessor.hpp"

namespace services::statisticsService {

namespace reflect = platform::reflect;
using base::Report;

void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE)}});
}

void StatisticsService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<StatisticsService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {IStatisticsService::QUALIFIED_NAME}));
}

StatisticsService::StatisticsService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

// The heartbeat stops its timer as it goes.
StatisticsService::~StatisticsService() = default;

void StatisticsService::init() {
    if (auto* extension = platform::app::analyticsExtension()) analytics_ = extension->createInstance(PROPERTY_IDENTIFIER);
    heartbeat_ = std::make_unique<Heartbeat>(this);
    heartbeat_->start();
    ServiceBase::init();
    // Needs heartbeat_ to be set already, as tracking without it ends in the error report.
    trackPomarlyPageClick(statsPrefix() + "init");
}

void StatisticsService::trackPomarlyPageClick(const std::string& page) {
    Report::TRACE_INFO(this, "Google Analytics, reporting page: " + page);
    // A missing heartbeat means init has not run; the null device data then leads to the error
    // branch, so reset is not called on a null heartbeat.
    auto* deviceData = heartbeat_ ? ServiceUtilityAccessor::DEVICE_DATA_SERVICE : nullptr;
    auto* extension = platform::app::analyticsExtension();
    platform::app::IAnalyticsTracker* tracker = analytics_ ? analytics_->defaultTracker() : nullptr;
    if (deviceData && deviceData->isNetworkAvailable() && extension && extension->isSupported() && tracker) {
        // Reached only for a view about to be sent, so a failed view does not put off the next
        // heartbeat.
        heartbeat_->reset();
        tracker->sendScreenView(page);
        return;
    }
    Report::ERROR(this, Report::SEV_4_ERROR(), "Google Analytics is not supported");
}

// Heartbeat --------------------------------------------------------------

void Heartbeat::start() {
    // The timer is kept between starts, so the listener is added once.
    if (!timer_) {
        timer_ = std::make_shared<platform::loop::Timer>(HEARTBEAT_RATE, 0);
        timer_->addEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
    }
    timer_->start();
}

void Heartbeat::reset() {
    if (!timer_) return;
    // Stopping first discards the time already run: a view 200000 ms into a period moves the tick
    // to 440000 ms.
    timer_->stop();
    timer_->start();
}

void Heartbeat::cleanup() {
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
        timer_.reset();
    }
    // After this a new start would tick without sending anything.
    service_ = nullptr;
}

void Heartbeat::onTick(platform::events::Event&) {
    if (service_) service_->trackPomarlyPageClick("/heartbeat");
}

}  // namespace services::statisticsService
