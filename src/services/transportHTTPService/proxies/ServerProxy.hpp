#pragma once
#include <optional>
#include <string>

#include "services/transportHTTPService/interfaces/IServerProxy.hpp"

namespace services::transportHTTPService::proxies {

// Base of the wire proxies: base URL, service name, version text and the
// reply handler of the current call.
class ServerProxy : public virtual interfaces::IServerProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.proxies::ServerProxy";

    ServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber = "");
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void call(const std::string& command, const std::vector<platform::base::Value>& parameters,
              interfaces::ReplyHandler callback = nullptr, bool isCallWithSession = true) override;
    const std::optional<std::string>& baseUrl() const override { return baseUrl_; }
    void setBaseUrl(std::optional<std::string> url) override;
    void close() override;
    void cleanup(int viewID = -1) override;

    const std::string& serviceName() const { return serviceName_; }
    const std::string& versionNumber() const { return versionNumber_; }

protected:
    // Load failures that carry a text are traced and counted; they do not
    // end the call.
    void ioErrorHandler(const platform::events::EventPtr& event);
    void securityErrorHandler(const platform::events::EventPtr& event);
    // Ends the call with (false, null, "", event).
    void errorHandler(const platform::events::EventPtr& event);

    interfaces::ReplyHandler callback_;

private:
    std::optional<std::string> baseUrl_;
    std::string serviceName_;
    std::string versionNumber_;
};

}  // namespace services::transportHTTPService::proxies
