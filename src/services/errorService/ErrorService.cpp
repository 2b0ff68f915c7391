/*
 * Receives error reports and runs a handler for each, chosen by severity. init subscribes to
 * Report, onReport unpacks the event, and reportError builds the handler and starts it. While
 * running, the handler comes back to this service to ask whether to log and which secrets to strip
 * from texts. Both answers depend on other services, reached through the static slots of
 * ServiceUtilityAccessor; a slot may be null, so each use tests it. unload ends the subscription
 * and resets the shared transport handler.
 */
#include "services/errorService/ErrorService.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/base/Random.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "services/errorService/ServiceUtilityAccessor.hpp"
#include "services/errorService/severities/Severity1ErrorHandler.hpp"
#include "services/errorService/severities/Severity2ErrorHandler.hpp"
#include "services/errorService/severities/Severity3ErrorHandler.hpp"
#include "services/errorService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace services::errorService {

namespace reflect = platform::reflect;
using base::Report;

// Publishes the address of each static service pointer under its name, so the registry can reach
// the slots by name.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE),
          reflect::slot<systemDialogueService::interfaces::ISystemDialogueService>("SYSTEM_DIALOGUE_SERVICE",
                                                                                   &SYSTEM_DIALOGUE_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<viewService::interfaces::IViewService>("VIEW_SERVICE", &VIEW_SERVICE)}});
}

// Makes the slots and the service class known to the registry, the class together with the names
// of its base and its interface.
void ErrorService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<ErrorService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IErrorService::QUALIFIED_NAME}));
}

// The random source is a member, so samplesLogging depends on a callable and not on the platform
// function directly.
ErrorService::ErrorService() : ServiceBase(QUALIFIED_NAME), random_([] { return platform::base::random(); }) {
    setVersion(VERSION);
}

// unload may have run before; the flag then prevents a second removal of the listener.
ErrorService::~ErrorService() { unload(); }

void ErrorService::init() {
    // The subscription precedes the base's init, so reports raised during that are heard. The flag
    // stops a repeated init from adding the listener twice, which would handle each report twice.
    if (!listening_) {
        Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener_);
        listening_ = true;
    }
    ServiceBase::init();
}

void ErrorService::unload() {
    if (listening_) {
        Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener_);
        listening_ = false;
    }
    transport::TransportHandler::instance().reset();
}

void ErrorService::onReport(platform::events::Event& event) {
    auto* report = dynamic_cast<base::ReportErrorEvent*>(&event);
    // An event of another type is ignored.
    if (!report) return;
    reportError(report->source(), report->severity(), report->errorMessage(), report->errorObject(),
                report->viewsToCloseIfSevTwo(), report->hasToBeSentOverToAmf());
}

void ErrorService::reportError(const base::ReportSource& source, const std::string& severity,
                               const std::string& errorMessage,
                               const std::optional<platform::base::Error>& errorObject,
                               const std::optional<std::vector<int>>& viewsToCloseIfSevTwo,
                               bool hasToBeSentOverToAmf) {
    // Severities 1 and 2 pass true for the server log whatever the caller asked; severity 3 and
    // the rest follow the argument. The list of views matters for severity 2 alone.
    std::shared_ptr<ErrorHandler> handler;
    if (severity == SEV_1_ERROR())
        handler = std::make_shared<severities::Severity1ErrorHandler>(this, source, severity, errorMessage, errorObject,
                                                                      true);
    else if (severity == SEV_2_ERROR())
        handler = std::make_shared<severities::Severity2ErrorHandler>(this, source, severity, errorMessage, errorObject,
                                                                      viewsToCloseIfSevTwo, true);
    else if (severity == SEV_3_ERROR())
        handler = std::make_shared<severities::Severity3ErrorHandler>(this, source, severity, errorMessage, errorObject,
                                                                      hasToBeSentOverToAmf);
    else
        handler = std::make_shared<ErrorHandler>(this, source, severity, errorMessage, errorObject,
                                                 hasToBeSentOverToAmf);
    // This function's own pointer ends on return, so an event or a box that needs the handler
    // longer holds a pointer of its own.
    handler->startErrorHandler();
}

bool ErrorService::samplesLogging() {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    // Without a registry service or a setting nothing is logged.
    auto setting = registry ? registry->setting().ERROR_REPORTING() : std::nullopt;
    if (!setting || setting->empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(setting->c_str(), &end);
    // The whole text must be a positive finite number: "0.25" passes, while "0.25x", "nan", "0"
    // and "-1" turn logging off.
    if (end == setting->c_str() || *end != '\0' || !std::isfinite(v) || v <= 0) return false;
    // The setting is a share of reports. With 0.25 the limit is 25: a draw of 0.249 rounds up to
    // 25 and is logged, a draw of 0.251 rounds up to 26 and is not. A setting of 1 lets every draw
    // up to 1 through.
    const double r = std::ceil((random_ ? random_() : 0.0) * 100);
    return r <= v * 100;
}

// Collected anew at each call, so that a key, token or session that has changed since the last
// report is covered.
SecretScrubber ErrorService::scrubber() const {
    std::vector<std::string> secrets;
    if (auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE) {
        // The registry's values and the transport's are both taken, as the two may differ.
        for (auto value : {registry->setting().KEY(), registry->setting().TOKEN()})
            if (value) secrets.push_back(*value);
    }
    if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
        if (transport->key()) secrets.push_back(*transport->key());
        if (transport->token()) secrets.push_back(*transport->token());
    }
    const auto& session = transportHTTPService::serviceObject::TransportAMFServiceObject::CURRENT_SESSION;
    platform::base::Value id;
    // The session may be a typed object, read by property name, or a plain one, read by key. In
    // any other case id stays unset and adds nothing.
    if (auto record = session.asRefOf<reflect::Reflectable>()) id = record->getProperty("id");
    else if (session.isObject()) id = session.asObject()->get("id");
    // Only a text can be searched for in a message, so an id of another type is left out.
    if (id.isString()) secrets.push_back(id.asString());
    return SecretScrubber(std::move(secrets));
}

}  // namespace services::errorService
