/*
 * Posts a form to a script and hands the text reply to the callback. call() starts a load and
 * keeps its id in loadId_, where 0 means none; the client answers through onLoaded(), which sorts
 * the outcome into success, security error or IO error. close() is the silent way out: it cancels
 * the load without telling the callback, and a new call, cleanup and destruction all go through
 * it.
 */
#include "services/transportHTTPService/proxies/HttpServerProxy.hpp"

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace services::transportHTTPService::proxies {

HttpServerProxy::HttpServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber,
                                 std::shared_ptr<platform::net::IHttpClient> client)
    : ServerProxy(std::move(baseUrl), std::move(serviceName), std::move(versionNumber)), client_(std::move(client)) {
    if (!client_) client_ = platform::net::HttpClient::shared();
}

// In a destructor this runs this class's close(), not an override.
HttpServerProxy::~HttpServerProxy() { close(); }

platform::net::HeaderList HttpServerProxy::formVariables(const platform::base::Value& variables) {
    platform::net::HeaderList pairs;
    if (variables.isObject())
        for (const auto& [name, value] : *variables.asObject())
            pairs.emplace_back(name, value.isNullish() ? std::string() : value.toString());
    return pairs;
}

void HttpServerProxy::call(const std::string& command, const std::vector<platform::base::Value>& parameters,
                           interfaces::ReplyHandler callback, bool /*isCallWithSession*/) {
    close();  // one load per proxy: a new post replaces the one in progress
    callback_ = std::move(callback);
    // Parameters after the first are ignored.
    platform::net::HeaderList variables =
        parameters.empty() ? platform::net::HeaderList() : formVariables(parameters.front());
    // No separator is needed, as setBaseUrl() makes the base end in a slash: "x/", "run" and "3"
    // give "x/run?v=3". Without a base the URL is just "run?v=3".
    std::string url = baseUrl().value_or("") + command + "?v=" + versionNumber();
    auto request = platform::net::HttpRequest::postForm(std::move(url), variables);
    request.timeoutMs = LOAD_TIMEOUT_MS;
    request.maxResponseBytes = MAX_REPLY_BYTES;
    request.followRedirects = false;  // the form carries the token
    // The destructor's close() cancels the load, and a cancelled load never
    // calls back: the client cannot call into a proxy that is gone.
    loadId_ = client_->send(std::move(request),
                            [this](const platform::net::HttpResponse& response) { onLoaded(response); });
}

void HttpServerProxy::onLoaded(const platform::net::HttpResponse& response) {
    // Cleared before the callback, which may start a new load; otherwise call() would first cancel
    // the finished one, and loading() would still be true.
    loadId_ = 0;
    if (response.ok() && response.status >= 200 && response.status < 300) {
        if (callback_) callback_(true, platform::base::Value(response.body), response.body, nullptr);
        return;
    }
    // An answer with status 404 gives "HTTP status 404"; a failed exchange gives the error's name,
    // followed by its message if there is one.
    std::string text = response.ok() ? "HTTP status " + std::to_string(response.status)
                                     : std::string(platform::net::toString(response.error)) +
                                           (response.errorMessage.empty() ? "" : ": " + response.errorMessage);
    if (response.error == platform::net::HttpError::Tls) {
        auto event = std::make_shared<platform::events::ErrorEvent>("securityError", text);
        // Traces and counts only; errorHandler() is what ends the call, and it comes last because
        // the callback may start another.
        securityErrorHandler(event);
        errorHandler(event);
    } else {
        auto event = std::make_shared<platform::events::ErrorEvent>("ioError", text);
        ioErrorHandler(event);
        errorHandler(event);
    }
}

void HttpServerProxy::close() {
    if (loadId_ != 0 && client_) client_->cancel(loadId_);
    loadId_ = 0;
}

void HttpServerProxy::cleanup(int viewID) {
    // Cancelled first, so no answer can arrive once the base has dropped the callback.
    close();
    ServerProxy::cleanup(viewID);
}

}  // namespace services::transportHTTPService::proxies
