// The offline log-in against the remembered log-in of a real local store.
#include "services/localStorageService/StorageFixture.hpp"

#include "platform/crypto/PasswordHash.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace tr = services::transportHTTPService;
using platform::base::Value;

namespace {
// Puts a transport service on top of the real store of StorageFixture and takes the network away
// before the service is initialised, so log-ins run offline. The listeners write event names into
// events, which logIn and the test read back.
struct OfflineLogin : StorageFixture {
    std::shared_ptr<tr::TransportHTTPService> transport;
    std::vector<std::string> events;
    void SetUp() override {
        StorageFixture::SetUp();
        start();
        device->network = false;
        tr::ServiceUtilityAccessor::registerSlots();
        transport = std::make_shared<tr::TransportHTTPService>();
        core->services["TransportHTTPService"] = transport;
        transport->setBaseProperties(core.get(), "TransportHTTPService", 5);
        transport->setReadyCallBack(core::interfaces::ReadyCallback([](const std::string&) {}));
        transport->coreInit();
        transport->init();
        // t is captured by value; it points to a string literal, so it stays valid in the listener
        // long after this loop.
        for (const char* t : {"LOGIN_SUCCEEDED_EVENT", "LOGIN_FAILED_EVENT", "LOGOUT_EVENT"})
            transport->addEventListener(t, platform::events::Listener([this, t](platform::events::Event&) { events.push_back(t); }));
    }
    void TearDown() override {
        transport.reset();
        // CURRENT_SESSION is static and would otherwise carry the session of a successful log-in
        // into the next test.
        tr::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
        StorageFixture::TearDown();
    }
    // Clears events first, so the name returned belongs to this attempt. With no event before the
    // clock gives up, the expectation fails and the result is empty.
    std::string logIn(const std::string& user, const std::string& password) {
        events.clear();
        transport->performLogin(user, password);
        EXPECT_TRUE(clock.runUntil([&] { return !events.empty(); }));
        return events.empty() ? std::string() : events.back();
    }
};
}  // namespace

TEST_F(OfflineLogin, MatchesTheRememberedNameAndSaltedHashOnly) {
    // The row below goes into the fixture's store, so the transport must be looking at that same
    // one.
    ASSERT_EQ(tr::ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE, service.get());
    // The row as the store writes it, with a light work factor to keep the test quick.
    run(service->authQueries()->insert(),
        Value::object({{"userId", 7}, {"username", "tumlet"}, {"password", platform::crypto::hashPassword("pw", 1000)}}));
    ASSERT_EQ(rawValue("SELECT count(*) FROM AUTH_TABLE"), "1");
    // One half of the pair is wrong in each of the first two attempts; only the matching pair may
    // succeed.
    EXPECT_EQ(logIn("tumlet", "wrong"), "LOGIN_FAILED_EVENT");
    EXPECT_EQ(logIn("someone", "pw"), "LOGIN_FAILED_EVENT");
    EXPECT_EQ(logIn("tumlet", "pw"), "LOGIN_SUCCEEDED_EVENT");
    EXPECT_TRUE(transport->loggedIn());
    // A log-out forgets the remembered log-in: every offline log-in fails after it.
    transport->performLogout(false);
    settle();
    EXPECT_EQ(events.back(), "LOGOUT_EVENT");
    // Counts passwords, not rows: the row itself may stay as long as its hash is gone.
    EXPECT_EQ(rawValue("SELECT count(*) FROM AUTH_TABLE WHERE password IS NOT NULL"), "0");
    EXPECT_EQ(logIn("tumlet", "pw"), "LOGIN_FAILED_EVENT");
}
