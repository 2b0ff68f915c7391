/*
 * Holds what the wire proxies share: the base URL, the names and the current reply handler, plus
 * the reporting of load failures. Derived classes store the handler in callback_ and supply the
 * real call() and close(). On a failure they first use the IO or security handler, which only
 * records it, and then errorHandler(), which runs the callback.
 */
#include "services/transportHTTPService/proxies/ServerProxy.hpp"

#include "base/Report.hpp"
#include "services/transportHTTPService/controller/StatisticsController.hpp"

namespace services::transportHTTPService::proxies {

using base::Report;

ServerProxy::ServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber)
    : serviceName_(std::move(serviceName)), versionNumber_(std::move(versionNumber)) {
    // Through the setter, so the slash rule holds from the start.
    setBaseUrl(std::move(baseUrl));
}

void ServerProxy::call(const std::string&, const std::vector<platform::base::Value>&, interfaces::ReplyHandler,
                       bool) {
    // Only reports: the callback passed in is neither kept nor run.
    Report::ERROR(this, Report::SEV_4_ERROR(), "Attempt to invoke call() method on abstract ServerProxy instance");
}

void ServerProxy::close() {
    Report::ERROR(this, Report::SEV_4_ERROR(), "Attempt to invoke close() method on abstract ServerProxy instance");
}

void ServerProxy::setBaseUrl(std::optional<std::string> url) {
    // "a" becomes "a/" and an empty text becomes "/", while no URL stays none. Code that appends a
    // script name relies on this.
    if (url && (url->empty() || url->back() != '/')) url->push_back('/');
    baseUrl_ = std::move(url);
}

void ServerProxy::cleanup(int) {
    baseUrl_.reset();
    // From here on errorHandler() does nothing, and whatever the callback captured is released.
    callback_ = nullptr;
}

namespace {
// Empty for a null event or one that is not an ErrorEvent; both handlers then record nothing.
std::string eventText(const platform::events::EventPtr& event) {
    if (auto e = std::dynamic_pointer_cast<platform::events::ErrorEvent>(event)) return e->text;
    return {};
}
}  // namespace

void ServerProxy::ioErrorHandler(const platform::events::EventPtr& event) {
    std::string text = eventText(event);
    if (text.empty()) return;
    Report::TRACE_INFO(this, "Load failed: IO error: " + text);
    controller::StatisticsController::trackPomarlyPageClick("load-failed:" + text);
}

void ServerProxy::securityErrorHandler(const platform::events::EventPtr& event) {
    std::string text = eventText(event);
    if (text.empty()) return;
    Report::TRACE_INFO(this, "Load failed: Security Error: " + text);
    controller::StatisticsController::trackPomarlyPageClick("load-failed:" + text);
}

void ServerProxy::errorHandler(const platform::events::EventPtr& event) {
    if (callback_) callback_(false, nullptr, "", event);
}

}  // namespace services::transportHTTPService::proxies
