/*
 * Sets the contract between a service object and the proxy that carries its calls: call() takes a
 * command with its parameters, and the outcome comes back through a ReplyHandler, not as a return
 * value.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace services::transportHTTPService::interfaces {

// How a wire proxy ends a call: (status, decoded reply or null, reply text,
// the failing event or null).
using ReplyHandler = platform::base::Callback<void(bool status, const platform::base::Value& response,
                                                   const std::string& responseData,
                                                   const platform::events::EventPtr& event)>;

class IServerProxy : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::IServerProxy";
    // The callback may be left empty. A session is assumed by default, so a call without one must
    // pass false.
    virtual void call(const std::string& command, const std::vector<platform::base::Value>& parameters,
                      ReplyHandler callback = nullptr, bool isCallWithSession = true) = 0;
    // std::nullopt means that no address is set, which differs from an empty text.
    virtual const std::optional<std::string>& baseUrl() const = 0;
    virtual void setBaseUrl(std::optional<std::string> url) = 0;
    virtual void close() = 0;
    virtual void cleanup(int viewID = -1) = 0;
};

}  // namespace services::transportHTTPService::interfaces
