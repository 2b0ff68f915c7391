#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/NetConnection.hpp"
#include "services/transportHTTPService/proxies/AMFChannel.hpp"
#include "services/transportHTTPService/proxies/ServerProxy.hpp"

namespace services::transportHTTPService::proxies {

// The AMF channel's wire proxy, one per service object. The proxies of a
// channel (AMFChannel) share its remoting connection and its call queue,
// which keeps exactly one call on the wire.
class AMFServerProxy : public ServerProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.proxies::AMFServerProxy";
    static constexpr const char* CLOSE_MESSAGE =
        "Looks like Zibbet & Quorl have been tinkering again and caused a problem. Let's try that again.";

    // The first proxy made on a channel creates its connection. channel:
    // the channel the proxy's calls go through; null: the application's
    // (the transport service's in the package's accessor slot).
    AMFServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber = "",
                   AMFChannelPtr channel = nullptr);
    ~AMFServerProxy() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Queues the call; it goes out when the wire is free.
    void call(const std::string& command, const std::vector<platform::base::Value>& parameters,
              interfaces::ReplyHandler callback = nullptr, bool isCallWithSession = true) override;
    // Ends this proxy's current call without reply, after a severity-1 report.
    void close() override;
    void cleanup(int viewID = -1) override;

    // Views onto the application's channel (see AMFChannel); each does
    // nothing, or answers empty, while there is none.
    //
    // Connects the shared connection to "<API domain>/?v=<version>" when
    // there is a connection and the API domain is a non-empty text.
    static void invokeNetConnectionURI();
    static void closeNetConnection();
    static platform::amf::NetConnectionPtr connection();
    static size_t queuedCalls();
    static bool callOnWire();

    // A result that has the shape of a fault.
    static bool isFaultShaped(const platform::base::Value& result);

private:
    friend class AMFChannel;
    enum class Phase { Idle, Queued, OnWire };
    static AMFChannelPtr applicationChannel();
    // Ends the current call: callback first, then the wire moves on.
    void endCall(bool status, const platform::base::Value& response, const platform::events::EventPtr& event);

    std::weak_ptr<AMFChannel> channel_;
    Phase phase_ = Phase::Idle;
    std::string target_;
};

}  // namespace services::transportHTTPService::proxies
