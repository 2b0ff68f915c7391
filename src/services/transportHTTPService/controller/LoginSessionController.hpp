#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::transportHTTPService {
class TransportHTTPService;
namespace serviceObject {
class TransportAMFServiceObject;
}
}  // namespace services::transportHTTPService

namespace services::transportHTTPService::controller {

// The member's log-in: the calls that log in, load the account and log
// out, and the logged-in flag. Each log-in attempt is tagged; an answer to
// an attempt that a later one replaced changes nothing. The password is
// only ever an argument of the log-in call: never kept, traced or sent
// anywhere but over https (or to a loopback address).
class LoginSessionController {
public:
    using LoginCompletion = std::function<void(bool loggedIn, bool sendingLoadRequest)>;
    using LogoutCompletion = std::function<void()>;

    LoginSessionController(TransportHTTPService* service, std::string versionNumber);
    ~LoginSessionController();
    LoginSessionController(const LoginSessionController&) = delete;
    LoginSessionController& operator=(const LoginSessionController&) = delete;

    void performLogin(const std::optional<std::string>& username, const std::optional<std::string>& password,
                      const std::optional<std::string>& versionNumber, LoginCompletion onLoginCheckedCallback,
                      bool sendingLoadRequest);
    void sendLoadRequest();
    void performLogout(bool isForcedLogout, LogoutCompletion logoutCheckedCallback);
    bool loggedIn() const { return loggedIn_; }
    // The last completed log-in was sent and no answer came back.
    bool lastLoginUnanswered() const { return lastUnanswered_; }
    const platform::base::Value& loggedInUser() const { return user_; }

    // Whether credentials may go to this address: https, or plain http to
    // a loopback host.
    static bool isSafeCredentialAddress(const std::optional<std::string>& url);

private:
    void sendLogin(const std::string& method, std::vector<platform::base::Value> args, uint64_t attempt);
    void onLoginReply(uint64_t attempt, const AMFResponsePtr& reply);
    void completeLogin(uint64_t attempt, bool outcome, bool unanswered = false);
    void completeLogout();
    static bool isSuccessfulLogin(const AMFResponsePtr& reply);

    TransportHTTPService* service_;
    std::string versionNumber_;
    std::shared_ptr<serviceObject::TransportAMFServiceObject> amf_;
    bool loggedIn_ = false;
    bool lastUnanswered_ = false;
    platform::base::Value user_ = nullptr;
    bool sendingLoadRequest_ = false;
    uint64_t attempt_ = 0;
    LoginCompletion loginCompletion_;
    LogoutCompletion logoutCompletion_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::transportHTTPService::controller
