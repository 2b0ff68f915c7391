/*
 * Ties the log-in session, the AMF channel and the service objects together behind one service.
 * Service objects for AMF calls share the service's channel, whose address is worked out from the
 * current API domain. Log-in and log-out are handed to the session controller, whose completions
 * come back here and are turned into events. The controller exists only from init() on; before
 * that, a log-in is reported as failed and a log-out as done.
 */
#include "services/transportHTTPService/TransportHTTPService.hpp"

#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/controller/StatisticsController.hpp"
#include "services/transportHTTPService/events/LoginReceivedEvent.hpp"
#include "services/transportHTTPService/events/LogoutEvent.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "services/transportHTTPService/serviceObject/TransportHTTPServiceObject.hpp"

namespace services::transportHTTPService {

using base::Report;
using events::LoginReceivedEvent;
using events::LogoutEvent;
using events::TransportHTTPEvent;

void ServiceUtilityAccessor::registerSlots() {
    platform::reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {platform::reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          platform::reflect::slot<localStorageService::interfaces::ILocalStorageService>("LOCAL_STORAGE_SERVICE",
                                                                                           &LOCAL_STORAGE_SERVICE),
          platform::reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE),
          platform::reflect::slot<interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE", &TRANSPORT_HTTP_SERVICE)}});
}

TransportHTTPService::TransportHTTPService(proxies::AMFChannel::ConnectionFactory connectionFactory)
    : ServiceBase(QUALIFIED_NAME),
      amfChannel_(std::make_shared<proxies::AMFChannel>(std::move(connectionFactory), [this] {
          // Reads the domain when called, not when the channel is made, so a later setApiDomain()
          // takes effect. With domain D and version 1.2 the address is "D/?v=1.2"; a missing or
          // empty domain gives no address.
          std::optional<std::string> address;
          if (apiDomain_ && !apiDomain_->empty())
              address = *apiDomain_ + "/?v=" + (coreRef() ? coreRef()->versionNumber() : std::string());
          return address;
      })) {}

TransportHTTPService::~TransportHTTPService() {
    // The session goes first, because its destructor still cleans up its AMF service object, which
    // was made with this service as parent and with the channel.
    loginSession_.reset();
    // The address function captures this, so it must be dropped before the service is gone.
    amfChannel_->setAddress(nullptr);  // the channel may outlive this service while a call ends
    if (ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE == this) ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE = nullptr;
}

void TransportHTTPService::init() {
    controller::StatisticsController::setStatsPrefix(statsPrefix());
    // The first service to be initialised keeps the slot; the destructor clears it only when it
    // still points to the service being destroyed.
    if (!ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE = this;
    // Made here and not in the constructor: the controller takes the core's version number and at
    // once asks this service for an AMF service object. Running init() again replaces the session
    // and its logged-in state.
    loginSession_ = std::make_unique<controller::LoginSessionController>(
        this, coreRef() ? coreRef()->versionNumber() : std::string());
    ServiceBase::init();
}

void TransportHTTPService::unload() { amfChannel_->close(); }

interfaces::ITransportAMFServiceObjectPtr TransportHTTPService::amfServiceObject() {
    std::string version = coreRef() ? coreRef()->versionNumber() : std::string();
    // Each call makes a new proxy and service object, but they all get the same channel.
    auto proxy = std::make_shared<proxies::AMFServerProxy>(apiDomain_, serviceName(), version, amfChannel_);
    auto object = std::make_shared<serviceObject::TransportAMFServiceObject>(coreRef(), serviceName());
    object->setProxy(proxy);
    object->setParentService(this);
    object->setBaseUrl(apiDomain_);
    return object;
}

interfaces::ITransportServiceObjectPtr TransportHTTPService::httpServiceObject() {
    return serviceObject::TransportHTTPServiceObject::make(*this);
}

void TransportHTTPService::setApiDomain(std::optional<std::string> domain) {
    // Setting the same domain again must not reconnect. No domain and an empty one compare as
    // different, though neither gives the channel an address.
    if (domain == apiDomain_) return;
    apiDomain_ = std::move(domain);
    amfChannel_->connect();
}

bool TransportHTTPService::loggedIn() const { return loginSession_ && loginSession_->loggedIn(); }

bool TransportHTTPService::lastLoginUnanswered() const {
    return loginSession_ && loginSession_->lastLoginUnanswered();
}

platform::base::Value TransportHTTPService::loggedInUser() const {
    return loggedIn() ? loginSession_->loggedInUser() : platform::base::Value(nullptr);
}

bool TransportHTTPService::isCommunicationAvailable() const {
    return serviceObject::TransportAMFServiceObject::hasCurrentSession();
}

void TransportHTTPService::performLogin(std::optional<std::string> username, std::optional<std::string> password,
                                        std::optional<std::string> versionNumber, bool sendingLoadRequest) {
    if (!loginSession_) {
        // Without a session the caller still gets its answer, as a failed log-in event.
        onLoginChecked(false, sendingLoadRequest);
        return;
    }
    loginSession_->performLogin(
        username, password, versionNumber,
        [this](bool loggedIn, bool sendingLoad) { onLoginChecked(loggedIn, sendingLoad); }, sendingLoadRequest);
}

void TransportHTTPService::onLoginChecked(bool loggedIn, bool sendingLoadRequest) {
    if (loggedIn) {
        dispatchEvent(std::make_shared<LoginReceivedEvent>(coreRef(), serviceName(), this,
                                                           LoginReceivedEvent::LOGIN_SUCCEEDED_EVENT));
        auto& links = controller::ServiceLinks::instance();
        // The load call follows the success event, so listeners hear of the log-in before it is
        // sent. It is skipped when the caller did not want it, or when there is no network source
        // or no network.
        if (loginSession_ && sendingLoadRequest && links.hasNetworkSource() && links.networkAvailable())
            loginSession_->sendLoadRequest();
    } else {
        dispatchEvent(std::make_shared<LoginReceivedEvent>(coreRef(), serviceName(), this,
                                                           LoginReceivedEvent::LOGIN_FAILED_EVENT));
    }
}

void TransportHTTPService::performLogout(bool isForcedLogout) {
    if (!loginSession_) {
        onLogoutChecked();
        return;
    }
    loginSession_->performLogout(isForcedLogout, [this] { onLogoutChecked(); });
}

void TransportHTTPService::onLogoutChecked() {
    dispatchEvent(std::make_shared<LogoutEvent>(coreRef(), serviceName(), LogoutEvent::LOGOUT_EVENT, base::refTo(this)));
}

void TransportHTTPService::handleSev1Error(const std::optional<std::string>& errorMessage) {
    if (!loggedIn()) return;
    // Both a missing and an empty message fall back to the default text.
    std::string message = errorMessage && !errorMessage->empty() ? *errorMessage : DEFAULT_SEV1_MESSAGE;
    Report::ERROR(this, Report::SEV_1_ERROR(), message);
}

void TransportHTTPService::dispatchGenericEvent(const interfaces::IRequestPtr& pRequest,
                                                const platform::base::Value& pResponseObject,
                                                const std::string& pDecriptedContent) {
    auto event = std::make_shared<TransportHTTPEvent>(coreRef(), serviceName(), nullptr,
                                                      TransportHTTPEvent::RECEIVE_COMPLETED, "", pResponseObject,
                                                      false, false, pDecriptedContent);
    // The request is attached before dispatching, so listeners can tell which call the reply
    // belongs to.
    event->setRequest(pRequest);
    dispatchEvent(event);
}

}  // namespace services::transportHTTPService
