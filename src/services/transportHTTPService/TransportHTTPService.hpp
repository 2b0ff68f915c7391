#pragma once
#include <memory>
#include <optional>
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/transportHTTPService/controller/LoginSessionController.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/transportHTTPService/proxies/AMFChannel.hpp"
#include "services/transportHTTPService/request/Request.hpp"

namespace services::transportHTTPService {

// The framework's one door to the world server: it makes the service
// objects of both channels, owns their request queues and the log-in
// session, and raises the log-in, log-out and service-wide reply events.
class TransportHTTPService : public serviceBase::ServiceBase, public virtual interfaces::ITransportHTTPService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService::TransportHTTPService";
    static constexpr const char* DEFAULT_SEV1_MESSAGE =
        "I am sorry, we can't connect to Pomarly World. Please log back in later for more fun and games.";

    // connectionFactory: how the AMF channel's connection is made (null: a
    // remoting connection over HTTP).
    explicit TransportHTTPService(proxies::AMFChannel::ConnectionFactory connectionFactory = nullptr);
    ~TransportHTTPService() override;

    void init() override;
    void unload() override;

    interfaces::ITransportAMFServiceObjectPtr amfServiceObject() override;
    interfaces::ITransportServiceObjectPtr httpServiceObject() override;
    // Through the service base: a new HTTP RPC service object on every read.
    std::shared_ptr<core::interfaces::IServiceObjectBase> serviceObject() override { return httpServiceObject(); }
    void performLogin(std::optional<std::string> username = std::nullopt,
                      std::optional<std::string> password = std::nullopt,
                      std::optional<std::string> versionNumber = std::nullopt,
                      bool sendingLoadRequest = true) override;
    void performLogout(bool isForcedLogout) override;
    bool loggedIn() const override;
    bool lastLoginUnanswered() const override;
    platform::base::Value loggedInUser() const override;
    const std::optional<std::string>& token() const override { return token_; }
    void setToken(std::optional<std::string> token) override { token_ = std::move(token); }
    const std::optional<std::string>& key() const override { return key_; }
    void setKey(std::optional<std::string> key) override { key_ = std::move(key); }
    bool isCommunicationAvailable() const override;
    const std::optional<std::string>& userName() const override { return userName_; }
    void setUserName(std::optional<std::string> name) override { userName_ = std::move(name); }
    const std::optional<std::string>& apiDomain() const override { return apiDomain_; }
    void setApiDomain(std::optional<std::string> domain) override;

    // Reported only while a member is logged in; an empty message becomes
    // the default text.
    void handleSev1Error(const std::optional<std::string>& errorMessage = std::nullopt);
    // The service-wide copy of a reply event.
    void dispatchGenericEvent(const interfaces::IRequestPtr& pRequest, const platform::base::Value& pResponseObject,
                              const std::string& pDecriptedContent = "");
    request::RequestManager& requestManager() { return requestManager_; }
    request::RequestManager& amfRequestManager() { return amfRequestManager_; }

    controller::LoginSessionController* loginSessionController() const { return loginSession_.get(); }
    // The AMF channel: the connection and call queue of every AMF service
    // object this service makes.
    const proxies::AMFChannelPtr& amfChannel() const { return amfChannel_; }

private:
    void onLoginChecked(bool loggedIn, bool sendingLoadRequest);
    void onLogoutChecked();

    std::optional<std::string> userName_;
    std::optional<std::string> token_;
    std::optional<std::string> key_;
    std::optional<std::string> apiDomain_;
    request::RequestManager requestManager_;
    request::RequestManager amfRequestManager_;
    proxies::AMFChannelPtr amfChannel_;
    std::unique_ptr<controller::LoginSessionController> loginSession_;
};

}  // namespace services::transportHTTPService
