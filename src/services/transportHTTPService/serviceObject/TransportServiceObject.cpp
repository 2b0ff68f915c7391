/*
 * Carries one request at a time through its life: processRequest arms the time-out, the proxy's
 * answer reaches onResponse, and resetStatus clears the request before processQueue may take
 * another. dispatchResponseReceived turns a reply into an event from currentRequest_, so a channel
 * has to call it before the status is reset. cleanup drops the request, the time-out and the
 * proxy, after which the accessors here fall back to empty results.
 */
#include "services/transportHTTPService/serviceObject/TransportServiceObject.hpp"

#include "base/Report.hpp"
#include "platform/net/Http.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/StatisticsController.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"

namespace services::transportHTTPService::serviceObject {

using base::Report;
using events::TransportHTTPEvent;

TransportServiceObject::TransportServiceObject(core::interfaces::ICore* coreReference, std::string serviceName,
                                               std::string qualifiedClassName)
    : ServiceObjectBase(std::move(qualifiedClassName), coreReference, std::move(serviceName)) {
    // The lambda holds a plain this, which works because the object owns the controller. The call
    // is virtual, so a channel's own onRequestTimedOut is the one that runs.
    timeoutController_ = std::make_unique<controller::TimeoutController>(
        coreReference ? coreReference->parentLoader() : nullptr, [this] { onRequestTimedOut(); });
}

TransportServiceObject::~TransportServiceObject() = default;

void TransportServiceObject::makeRequest(const std::string&, const std::string&, bool, const std::string&) {
    Report::ERROR(this, Report::SEV_4_ERROR(),
                  "Attempt to invoke makeRequest() on abstract TransportServiceObect instance");
}

std::optional<std::string> TransportServiceObject::baseUrl() const {
    return proxy_ ? proxy_->baseUrl() : std::nullopt;
}

void TransportServiceObject::setBaseUrl(std::optional<std::string> url) {
    if (proxy_) proxy_->setBaseUrl(std::move(url));
}

TransportHTTPService* TransportServiceObject::transportService() const {
    // Null when there is no parent or it is of another class, so callers test the result.
    return dynamic_cast<TransportHTTPService*>(parentService());
}

void TransportServiceObject::processRequest(const interfaces::IRequestPtr&) {
    if (!timeoutController_) return;
    // Stopping first makes the new request start from a reset time-out, not from what the last one
    // left.
    timeoutController_->stopAndResetTimeout();
    timeoutController_->startTimeout();
}

void TransportServiceObject::resetStatus() {
    if (timeoutController_) timeoutController_->stopAndResetTimeout();
    currentRequest_.reset();
    busy_ = false;
}

void TransportServiceObject::onResponse(bool, const platform::base::Value&, const std::string&,
                                        const platform::events::EventPtr&) {
    // Has to come first, so that processQueue finds busy_ false and no current request.
    resetStatus();
    processQueue();
}

void TransportServiceObject::onRequestTimedOut() {
    if (timeoutController_) timeoutController_->stopAndResetTimeout();
    traceOut("(onRequestTimedOut) Request Timed Out");
    controller::StatisticsController::trackPomarlyPageClick("request-time-out");
    // The local copy keeps the proxy alive through close() even if proxy_ is dropped meanwhile.
    if (auto p = proxy_) p->close();
}

void TransportServiceObject::handlePHPErrorResponse(int status, const std::string& errorMessage) {
    std::string decoded = platform::net::urlDecode(errorMessage);
    // Status 0 is reported from here at severity 2; any other value goes to the service's severity
    // 1 handling, when there is a transport service.
    if (status == 0) {
        Report::ERROR(this, Report::SEV_2_ERROR(), decoded);
    } else if (auto* service = transportService()) {
        service->handleSev1Error(decoded);
    }
}

void TransportServiceObject::dispatchResponseReceived(const platform::base::Value& response,
                                                      const std::string& pDecriptedString) {
    if (!currentRequest_) return;
    // A listener may reset currentRequest_ during dispatchEvent; the copy keeps the request for
    // the generic event that follows.
    auto request = currentRequest_;
    std::string type =
        request->requestSignature().empty() ? TransportHTTPEvent::RECEIVE_COMPLETED : request->requestSignature();
    Report::TRACE_INFO(this, "(dispatchResponseReceived)", request->requestTarget());
    auto event = std::make_shared<TransportHTTPEvent>(coreRef(), contentName(), this, type, uniqueIdentifier(),
                                                      response, false, false, pDecriptedString);
    event->setRequest(request);
    dispatchEvent(event);
    // A request signed "petLoaded", say, ends with that event alone; the service-wide event is for
    // the default type.
    if (type == TransportHTTPEvent::RECEIVE_COMPLETED)
        if (auto* service = transportService()) service->dispatchGenericEvent(request, response, pDecriptedString);
}

void TransportServiceObject::cleanup() {
    if (auto amf = std::dynamic_pointer_cast<interfaces::IAMFRequest>(currentRequest_)) amf->cleanup();
    currentRequest_.reset();
    if (timeoutController_) timeoutController_->destroy();
    timeoutController_.reset();
    if (proxy_) proxy_->cleanup();
    proxy_.reset();
    busy_ = false;
    cleanedUp_ = true;
    ServiceObjectBase::cleanup();
}

}  // namespace services::transportHTTPService::serviceObject
