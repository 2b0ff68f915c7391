/*
 * Runs the log-in and log-out calls over its own AMF service object and keeps the resulting state.
 * A log-in picks its route by device, network and given credentials, then ends in completeLogin(),
 * which stores the outcome and calls the completion. Calls that send credentials pass an address
 * check first. Replies can arrive late, so callbacks hold a weak flag that shows whether the
 * controller still exists, and an attempt number that shows whether the log-in is still the
 * current one.
 */
#include "services/transportHTTPService/controller/LoginSessionController.hpp"

#include "platform/base/Text.hpp"
#include "platform/net/Http.hpp"

#include "base/Report.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace services::transportHTTPService::controller {

using base::Report;
using platform::base::Value;
using serviceObject::TransportAMFServiceObject;

namespace {

const char* const SOURCE = "com.pomarly.services.transportHTTPService.controller::LoginSessionController";

bool given(const std::optional<std::string>& s) { return s.has_value(); }

}  // namespace

LoginSessionController::LoginSessionController(TransportHTTPService* service, std::string versionNumber)
    : service_(service), versionNumber_(std::move(versionNumber)) {
    amf_ = std::dynamic_pointer_cast<TransportAMFServiceObject>(service_->amfServiceObject());
}

LoginSessionController::~LoginSessionController() {
    *alive_ = false;
    // The flag is already false here, so a reply delivered during the cleanup does not reach this
    // half-destroyed object.
    if (amf_) amf_->cleanup();
}

// Credentials go out only over https or to this machine. The host is the
// one the HTTP client will connect to (its own URL parser decides), and an
// address with user information is refused outright.
bool LoginSessionController::isSafeCredentialAddress(const std::optional<std::string>& url) {
    if (!url) return false;
    auto parts = platform::net::parseUrl(*url);
    if (!parts || parts->hasUserInfo || parts->host.empty()) return false;
    if (parts->scheme == "https") return true;
    if (parts->scheme != "http") return false;
    const std::string& host = parts->host;
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    int parts4 = 0, value = -1;
    bool first127 = false;
    // Runs one step past the end so that the last part is closed in the same way as one ended by a
    // dot. A value of -1 means no digit yet, which refuses empty parts: "127..1" fails at the
    // second dot. "127.1" passes the loop but has only two parts, so it is refused at the end.
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            if (value < 0 || value > 255) return false;
            if (parts4 == 0) first127 = value == 127;
            ++parts4;
            value = -1;
        } else if (host[i] >= '0' && host[i] <= '9') {
            value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
            // Checked after each digit, so a long run of digits is refused before the number can
            // overflow.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts4 == 4 && first127;
}

void LoginSessionController::performLogin(const std::optional<std::string>& username,
                                          const std::optional<std::string>& password,
                                          const std::optional<std::string>& versionNumber,
                                          LoginCompletion onLoginCheckedCallback, bool sendingLoadRequest) {
    // A new number makes earlier attempts stale: if attempt 1 is still pending when attempt 2
    // starts, its answer finds attempt_ at 2 and is dropped. The completion of attempt 1 is
    // replaced and not called.
    uint64_t attempt = ++attempt_;
    loginCompletion_ = std::move(onLoginCheckedCallback);
    sendingLoadRequest_ = sendingLoadRequest;
    auto& links = ServiceLinks::instance();

    if (links.device()) {
        std::string version = versionNumber && !versionNumber->empty() ? *versionNumber : versionNumber_;
        if (!given(username) || !given(password)) {
            completeLogin(attempt, false);
            return;
        }
        if (links.networkAvailable()) {
            sendLogin("AccountService.login", {Value(*username), Value(*password), Value(version)}, attempt);
            return;
        }
        std::weak_ptr<bool> alive = alive_;
        // Without a network the outcome comes from the credentials remembered on the device, and
        // no call is sent.
        links.remembered(*username, *password, [this, alive, attempt](bool match) {
            if (alive.lock() && *alive.lock()) completeLogin(attempt, match);
        });
        return;
    }
    if (given(username) && given(password)) {
        sendLogin("AccountService.login", {Value(*username), Value(*password), Value(versionNumber_)}, attempt);
        return;
    }
    // Off a device, a stored token is the fallback when the name or password is missing. The user
    // name may be absent and is then sent as null.
    const auto& token = service_->token();
    if (token && !token->empty()) {
        const auto& user = service_->userName();
        sendLogin("AccountService.desktopAMFLogin", {user ? Value(*user) : Value(nullptr), Value(*token)}, attempt);
        return;
    }
    completeLogin(attempt, false);
}

void LoginSessionController::sendLogin(const std::string& method, std::vector<Value> args, uint64_t attempt) {
    // Judges the domain as it is now, just before sending. A refusal ends the attempt as failed
    // but not as unanswered, since nothing was sent.
    if (!isSafeCredentialAddress(service_->apiDomain())) {
        Report::TRACE_INFO(SOURCE, "(performLogin) refused:", method,
                           "sends credentials only over https or to a loopback address");
        completeLogin(attempt, false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    interfaces::AMFCallback onReply([this, alive, attempt](const AMFResponsePtr& reply) {
        auto a = alive.lock();
        if (a && *a) onLoginReply(attempt, reply);
    });
    amf_->makeCredentialRequest(method, onReply, std::move(args));
}

bool LoginSessionController::isSuccessfulLogin(const AMFResponsePtr& reply) {
    if (!reply) return false;
    if (!reply->error.isNullish()) return false;
    if (reply->result.isNullish()) return false;
    Value status = memberOf(reply->result, "status");
    // Only a real boolean true counts; a status of 1 or "true" is a failed log-in.
    return status.isBool() && status.asBool();
}

void LoginSessionController::onLoginReply(uint64_t attempt, const AMFResponsePtr& reply) {
    if (attempt != attempt_) {
        Report::TRACE_INFO(SOURCE, "(onLoginReply) an answer to a replaced log-in is ignored");
        return;
    }
    bool ok = isSuccessfulLogin(reply);
    // A log-in can succeed without a user record, and the user is then null. A failed one also
    // clears the user of an earlier log-in.
    user_ = ok && reply->user.isRef() ? reply->user : platform::base::Value(nullptr);
    // A null reply means that no answer came, which callers can tell from a refusal through
    // lastLoginUnanswered().
    completeLogin(attempt, ok, !reply);
}

void LoginSessionController::completeLogin(uint64_t attempt, bool outcome, bool unanswered) {
    // Checked here as well, because the offline route comes straight to this method without
    // passing onLoginReply().
    if (attempt != attempt_) return;
    loggedIn_ = outcome;
    lastUnanswered_ = unanswered;
    // The completion is taken out before it is called, since it may start another log-in that
    // stores its own. Clearing it explicitly matters because a moved-from std::function has an
    // unspecified state.
    auto completion = std::move(loginCompletion_);
    loginCompletion_ = nullptr;
    if (completion) completion(loggedIn_, sendingLoadRequest_);
}

void LoginSessionController::sendLoadRequest() { amf_->makeAMFRequest("AccountService.load"); }

void LoginSessionController::performLogout(bool isForcedLogout, LogoutCompletion logoutCheckedCallback) {
    logoutCompletion_ = std::move(logoutCheckedCallback);
    auto& links = ServiceLinks::instance();
    // A forced log-out, or one on a device without a network, clears the local state at once and
    // sends nothing.
    if (isForcedLogout || (links.device() && !links.networkAvailable())) {
        completeLogout();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    interfaces::AMFCallback done([this, alive](const AMFResponsePtr&) {
        auto a = alive.lock();
        if (a && *a) completeLogout();
    });
    // The same callback serves both handlers and ignores the reply, so the member is logged out
    // here whatever the server answers.
    amf_->makeAMFRequest("AccountService.logout", done, done);
}

void LoginSessionController::completeLogout() {
    loggedIn_ = false;
    user_ = nullptr;
    // This static session is shared by the AMF service objects and is cleared before the
    // completion runs, so log-out listeners already see the logged-out state.
    TransportAMFServiceObject::CURRENT_SESSION = nullptr;
    ServiceLinks::instance().forget();
    auto completion = std::move(logoutCompletion_);
    logoutCompletion_ = nullptr;
    if (completion) completion();
}

}  // namespace services::transportHTTPService::controller
