/*
 * Adds a log-out cycle and an ad-frequency timer to the shared start-up. Each configuration
 * reaches init through the base class; a log-out drops the timer and the configuration, then waits
 * for the next CONFIG_READY, which onNewMember uses to take up the new member. The flag
 * listeningForLogout_ has to change together with the log-out subscription, because both init and
 * onNewMember rely on it.
 */
#include "services/adService/controllers/AdControllerMobile.hpp"

#include "base/Report.hpp"
#include "platform/base/Trace.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/modelService/events/ModelEvent.hpp"
#include "services/transportHTTPService/events/LogoutEvent.hpp"

namespace services::adService::controllers {

using base::Report;
using transportHTTPService::events::LogoutEvent;

AdControllerMobile::AdControllerMobile(AdService* service) : AdControllerBase(service) {
    logoutListener_ = platform::events::Listener::bind(this, &AdControllerMobile::onLogout);
    newMemberListener_ = platform::events::Listener::bind(this, &AdControllerMobile::onNewMember);
}

AdControllerMobile::~AdControllerMobile() {
    memberSubscriptions_.removeAll();
    dropTimer();
}

std::string AdControllerMobile::getZone() { return std::to_string(constants::AdServiceConstants::MOBILE_AD_ZONE_ID); }

void AdControllerMobile::init() {
    AdControllerBase::init();
    if (onDevice()) listenForLogout();
    if (config_ && config_->getIsAdMobileEnabled()) {
        createTimer();
        if (timer_) timer_->reset();
    }
}

void AdControllerMobile::listenForLogout() {
    // Since init runs for each configuration, the flag keeps the listener from being added again.
    // Without a transport service it stays false, so the next configuration tries once more.
    if (listeningForLogout_) return;
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport) return;
    subscriptions_.add(transport, LogoutEvent::LOGOUT_EVENT, logoutListener_);
    listeningForLogout_ = true;
}

void AdControllerMobile::createTimer() {
    if (!config_ || config_->getAdMobileFrequency() <= 0 || timer_) return;
    // A frequency of 30 gives a delay of 30000. The cast comes before the multiplication, so a
    // large frequency cannot overflow an integer. A zero or negative one makes no timer.
    timer_ = std::make_shared<platform::loop::Timer>(double(config_->getAdMobileFrequency()) * 1000, 1);
    timer_->start();
}

void AdControllerMobile::dropTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_.reset();
}

// The member is gone: no timer, no configuration, until the next member's.
void AdControllerMobile::onLogout(platform::events::Event&) {
    dropTimer();
    config_ = nullptr;
    subscriptions_.remove(LogoutEvent::LOGOUT_EVENT);
    listeningForLogout_ = false;
    // Emptied first, so that log-outs without a new member in between leave a single subscription.
    memberSubscriptions_.removeAll();
    memberSubscriptions_.add(ServiceUtilityAccessor::MODEL_SERVICE, modelService::events::ModelEvent::CONFIG_READY,
                             newMemberListener_);
}

// Runs after the start-up handler of the same configuration (registered
// later), which has already run init.
void AdControllerMobile::onNewMember(platform::events::Event&) {
    // One configuration per log-out is handled here; later ones go through init alone.
    memberSubscriptions_.removeAll();
    listenForLogout();
    auto* model = ServiceUtilityAccessor::MODEL_SERVICE;
    config_ = model ? model->getPConfig() : nullptr;
    createTimer();
}

void AdControllerMobile::loadInterstitialAd(const std::string&, const std::string&) {
    Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(), INTERSTITIAL_REFUSED);
}

void AdControllerMobile::launchExternalVideo(const std::string& extAdUrl, int, Value, const std::string& extAdTag) {
    platform::base::trace("[AdService](launchExternalVideo) ad unit: " + extAdUrl + " tag " + extAdTag);
}

void AdControllerMobile::showModalVideo(bool, const std::string&) { launchExternalVideo("", 5, nullptr, ""); }

}  // namespace services::adService::controllers
