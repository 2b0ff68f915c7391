#pragma once
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/transportHTTPService/interfaces/IServerProxy.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::transportHTTPService::interfaces {

// The HTTP RPC channel's object: enciphered calls to the server script
// "index.php" and plain form posts to other scripts. Every request ends in
// "RECEIVE_COMPLETED" (or the request's signature) or "SEND_ERROR" on the
// object.
class ITransportHTTPServiceObject : public virtual ITransportServiceObject {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::ITransportHTTPServiceObject";

    // Later requests go with the token and the query in clear, and replies
    // are not deciphered.
    virtual void turnCipherOff() = 0;
    virtual void turnCipherOn() = 0;
    virtual void setQueueOn(bool on) = 0;
    virtual bool queueOn() const = 0;
    // postVariables: a plain object of form variables (texts).
    virtual void makePostRequest(const std::string& phpFunction, const platform::base::Value& postVariables,
                                 const std::string& eventType = "") = 0;
    // Both given: enciphered requests. A null key: requests in clear. A null
    // token: RPC requests stay refused.
    virtual void setKeyTokenPair(const std::optional<std::string>& key, const std::optional<std::string>& token) = 0;
};

}  // namespace services::transportHTTPService::interfaces
