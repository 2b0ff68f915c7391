#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/transportHTTPService/request/Request.hpp"
#include "services/transportHTTPService/serviceObject/TransportServiceObject.hpp"

namespace services::transportHTTPService::serviceObject {

// One caller's handle on the AMF channel. Requests wait in the service-wide
// AMF queue until a free object takes them; the reply's session becomes the
// current session, and each call ends in exactly one of its two callbacks.
class TransportAMFServiceObject : public TransportServiceObject,
                                  public virtual interfaces::ITransportAMFServiceObject {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.serviceObject::TransportAMFServiceObject";
    static constexpr const char* NO_NETWORK_MESSAGE = "Call failed because there is no network connection available!";
    static constexpr const char* NO_SESSION_MESSAGE =
        "Your connection to Pomarly World has been restored. For your own security, please login now.";
    static constexpr const char* NO_SESSION_TRACE =
        "An issue has occured, a session was not sent back to Transport HTTP Service, the next call will fail";

    // The member's session, sent as the first argument of every call made
    // with a session; null while there is none.
    static inline platform::base::Value CURRENT_SESSION = nullptr;

    TransportAMFServiceObject(core::interfaces::ICore* coreReference, std::string serviceName);
    ~TransportAMFServiceObject() override;

    void makeAMFRequest(const std::string& phpServiceAndFunction, interfaces::AMFCallback successCallback = nullptr,
                        interfaces::AMFCallback errorCallback = nullptr,
                        std::vector<platform::base::Value> args = {}) override;
    void makeAMFRequestWithNoSession(const std::string& phpServiceAndFunction,
                                     interfaces::AMFCallback successCallback = nullptr,
                                     interfaces::AMFCallback errorCallback = nullptr,
                                     std::vector<platform::base::Value> args = {}) override;
    void makeAMFCall(const std::string& phpServiceAndFunction, interfaces::AMFCallback successCallback,
                     interfaces::AMFFailureCallback failureCallback,
                     std::vector<platform::base::Value> args = {}) override;
    // Queues a call without a session whose arguments are credentials: they
    // leave the request record once the call is on its way.
    void makeCredentialRequest(const std::string& phpServiceAndFunction, interfaces::AMFCallback callback,
                               std::vector<platform::base::Value> args);

    void makeRequest(const std::string& aRequestName, const std::string& aServerSideFunction, bool useCache = false,
                     const std::string& requestSignature = "") override;
    // Now when free; after the current request has ended when busy.
    void cleanup() override;
    bool cleanupPending() const { return pendingCleanup_; }
    bool isCleanedUp() const { return cleanedUp_; }

    static bool hasCurrentSession() { return !CURRENT_SESSION.isNullish(); }

protected:
    void processQueue() override;
    void processRequest(const interfaces::IRequestPtr& request) override;
    void onResponse(bool status, const platform::base::Value& response, const std::string& responseData,
                    const platform::events::EventPtr& event) override;

private:
    void sessionCall(std::shared_ptr<request::AMFRequest> request);
    void failAfterCleanup(std::shared_ptr<request::AMFRequest> request);
    void queue(std::shared_ptr<interfaces::IRequest> request);
    void fail(const AMFResponsePtr& reply, interfaces::CallFailure how);

    bool pendingCleanup_ = false;
};

}  // namespace services::transportHTTPService::serviceObject
