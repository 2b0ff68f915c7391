#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::transportHTTPService::interfaces {

// The framework's one door to the world server. Texts that can be unset
// are std::nullopt (null), which is not the same as "".
class ITransportHTTPService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.interfaces::ITransportHTTPService";

    // A new AMF service object on every call.
    virtual ITransportAMFServiceObjectPtr amfServiceObject() = 0;
    // The outcome arrives as "LOGIN_SUCCEEDED_EVENT" or "LOGIN_FAILED_EVENT".
    virtual void performLogin(std::optional<std::string> username = std::nullopt,
                              std::optional<std::string> password = std::nullopt,
                              std::optional<std::string> versionNumber = std::nullopt,
                              bool sendingLoadRequest = true) = 0;
    // Completion arrives as "LOGOUT_EVENT".
    virtual void performLogout(bool isForcedLogout) = 0;
    virtual bool loggedIn() const = 0;
    // Whether the last log-in that completed went out and came back with no
    // answer (no connection, a time-out): a failure of the way, not a
    // refusal. False for a refused or a successful log-in.
    virtual bool lastLoginUnanswered() const { return false; }
    // The member's user record (a PUser) that the current log-in's answer
    // carried, as it came then; null while logged out or when the answer
    // had none. Each log-in gives a new record.
    virtual platform::base::Value loggedInUser() const { return nullptr; }
    virtual const std::optional<std::string>& token() const = 0;
    virtual void setToken(std::optional<std::string> token) = 0;
    virtual const std::optional<std::string>& key() const = 0;
    virtual void setKey(std::optional<std::string> key) = 0;
    // True exactly while the AMF channel holds a current session.
    virtual bool isCommunicationAvailable() const = 0;
    virtual const std::optional<std::string>& userName() const = 0;
    virtual void setUserName(std::optional<std::string> name) = 0;
    // The base address of the world server for both channels.
    virtual const std::optional<std::string>& apiDomain() const = 0;
    virtual void setApiDomain(std::optional<std::string> domain) = 0;

    // A new HTTP RPC service object on every call (owned by the caller);
    // null while the RPC channel is not available.
    virtual ITransportServiceObjectPtr httpServiceObject() = 0;
};

}  // namespace services::transportHTTPService::interfaces
