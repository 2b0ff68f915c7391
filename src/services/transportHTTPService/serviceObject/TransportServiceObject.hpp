/*
 * Declares the base on which a transport channel is built: it holds the current request, the proxy
 * that sends it and the time-out that guards it. A channel overrides processQueue and
 * processRequest to send, and onResponse to read the answer, and calls back into the base to
 * restart the time-out and to free the object for the next request. The busy flag and
 * currentRequest_ are cleared together by resetStatus.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "services/transportHTTPService/controller/TimeoutController.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::transportHTTPService {
// A forward declaration is enough for the pointer returned below; the source file includes the
// full class, which its dynamic_cast needs.
class TransportHTTPService;
}

namespace services::transportHTTPService::serviceObject {

// What both channels share: one request in flight per object, the frame
// time-out of each request, and the reply event.
class TransportServiceObject : public base::ServiceObjectBase, public virtual interfaces::ITransportServiceObject {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.transportHTTPService.serviceObject::TransportServiceObject";

    // A derived channel passes its own qualified name; the default serves the base alone.
    TransportServiceObject(core::interfaces::ICore* coreReference, std::string serviceName,
                           std::string qualifiedClassName = QUALIFIED_NAME);
    ~TransportServiceObject() override;

    void makeRequest(const std::string& aRequestName, const std::string& aServerSideFunction, bool useCache = false,
                     const std::string& requestSignature = "") override;
    void dispatchResponseReceived(const platform::base::Value& response,
                                  const std::string& pDecriptedString = "") override;
    std::shared_ptr<interfaces::IServerProxy> proxy() const override { return proxy_; }
    void setProxy(std::shared_ptr<interfaces::IServerProxy> proxy) override { proxy_ = std::move(proxy); }
    std::optional<std::string> baseUrl() const override;
    void setBaseUrl(std::optional<std::string> url) override;
    std::string parsingType() const override { return parsingType_; }
    void setParsingType(const std::string& type) override { parsingType_ = type; }
    void cleanup() override;

    bool busy() const { return busy_; }
    // Returns a reference to the member, which resetStatus empties; copy the pointer to keep the
    // request beyond that.
    const interfaces::IRequestPtr& currentRequest() const { return currentRequest_; }
    void setCurrentRequest(interfaces::IRequestPtr r) { currentRequest_ = std::move(r); }
    const std::string& serviceObjectName() const { return serviceObjectName_; }
    controller::TimeoutController* timeoutController() const { return timeoutController_.get(); }

protected:
    // Does nothing in the base, which keeps no queue, so onResponse simply leaves the object idle
    // unless a channel overrides this.
    virtual void processQueue() {}
    // Restarts the time-out; the channels then send.
    virtual void processRequest(const interfaces::IRequestPtr& request);
    // The proxy's callback: ends the request, then takes the next one.
    virtual void onResponse(bool status, const platform::base::Value& response, const std::string& responseData,
                            const platform::events::EventPtr& event);
    // Stops the time-out, drops the current request and clears busy_, without sending any event.
    void resetStatus();
    virtual void onRequestTimedOut();
    void handlePHPErrorResponse(int status, const std::string& errorMessage);

    // The owning transport service (the parent service), or null.
    TransportHTTPService* transportService() const;

    bool busy_ = false;
    interfaces::IRequestPtr currentRequest_;
    std::shared_ptr<interfaces::IServerProxy> proxy_;
    // Null after cleanup, so code that can run later tests it first.
    std::unique_ptr<controller::TimeoutController> timeoutController_;
    std::string serviceObjectName_ = "TransportServiceObject";
    std::string parsingType_ = "XML_PARSER";
    bool cleanedUp_ = false;
};

}  // namespace services::transportHTTPService::serviceObject
