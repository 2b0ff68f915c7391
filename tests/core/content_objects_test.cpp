/*
 * Tests the life cycle that services, utilities and sub-applications share: base properties are
 * set, coreInit fills the package's accessor slots and finds the event bus, and init sends the
 * ready signal. It also covers lookup of content in the core by name. Small alpha and beta
 * services stand for two packages, told apart by their qualified names and not by their C++
 * namespace. The accessor slots are static and carry over between tests, so coreInit has to
 * overwrite what an earlier test left in them.
 */
#include <gtest/gtest.h>

#include "core/Core.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Trace.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"
#include "support/EventBus.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace reflect = platform::reflect;
namespace events = platform::events;
using services::eventDispatcherService::EventDispatcherService;
using services::eventDispatcherService::IEventDispatcherService;

namespace alpha {
// The slot for this type is resolved through the qualified name: dropping the package and the
// leading "I" from "IBetaService" leaves the content name "BetaService".
class IBetaService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.beta::IBetaService";
};
class BetaService : public serviceBase::ServiceBase, public virtual IBetaService {
public:
    BetaService() : ServiceBase("com.pomarly.tests.beta::BetaService") {}
};
// Holds the package's shared pointers. They do not own what they point to, so the core's content
// has to stay alive while they are used.
struct ServiceUtilityAccessor {
    static inline core::interfaces::ICore* CORE = nullptr;
    static inline IEventDispatcherService* EVENT_DISPATCHER_SERVICE = nullptr;
    static inline IBetaService* BETA_SERVICE = nullptr;
    // Registers the addresses of the static pointers, which stay valid for the whole run. The
    // package in the registered name must match the one in AlphaService's qualified name, since
    // that is how coreInit finds these slots.
    static void registerSlots() {
        reflect::ClassRegistry::instance().registerAccessor(
            {"com.pomarly.tests.alpha::ServiceUtilityAccessor",
             {reflect::slot<core::interfaces::ICore>("CORE", &CORE), reflect::untypedSlot("ANYTHING"),
              reflect::slot<IEventDispatcherService>("EVENT_DISPATCHER_SERVICE", &EVENT_DISPATCHER_SERVICE),
              reflect::slot<IBetaService>("BETA_SERVICE", &BETA_SERVICE)}});
    }
};
class AlphaService : public serviceBase::ServiceBase {
public:
    // Sets its own version. A service that does not do this reports "0.0.0", as the beta test
    // shows.
    AlphaService() : ServiceBase("com.pomarly.tests.alpha::AlphaService") { setVersion("1.2.3 - test"); }
};
}  // namespace alpha

struct ContentObjects : ::testing::Test {
    // Must come before the bus, which is added to this core.
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<EventDispatcherService> bus = testsupport::addEventBus(*core);
    void SetUp() override { alpha::ServiceUtilityAccessor::registerSlots(); }
};

TEST_F(ContentObjects, AccessorSlotsAreListedThenFilledByCoreInit) {
    auto beta = std::make_shared<alpha::BetaService>();
    // Has to be in the core before AlphaService runs coreInit, because the slot is filled by
    // looking up this key.
    core->services["BetaService"] = beta;
    auto a = std::make_shared<alpha::AlphaService>();
    // A slot set by hand is reset by coreInit; ICore slots always get null.
    alpha::ServiceUtilityAccessor::CORE = core.get();
    a->setBaseProperties(core.get(), "AlphaService", 3);
    // The list follows the order of registration and leaves out the untyped slot, which has no
    // type to look for. Core is listed although its slot was just set by hand, so the list does
    // not depend on what the slots hold.
    EXPECT_EQ(a->getDependencyList(),
              (std::vector<std::string>{"Core", "EventDispatcherService", "BetaService"}));
    a->coreInit();
    // The list is emptied by coreInit, even though the Core slot is null again. A reader who wants
    // the dependencies has to ask before that call.
    EXPECT_TRUE(a->getDependencyList().empty());
    EXPECT_EQ(alpha::ServiceUtilityAccessor::CORE, nullptr);
    EXPECT_EQ(alpha::ServiceUtilityAccessor::EVENT_DISPATCHER_SERVICE, bus.get());
    EXPECT_EQ(alpha::ServiceUtilityAccessor::BETA_SERVICE, beta.get());
    // A service's prefix leaves out its id, here 3. Sub-applications differ, as tested further
    // down.
    EXPECT_EQ(a->statsPrefix(), "/AlphaService/");
    EXPECT_EQ(a->toString(), "com.pomarly.tests.alpha::AlphaService");
    EXPECT_EQ(a->serviceVersion(), "1.2.3 - test");
    EXPECT_EQ(a->serviceId(), 3);
}

TEST_F(ContentObjects, PackageWithoutAccessorHasNoDependencies) {
    auto beta = std::make_shared<alpha::BetaService>();
    beta->setBaseProperties(core.get(), "BetaService", 0);
    // No accessor is registered under the beta package, which counts as having no dependencies and
    // is no error.
    EXPECT_TRUE(beta->getDependencyList().empty());
    beta->coreInit();
    EXPECT_EQ(beta->version(), "0.0.0");
}

TEST_F(ContentObjects, ServiceClassIsMadeOnlyOnce) {
    // Stays in scope to the end of the test, so the second construction happens while the first
    // instance is alive.
    auto first = std::make_shared<alpha::AlphaService>();
    try {
        alpha::AlphaService second;
        FAIL();
    } catch (const platform::base::Error& e) {
        EXPECT_EQ(e.message(),
                  "Service (com.pomarly.tests.alpha::AlphaService) could not be instansiated more than once.");
    }
}

TEST_F(ContentObjects, ReadySignalAndMissingCallbackTraces) {
    platform::base::CapturingTraceSink sink;
    auto a = std::make_shared<alpha::AlphaService>();
    a->setBaseProperties(core.get(), "AlphaService", 1);
    a->coreInit();
    // Without a callback, init leaves a trace and returns, so a forgotten setReadyCallBack shows
    // up as a missing signal and not as a crash.
    a->init();
    EXPECT_TRUE(sink.contains("[AlphaService] [ServiceBase] (init) Tried calling undefined _readyCallback()"));
    std::string got;
    a->setReadyCallBack(core::interfaces::ReadyCallback([&](const std::string& n) { got = n; }));
    a->init();
    // The callback receives the content name from setBaseProperties, which is how its owner can
    // tell who became ready.
    EXPECT_EQ(got, "AlphaService");
    EXPECT_TRUE(sink.contains(
        "[AlphaService] [com.pomarly.tests.alpha::AlphaService] (_readyCallback) ready to be used. name = AlphaService"));
}

TEST_F(ContentObjects, ServiceEventsGoThroughTheBusUnderTheContentName) {
    auto a = std::make_shared<alpha::AlphaService>();
    platform::base::CapturingTraceSink sink;
    int heard = 0;
    events::Listener l([&](events::Event&) { ++heard; });
    a->setBaseProperties(core.get(), "AlphaService", 1);
    // The bus is looked up in coreInit, so until then there is nowhere to register. The listener
    // is not kept for later and has to be added again afterwards.
    a->addEventListener("PING", l);  // before coreInit: lost
    EXPECT_TRUE(sink.contains("[AlphaService] [ServiceBase] (addEventListener) Event Dispatcher Service not available"));
    EXPECT_FALSE(a->dispatchEvent(std::make_shared<serviceBase::ServiceEventBase>(core.get(), "AlphaService", "PING", nullptr)));
    a->coreInit();
    a->addEventListener("PING", l);
    EXPECT_TRUE(a->dispatchEvent(std::make_shared<serviceBase::ServiceEventBase>(core.get(), "AlphaService", "PING", nullptr)));
    EXPECT_EQ(heard, 1);
    // The type string equals the composed type of a real PING event, yet the call is refused
    // because the event's class decides.
    EXPECT_FALSE(a->dispatchEvent(std::make_shared<events::Event>("AlphaService_PING")));  // not a service event
    a->removeEventListener("PING", l);
    a->dispatchEvent(std::make_shared<serviceBase::ServiceEventBase>(core.get(), "AlphaService", "PING", nullptr));
    EXPECT_EQ(heard, 1);
}

TEST(SubApplication, PrefixSizesBlockerAndUnload) {
    struct Game : subApplicationBase::SubApplicationBase {
        Game() : SubApplicationBase("com.pomarly.subApplications.test::Game") {}
    };
    auto g = std::make_shared<Game>();
    // The core is null, so the event check below also shows that this object's own events need no
    // bus.
    g->setBaseProperties(nullptr, "vozizid-oru", 1025);
    EXPECT_EQ(g->statsPrefix(), "/vozizid-oru/1025/");
    g->setId(0);
    // An id of 0 drops the last part of the prefix, while 1025 was appended as "/1025/".
    EXPECT_EQ(g->statsPrefix(), "/vozizid-oru/");
    std::vector<std::string> seen;
    g->addEventListener(subApplicationBase::ScreenBlockerEvent::SCREEN_BLOCKER_SHOW,
                        events::Listener([&](events::Event& e) { seen.push_back(e.type()); }));
    g->showScreenBlocker();
    // The event arrives under its plain type, without the content name in front as with service
    // events.
    EXPECT_EQ(seen, (std::vector<std::string>{"SCREEN_BLOCKER_SHOW"}));
    EXPECT_EQ(g->visualWidth(), 0);
    g->unload();  // no callback: nothing
    bool unloaded = false;
    g->provideUnloadCallback([&] { unloaded = true; });
    g->unload();
    EXPECT_TRUE(unloaded);
}

TEST(CoreLookup, ByInterfaceAndByContentName) {
    auto core = std::make_shared<core::Core>();
    struct ParserUtility : utilityBase::UtilityBase {
        ParserUtility() : UtilityBase("com.pomarly.utilities.parserUtility::ParserUtility") {}
    };
    auto u = std::make_shared<ParserUtility>();
    // Placed straight into the map, so both lookups depend on this key and not on
    // setBaseProperties.
    core->utilities["ParserUtility"] = u;
    // The interface name is cut down to "ParserUtility" and then matched against the map.
    EXPECT_EQ(core->getInstanceByInterfaceName("com.pomarly.utilities.parserUtility::IParserUtility"), u);
    platform::base::CapturingTraceSink sink;
    // A miss returns null and leaves a trace with the derived name, here "ViewService" from
    // "IViewService".
    EXPECT_EQ(core->getInstanceByInterfaceName("com.pomarly.services.viewService::IViewService"), nullptr);
    EXPECT_TRUE(sink.contains(" - - - Core.getInstanceByInterface() FAILED, requested contentName = ViewService"));
    EXPECT_EQ(core->getInstanceByContentName("parserUtility"), nullptr);  // exact, case included
    EXPECT_EQ(core->PATH_PREFIX(), "");
    core->unloadServices();  // no services: nothing
}

TEST_F(ContentObjects, TwoContentObjectsInOnePackageAreCaughtInDebugBuilds) {
    // Shares the alpha package with AlphaService, so both would fill the same static slots.
    struct Other : serviceBase::ServiceBase {
        Other() : ServiceBase("com.pomarly.tests.alpha::OtherService") {}
    };
    auto a = std::make_shared<alpha::AlphaService>();
    a->setBaseProperties(core.get(), "AlphaService", 1);
    // Must run first, so that the package already has an owner when b reaches coreInit.
    a->coreInit();
    auto b = std::make_shared<Other>();
    b->setBaseProperties(core.get(), "OtherService", 2);
    // A debug build expects the call to end the process and runs it in a child process. With
    // NDEBUG defined the macro just executes the call, which then has to return normally.
    EXPECT_DEBUG_DEATH(b->coreInit(), "");
}
