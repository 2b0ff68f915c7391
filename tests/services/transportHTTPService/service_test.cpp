/*
 * Checks the transport service from the outside: the service objects it hands out, the addresses
 * it connects to, what it does while logged out, and how calls travel over an AMF channel. The
 * Transport fixture supplies service, the scripted connection wire and the recorded events and
 * reports, so each test compares recorded values and needs no network. The last test puts a second
 * channel and connection beside the service's own and follows one call that is answered and one
 * that fails.
 */
#include "TransportKit.hpp"

#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/serviceObject/TransportHTTPServiceObject.hpp"

using namespace transportkit;
using tr::serviceObject::TransportAMFServiceObject;

TEST_F(Transport, ServiceObjectsAreNewOnEveryReadAndShareOneConnection) {
    auto a = service->amfServiceObject();
    auto b = service->amfServiceObject();
    EXPECT_NE(a, b);
    EXPECT_NE(a->uniqueIdentifier(), b->uniqueIdentifier());
    EXPECT_NE(a->proxy(), b->proxy());
    // Read as any service: a new HTTP RPC service object each time.
    core::interfaces::IServiceBase& asService = *service;
    // The same service answers amfServiceObject() with AMF objects and the base interface's
    // serviceObject() with HTTP ones, which the cast below confirms.
    auto r1 = asService.serviceObject(), r2 = asService.serviceObject();
    ASSERT_TRUE(r1 && r2);
    EXPECT_NE(r1, r2);
    EXPECT_TRUE(std::dynamic_pointer_cast<tr::serviceObject::TransportHTTPServiceObject>(r1));
    EXPECT_EQ(tr::proxies::AMFServerProxy::connection(), wire);
    EXPECT_EQ(a->parsingType(), "DISABLE_PARSER");
    EXPECT_EQ(service->statsPrefix(), "/TransportHTTPService/");
    EXPECT_EQ(service->serviceVersion(), "0.0.0");
    EXPECT_EQ(tr::ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE, service.get());

    // The address is "<API domain>/?v=<version>"; an equal domain connects once.
    EXPECT_TRUE(wire->connects.empty());
    service->setApiDomain(std::string("https://api.test"));
    service->setApiDomain(std::string("https://api.test"));
    // Three calls give two connects: the second repeats the stored domain and adds none, the third
    // differs and adds one.
    service->setApiDomain(std::string("https://api2.test"));
    EXPECT_EQ(wire->connects, (std::vector<std::string>{"https://api.test/?v=1.0.1", "https://api2.test/?v=1.0.1"}));
    // The setter adds the closing slash, while an absent URL stays absent and does not become "/".
    a->setBaseUrl(std::string("https://x"));
    EXPECT_EQ(a->baseUrl(), "https://x/");
    a->setBaseUrl(std::nullopt);
    EXPECT_EQ(a->baseUrl(), std::nullopt);
}

TEST_F(Transport, Sev1HandlingOnlyWhileLoggedIn) {
    service->handleSev1Error(std::string(""));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(service->loggedIn());
    EXPECT_FALSE(service->isCommunicationAvailable());
}

TEST_F(Transport, LogoutWithoutCallCompletesAtOnce) {
    haveSession();
    // The check follows without settle(), so the event has to be sent inside performLogout()
    // itself.
    service->performLogout(true);
    EXPECT_EQ(events, (std::vector<std::string>{"LOGOUT_EVENT"}));
    EXPECT_FALSE(service->isCommunicationAvailable());
    EXPECT_TRUE(wire->sent.empty());
}

// The AMF channel is an object of its own: the class-level views show the
// service's one; a channel made beside it has its own connection and
// queue, and a proxy that outlives its channel fails its call later.
TEST_F(Transport, ChannelsAreOwnedObjects) {
    EXPECT_EQ(tr::proxies::AMFServerProxy::connection(), service->amfChannel()->connection());
    auto otherWire = std::make_shared<ScriptedConnection>();
    // The channel is given a function that returns the connection. The lambda holds its own shared
    // pointer, and the test keeps another, so otherWire can still be read after the channel is
    // gone.
    auto other = std::make_shared<tr::proxies::AMFChannel>([otherWire] { return otherWire; });
    auto proxy = std::make_shared<tr::proxies::AMFServerProxy>(std::nullopt, "TransportHTTPService", "", other);
    EXPECT_EQ(other->connection(), otherWire);

    std::vector<std::string> endings;
    auto handler = tr::interfaces::ReplyHandler(
        [&](bool status, const Value&, const std::string&, const platform::events::EventPtr& event) {
            auto* s = dynamic_cast<platform::amf::NetStatusEvent*>(event.get());
            endings.push_back(std::string(status ? "ok" : "failed") + (s ? " " + s->code() : ""));
        });
    proxy->call("AccountService.load", {}, handler, false);
    EXPECT_EQ(otherWire->sent.size(), 1u);
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(other->callOnWire(), true);
    EXPECT_FALSE(tr::proxies::AMFServerProxy::callOnWire());  // the service's wire is free
    otherWire->result(reply(session("S2")));
    settle();
    EXPECT_EQ(endings, (std::vector<std::string>{"ok"}));

    // The weak pointer shows that neither the proxy nor the handler owns the channel: dropping
    // other is enough to destroy it.
    std::weak_ptr<tr::proxies::AMFChannel> gone = other;
    other.reset();
    EXPECT_TRUE(gone.expired());
    proxy->call("AccountService.load", {}, handler, false);
    EXPECT_EQ(endings.size(), 1u);  // never inside the call
    settle();
    EXPECT_EQ(endings, (std::vector<std::string>{"ok", "failed NetConnection.Call.Failed"}));
    // Still one sent call, so the failed one never reached the connection.
    EXPECT_EQ(otherWire->sent.size(), 1u);
}
