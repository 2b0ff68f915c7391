// The registry service on a started transport whose remoting connection the
// test answers, with a device data service whose network state it sets.
#include <gtest/gtest.h>

#include "Registry.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/registryService/RegistryService.hpp"
#include "services/registryService/ServiceUtilityAccessor.hpp"
#include "services/registryService/settingSource/AMFSettings.hpp"
#include "services/transportHTTPService/TransportKit.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/LoopbackRegistry.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace {

using platform::base::Value;
using services::registryService::RegistryService;
using Keys = services::registryService::constant::SettingConstants::Keys;

// This one ends in a slash and HOST does not. The tests compare whole strings, so the difference
// shows: the request address is this text followed by another slash.
const std::string API = "http://127.0.0.1:9/";
const std::string HOST = "http://127.0.0.1:9";
const std::string EXT = services::registryService::constant::SettingConstants::LIBRARY_EXTENSION;

// A build record whose asset URL is the empty text.
class EmptyAssetsRegistry : public ::Registry {
public:
    EmptyAssetsRegistry() : ::Registry(API, HOST, "") {}
};

// Only the answer to isDevice changes. The network flag still works as in the fake, so a test can
// be off a device and online.
class OffDevice : public testsupport::FakeDeviceDataService {
public:
    bool isDevice() override { return false; }
};

// Every server key with a value, as the world server's client registry
// would answer.
Value fullResult() {
    // The values are of mixed types on purpose. Settings are read back as text, so true, 30 and
    // 2.5 are expected as "true", "30" and "2.5".
    auto notif = Value::object({{"url", "wss://n"},
                                {"lobby", "lobby1"},
                                {"enabled", true},
                                {"pingInterval", 30},
                                {"reconnectInterval", 5000},
                                {"delayBetweenRequests", 2.5}});
    auto mobile = Value::object({{"ad_id", "ad-1"}, {"vast_id", "v-1"}, {"vast_tag", "tag-1"}});
    // The ads node has a url of its own next to main.url. They fill two different settings,
    // ADS_DYK_URL and ADS_URL.
    auto service = Value::object({{"ads", Value::object({{"main", Value::object({{"url", "https://ads/main"}})},
                                                         {"url", "https://ads/dyk"},
                                                         {"mobile", mobile}})},
                                  {"api", Value::object({{"url", "https://server-api/"}})},
                                  {"assets", Value::object({{"url", "https://server-assets"}})},
                                  {"site", Value::object({{"url", "https://server-site"}})},
                                  {"sfxnotification", notif},
                                  {"pomarlychirp", Value::object({{"url", "https://chirp"}})},
                                  {"estore", Value::object({{"url", "https://store"}})}});
    // The settings node sits beside service, not inside it, because the key for this flag is
    // "settings.isCE".
    return Value::object({{"service", service}, {"settings", Value::object({{"isCE", "1"}})}});
}

// Sets up the service by hand. The ready counter counts signals instead of holding a flag, so a
// second signal would be noticed as 2.
struct RegistryFixture : transportkit::Transport {
    std::shared_ptr<testsupport::FakeDeviceDataService> device;
    std::shared_ptr<RegistryService> registry;
    int ready = 0;

    void SetUp() override { Transport::SetUp(); }

    // Tests call this themselves and not through SetUp, since the network state, the kind of
    // device and the build record must all be settled before the service starts. Passing false for
    // installRecord keeps a record the test has registered itself, or leaves none.
    void start(bool network, bool onDevice = true, bool installRecord = true) {
        if (installRecord) testsupport::LoopbackRegistry::install(API);
        device = onDevice ? std::make_shared<testsupport::FakeDeviceDataService>() : std::make_shared<OffDevice>();
        // Set before the registry service exists, because this state decides whether it asks the
        // server at once or waits for the network.
        device->network = network;
        core->services["DeviceDataService"] = device;
        device->setBaseProperties(core.get(), "DeviceDataService", 3);
        device->coreInit();
        services::registryService::ServiceUtilityAccessor::registerSlots();
        registry = std::make_shared<RegistryService>();
        core->services["RegistryService"] = registry;
        registry->setBaseProperties(core.get(), "RegistryService", 6,
                                    core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        registry->coreInit();
        registry->init();
    }
    void TearDown() override {
        // A test that never called start() has no service to unload. The service goes before the
        // transport it runs on is taken down.
        if (registry) registry->unload();
        Transport::TearDown();
    }
    void networkChanges(bool available) {
        // The flag changes before the event is sent, since the event passes no state along and a
        // listener has to ask the device service.
        device->network = available;
        device->dispatchEvent(std::make_shared<services::deviceDataService::DeviceDataServiceEvent>(
            core.get(), "DeviceDataService", "NETWORK_STATUS_CHANGE", nullptr));
    }
    const services::registryService::interfaces::ISettingsConstants& setting() { return registry->setting(); }
    // The `service` tree of the last client-registry call.
    Value sentTree() {
        EXPECT_FALSE(wire->sent.empty());
        const auto& args = wire->sent.back().args;
        EXPECT_EQ(args.size(), 1u);
        // The call's one argument is a reflectable record and not a plain object, so the tree is
        // read from it by property name. Should it be something else, the expectation fails and an
        // empty Value is returned instead of a null pointer being followed.
        auto record = args.at(0).asRefOf<platform::reflect::Reflectable>();
        EXPECT_TRUE(record);
        return record ? record->getProperty("service") : Value();
    }
};

}  // namespace

TEST_F(RegistryFixture, OnlineFillKeepsTheOverridesAndTakesTheServerValues) {
    start(true);
    EXPECT_EQ(ready, 0);  // waits for the answer
    ASSERT_EQ(wire->sent.size(), 1u);
    EXPECT_EQ(wire->sent[0].command, "RegistryService.getClientRegistry");
    EXPECT_EQ(wire->sent[0].uri, API + "/?v=1.0.1");
    // Only the three settings the build record supplies are sent. Keys without a value do not
    // appear at all, not even as empty nodes.
    Value expected = Value::object({{"api", Value::object({{"url", API}})},
                                    {"assets", Value::object({{"url", HOST}})},
                                    {"site", Value::object({{"url", HOST}})}});
    EXPECT_TRUE(sentTree().deepEquals(expected));

    wire->result(transportkit::reply(transportkit::session("S"), fullResult()));
    settle();
    EXPECT_EQ(ready, 1);
    const auto& s = setting();
    EXPECT_EQ(s.API_URL(), API);  // the record wins
    EXPECT_EQ(s.SITE_URL(), HOST);
    // The server answered with another asset address, as it did for the API and the site, and all
    // three are ignored because the record had set them first.
    EXPECT_EQ(s.ASSETS_URL(), HOST);
    EXPECT_EQ(s.ADS_URL(), "https://ads/main");
    EXPECT_EQ(s.ADS_DYK_URL(), "https://ads/dyk");
    EXPECT_EQ(s.NOTIFICATION_URL(), "wss://n");
    EXPECT_EQ(s.NOTIFICATION_LOBBY(), "lobby1");
    EXPECT_EQ(s.NOTIFICATION_ENABLED(), "true");
    EXPECT_EQ(s.NOTIFICATION_PING_INTERVAL(), "30");
    EXPECT_EQ(s.NOTIFICATION_RECONNECT_INTERVAL(), "5000");
    EXPECT_EQ(s.NOTIFICATION_DELAY_BETWEEN_REQUESTS(), "2.5");
    EXPECT_EQ(s.MOBILE_AD_ID(), "ad-1");
    EXPECT_EQ(s.POMARLY_CHIRP_URL(), "https://chirp");
    EXPECT_EQ(s.ESTORE_DOMAIN(), "https://store");
    EXPECT_TRUE(s.IS_CE());
    EXPECT_EQ(s.VAST_ID(), "v-1");
    EXPECT_EQ(s.VAST_TAG(), "tag-1");
    // Derived from the record's site and asset URLs (a device).
    EXPECT_EQ(s.DEVICE_ASSETS(), HOST + "/mobile-assets/1.0/subApplications/");
    EXPECT_EQ(s.ITEM_ICON_URL(1234), HOST + "/" + EXT + "/item/1234/icon.png");
    // The hand-over: API domain; key, token and user name unset.
    EXPECT_EQ(service->apiDomain(), API);
    EXPECT_EQ(service->key(), std::nullopt);
    EXPECT_EQ(service->token(), std::nullopt);
    EXPECT_EQ(service->userName(), std::nullopt);
    // The shared slot must point at this very service object, so pointers are compared.
    EXPECT_EQ(services::registryService::ServiceUtilityAccessor::REGISTRY_SERVICE, registry.get());
}

// Being offline must not hold up the start. The service signals ready with what the record gives,
// then makes its one call when the network comes back.
TEST_F(RegistryFixture, OfflineStartIsReadyAtOnceAndFillsWhenTheNetworkReturns) {
    start(false);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(setting().ADS_URL(), std::nullopt);
    EXPECT_EQ(service->apiDomain(), API);
    // Kept for comparison after the late answer. The check that follows rules out a null, which
    // would otherwise match another null and prove nothing.
    const auto derived = setting().DEVICE_ASSETS();
    ASSERT_TRUE(derived);

    networkChanges(false);  // still down: keeps waiting
    EXPECT_TRUE(wire->sent.empty());
    networkChanges(true);
    ASSERT_EQ(wire->sent.size(), 1u);
    networkChanges(true);  // listened once only
    EXPECT_EQ(wire->sent.size(), 1u);
    Value result = fullResult();
    // The late answer names a different site, so an overwrite of the site or of the paths built
    // from it would show.
    result.get("service").get("site").set("url", "https://late-site");
    wire->result(transportkit::reply(transportkit::session("S"), result));
    settle();
    EXPECT_EQ(setting().ADS_URL(), "https://ads/main");
    EXPECT_EQ(setting().SITE_URL(), HOST);         // set before: left alone
    EXPECT_EQ(setting().DEVICE_ASSETS(), derived);  // not worked out again
    // The late answer fills settings but sends no second ready signal.
    EXPECT_EQ(ready, 1);
}

// A fault ends the wait just as a result does: ready once, server settings unset, the record's API
// address kept and the paths still derived.
TEST_F(RegistryFixture, FailedCallsCountAsAnAnswer) {
    start(true);
    wire->fault(Value::object({{"faultCode", "Server.Error"}}));
    settle();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(setting().ADS_URL(), std::nullopt);
    EXPECT_EQ(setting().API_URL(), API);
    EXPECT_TRUE(setting().WEB_ASSETS());
}

TEST_F(RegistryFixture, ServerThatNeverAnswersEndsByTheTransportTimeOut) {
    start(true);
    // The limit is pinned to the frame: after 1349 frames the service is still waiting, and the
    // 1350th ends the call.
    clock.runFrames(1349);
    settle();
    EXPECT_EQ(ready, 0);
    clock.runFrames(1);
    settle();
    EXPECT_EQ(ready, 1);
    // The API domain is handed over even though no answer came.
    EXPECT_EQ(service->apiDomain(), API);
}

TEST_F(RegistryFixture, OddRepliesFillWhatTheyCan) {
    // Builds a chain of 2000 service objects, one inside the other. Looking up
    // "service.ads.main.url" in it takes one step down and stops, since the next level has no ads
    // node.
    Value huge = Value::object();
    Value node = huge;
    for (int i = 0; i < 2000; ++i) {
        Value child = Value::object();
        node.set("service", child);
        node = child;
    }
    // Each entry is wrong in its own way: ads is a list, url is an object, lobby is a falsy 0,
    // estore is flat text and settings is null. The one sound entry, pomarlychirp, must still get
    // through.
    Value wrongTypes = Value::object(
        {{"service", Value::object({{"ads", Value::array({1, 2})},
                                    {"sfxnotification", Value::object({{"url", Value::object()}, {"lobby", 0}})},
                                    {"estore", "flat text"},
                                    {"pomarlychirp", Value::object({{"url", "https://chirp"}})}})},
         {"settings", nullptr}});
    Value replies[] = {transportkit::reply(transportkit::session("S")),  // result null
                       Value::object({{"session", transportkit::session("S")}}),  // no result at all
                       transportkit::reply(transportkit::session("S"), Value("text")),
                       transportkit::reply(transportkit::session("S"), huge),
                       transportkit::reply(transportkit::session("S"), wrongTypes)};
    start(true);
    // Index 4 is the reply with the wrong types. The service makes one call per start, so only
    // this reply goes through the whole path.
    wire->result(replies[4]);
    settle();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(setting().POMARLY_CHIRP_URL(), "https://chirp");
    EXPECT_EQ(setting().ESTORE_DOMAIN(), std::nullopt);
    EXPECT_EQ(setting().ADS_URL(), std::nullopt);
    EXPECT_EQ(setting().NOTIFICATION_URL(), "[object Object]");  // a truthy leaf, as text
    EXPECT_EQ(setting().NOTIFICATION_LOBBY(), std::nullopt);
    EXPECT_FALSE(setting().IS_CE());
    // The other four replies are tried directly on pullValue, with no service started for each.
    // The index is printed so that a failure names its reply.
    for (int i = 0; i < 4; ++i) {
        auto pull = services::registryService::settingSource::AMFSettings::pullValue(
            replies[i].get("result"), Keys::ADS_URL);
        EXPECT_EQ(pull, std::nullopt) << i;
    }
}

TEST_F(RegistryFixture, EmptyOverrideKeepsTheServerValueOut) {
    platform::reflect::ClassInfo info;
    // Registering under the name of the ordinary build record puts this class in its place, so the
    // service builds the variant with the empty asset address.
    info.qualifiedName = ::Registry::QUALIFIED_NAME;
    info.factory = [] { return std::static_pointer_cast<platform::base::Object>(std::make_shared<EmptyAssetsRegistry>()); };
    platform::reflect::ClassRegistry::instance().registerClass(std::move(info));
    // The last argument must be false, or start() would install the loopback record over the one
    // just registered.
    start(true, true, false);
    Value tree = sentTree();
    EXPECT_FALSE(tree.get("assets").isObject());  // an empty value is not asked about
    wire->result(transportkit::reply(transportkit::session("S"), fullResult()));
    settle();
    // An empty override reads as null, yet it still counts as set: the server's asset address is
    // not taken in its place.
    EXPECT_EQ(setting().ASSETS_URL(), std::nullopt);
    EXPECT_EQ(setting().ITEM_URL(1), std::nullopt);  // no base for the templates
    // The block is for that one key; other settings from the same answer are filled as usual.
    EXPECT_EQ(setting().ADS_URL(), "https://ads/main");
}

TEST_F(RegistryFixture, WithoutARecordThereIsNoEndpoint) {
    // The class registry is one shared object for the whole process, so records registered by
    // earlier tests are cleared first. Without this the service could still find one.
    platform::reflect::ClassRegistry::instance().resetForTests();
    start(true, false, false);
    // The network is up, but without an API address there is nowhere to send the call. The service
    // signals ready at once instead of waiting.
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(setting().API_URL(), std::nullopt);
    EXPECT_EQ(setting().WEB_ASSETS(), "./../subApplications/");  // off a device
    EXPECT_EQ(service->apiDomain(), std::nullopt);
}

namespace {
// The registry service over a real remoting connection to the loopback
// world server.
struct RegistryOnWorldServer : RegistryFixture {
    worldserver::WorldServer server;
    // Turns off the scripted wire. Tests on this fixture look at the calls the server received and
    // not at wire->sent.
    bool scriptedWire() const override { return false; }
    void SetUp() override {
        RegistryFixture::SetUp();
        server.start();
        // The record is installed after the server has started, so that it carries the address the
        // server is really using. The tests then pass false for installRecord, which keeps start()
        // from replacing it.
        testsupport::LoopbackRegistry::install(server.url() + "/");
    }
    void TearDown() override {
        // The base goes first: it unloads the service and takes down the connection while the
        // server is still there, and only then is the server stopped.
        RegistryFixture::TearDown();
        server.stop();
    }
};
}  // namespace

TEST_F(RegistryOnWorldServer, ClientRegistryFillsUnsetKeysWithoutASession) {
    start(true, true, false);
    // The answer comes over a real connection, so the number of frames it takes is not fixed. The
    // clock runs until the ready signal and not for a set count.
    ASSERT_TRUE(clock.runUntil([&] { return ready == 1; }));
    auto calls = server.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "RegistryService.getClientRegistry");
    // The client registry is asked for before any log-in, so the call must carry no session.
    EXPECT_FALSE(calls[0].sessionId.has_value());
    EXPECT_EQ(calls[0].query, "v=1.0.1");
    EXPECT_EQ(setting().ADS_DYK_URL(), server.url() + "/ads/dyk.php");  // from the server
    EXPECT_EQ(setting().ADS_URL(), server.url() + "/ads/config");
    EXPECT_EQ(setting().API_URL(), server.url() + "/");         // the record's value kept
    EXPECT_TRUE(setting().IS_CE());
    EXPECT_EQ(service->apiDomain(), server.url() + "/");
}

TEST_F(RegistryOnWorldServer, OfflineStartAsksAgainWhenTheNetworkReturns) {
    start(false, true, false);
    EXPECT_EQ(ready, 1);  // at once when offline
    EXPECT_EQ(server.callCount(), 0u);
    networkChanges(true);
    // Waiting for the ready signal would pass at once here, because the offline start has already
    // given it. The flag from the server is the sign that the late answer has been applied.
    ASSERT_TRUE(clock.runUntil([&] { return setting().IS_CE(); }));
    EXPECT_EQ(server.callCount(), 1u);
    EXPECT_EQ(ready, 1);  // one ready signal only
}
