#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/NetConnection.hpp"
#include "services/transportHTTPService/proxies/ServerProxy.hpp"

namespace services::transportHTTPService::proxies {

// The AMF channel's wire proxy. All proxies share one remoting connection
// and one app-wide call queue, which keeps exactly one call on the wire.
class AMFServerProxy : public ServerProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.proxies::AMFServerProxy";
    static constexpr const char* CLOSE_MESSAGE =
        "Looks like Zibbet & Quorl have been tinkering again and caused a problem. Let's try that again.";

    // The first proxy made creates the shared connection.
    AMFServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber = "");
    ~AMFServerProxy() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Queues the call; it goes out when the wire is free.
    void call(const std::string& command, const std::vector<platform::base::Value>& parameters,
              interfaces::ReplyHandler callback = nullptr, bool isCallWithSession = true) override;
    // Ends this proxy's current call without reply, after a severity-1 report.
    void close() override;
    void cleanup(int viewID = -1) override;

    // Connects the shared connection to "<API domain>/?v=<version>" when
    // there is a connection and the API domain is a non-empty text.
    static void invokeNetConnectionURI();
    static void closeNetConnection();
    static platform::amf::NetConnectionPtr connection();

    // How the shared connection is made (tests replace it).
    using ConnectionFactory = std::function<platform::amf::NetConnectionPtr()>;
    static void setConnectionFactory(ConnectionFactory factory);

    static size_t queuedCalls();
    static bool callOnWire();
    static void resetForTests();

    // A result that has the shape of a fault.
    static bool isFaultShaped(const platform::base::Value& result);

private:
    enum class Phase { Idle, Queued, OnWire };
    struct Channel;
    static Channel& channel();
    static void sendNext();
    static void finishWire();
    static void onWireResult(const std::shared_ptr<uint64_t>& id, const platform::base::Value& body);
    static void onWireFault(const std::shared_ptr<uint64_t>& id, const platform::base::Value& fault);
    static void onNetStatus(platform::events::Event& event);
    // Ends the current call: callback first, then the wire moves on.
    void endCall(bool status, const platform::base::Value& response, const platform::events::EventPtr& event);

    Phase phase_ = Phase::Idle;
    std::string target_;
};

}  // namespace services::transportHTTPService::proxies
