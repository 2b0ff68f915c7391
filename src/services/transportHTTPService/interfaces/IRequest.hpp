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

// How a call that ended in its error callback failed. A call that may have
// changed something on the server (an award, a send of ZuzeRodi) is made
// again only when it is known not to have arrived.
enum class CallFailure {
    // Known not to have reached the server: no network, no session, no
    // connection made, refused by the client, a failed TLS handshake. The
    // server did nothing; the call may be made again.
    NotSent,
    // Sent, and what the server did is not known: the answer was lost, cut,
    // late or unreadable, a fault, an HTTP error status, an error record
    // that ended the call. Not to be made again blindly.
    Unknown,
};
inline const char* toString(CallFailure f) { return f == CallFailure::NotSent ? "not sent" : "unknown"; }

// The error callback that is told how the call failed; its reply is null,
// or the reply whose error record ended the call.
using AMFFailureCallback = platform::base::Callback<void(const AMFResponsePtr&, CallFailure)>;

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
    // Ends the call through its error callback (or its failure callback,
    // when it was made with one), at most once.
    virtual void fail(const AMFResponsePtr& reply, CallFailure how) = 0;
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
