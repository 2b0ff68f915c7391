#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/base/Value.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"
#include "services/transportHTTPService/interfaces/IServerProxy.hpp"

namespace services::transportHTTPService::interfaces {

// A caller's handle for remote calls: one request in flight at a time.
class ITransportServiceObject : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::ITransportServiceObject";

    virtual void makeRequest(const std::string& aRequestName, const std::string& aServerSideFunction,
                             bool useCache = false, const std::string& requestSignature = "") = 0;
    virtual void dispatchResponseReceived(const platform::base::Value& response,
                                          const std::string& pDecriptedString = "") = 0;
    virtual std::shared_ptr<IServerProxy> proxy() const = 0;
    virtual void setProxy(std::shared_ptr<IServerProxy> proxy) = 0;
    virtual std::optional<std::string> baseUrl() const = 0;
    virtual void setBaseUrl(std::optional<std::string> url) = 0;
    virtual std::string parsingType() const = 0;
    virtual void setParsingType(const std::string& type) = 0;
};

// The AMF channel's object. Every call ends in exactly one of its two
// callbacks, refused calls included; either callback may be empty.
class ITransportAMFServiceObject : public virtual ITransportServiceObject {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::ITransportAMFServiceObject";

    // A call that carries the current session as its first argument.
    virtual void makeAMFRequest(const std::string& phpServiceAndFunction, AMFCallback successCallback = nullptr,
                                AMFCallback errorCallback = nullptr,
                                std::vector<platform::base::Value> args = {}) = 0;
    // The same, with an error callback that is told whether the call is
    // known not to have reached the server (CallFailure::NotSent: it may be
    // made again) or its outcome is unknown (CallFailure::Unknown).
    virtual void makeAMFCall(const std::string& phpServiceAndFunction, AMFCallback successCallback,
                             AMFFailureCallback failureCallback, std::vector<platform::base::Value> args = {}) = 0;
    // The same without a session.
    virtual void makeAMFRequestWithNoSession(const std::string& phpServiceAndFunction,
                                             AMFCallback successCallback = nullptr,
                                             AMFCallback errorCallback = nullptr,
                                             std::vector<platform::base::Value> args = {}) = 0;
};

using ITransportServiceObjectPtr = std::shared_ptr<ITransportServiceObject>;
using ITransportAMFServiceObjectPtr = std::shared_ptr<ITransportAMFServiceObject>;

}  // namespace services::transportHTTPService::interfaces
