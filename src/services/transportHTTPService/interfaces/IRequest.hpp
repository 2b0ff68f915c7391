#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.hpp"
#include "platform/base/Value.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::transportHTTPService::interfaces {

// The two callbacks of an AMF call: success receives the whole reply, error
// always receives null.
using AMFCallback = platform::base::Callback<void(const AMFResponsePtr&)>;

class IRequest : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.interfaces::IRequest";
    virtual const std::string& requestType() const = 0;
    virtual const std::string& requestTarget() const = 0;
    virtual const std::string& requestSignature() const = 0;
    virtual const std::string& requestQuery() const = 0;
    virtual const std::vector<platform::base::Value>& phpArgs() const = 0;
    virtual void cleanup() = 0;
};

class IAMFRequest : public virtual IRequest {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::IAMFRequest";
    virtual const AMFCallback& successCallback() const = 0;
    virtual const AMFCallback& errorCallback() const = 0;
};

class IHTTPRequest : public virtual IRequest {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::IHTTPRequest";
    // The query from its first comma on, the comma included.
    virtual std::string getPlainRequestQuery() const = 0;
    virtual const platform::base::Value& postVariables() const = 0;
    virtual void setPostVariables(platform::base::Value v) = 0;
    virtual bool doEncryptRequest() const = 0;
    virtual void setDoEncryptRequest(bool v) = 0;
    virtual bool doDecryptResponse() const = 0;
    virtual void setDoDecryptResponse(bool v) = 0;
};

using IRequestPtr = std::shared_ptr<IRequest>;

}  // namespace services::transportHTTPService::interfaces
