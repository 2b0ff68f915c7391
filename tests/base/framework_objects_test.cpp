/*
 * Tests how framework objects and their events are named, delivered and cloned. An object sends an
 * event whose type is composed from the service name, event identifier, unique identifier and
 * view, and the bus matches listeners on that composed type. Native pointer events take another
 * path: they arrive at the sprite and are forwarded under their plain type. The World fixture
 * gives each test a new core with an event bus, which the objects need before they can listen or
 * send.
 */
#include <gtest/gtest.h>

#include "base/FrameworkObjectBase.hpp"
#include "base/Report.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "utilityBase/UtilityBase.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/EventBus.hpp"

using platform::events::Event;
using platform::events::Listener;

namespace {
// A minimal service object. The part of the qualified name after "::" becomes the stem of its
// unique identifier, as in "AssetLoaderObject1".
struct AssetGroup : base::ServiceObjectBase {
    AssetGroup(core::interfaces::ICore* c, int viewID = -1)
        : ServiceObjectBase("com.pomarly.services.assetLoaderService::AssetLoaderObject", c, "AssetLoaderService",
                            viewID) {}
    // Builds the event from the object's own service name, unique identifier and view, so its
    // composed type matches what addEventListener on the same object registered. The result is
    // false when the bus is not available.
    bool send(const std::string& id) {
        return dispatchEvent(std::make_shared<serviceBase::ServiceEventBase>(coreRef(), serviceName(), id, nullptr,
                                                                             uniqueIdentifier(), viewID()));
    }
};

struct World : ::testing::Test {
    // Declared before the bus, because the bus is added to this core while the fixture is being
    // built.
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus = testsupport::addEventBus(*core);
};
}  // namespace

TEST_F(World, IdentifiersComeFromOneGlobalCounter) {
    auto a = std::make_shared<AssetGroup>(core.get());
    auto b = std::make_shared<AssetGroup>(core.get(), 7);
    // Cuts off the class name and parses the rest, so "AssetLoaderObject1" gives 1.
    int na = std::stoi(a->uniqueIdentifier().substr(std::string("AssetLoaderObject").size()));
    EXPECT_EQ(a->uniqueIdentifier(), "AssetLoaderObject" + std::to_string(na));
    EXPECT_EQ(b->uniqueIdentifier(), "AssetLoaderObject" + std::to_string(na + 1));
    // The composed types expected below spell out the numbers 1 and 2, so the counter has to start
    // at 1 for this test.
    EXPECT_EQ(na, 1);
    EXPECT_EQ(a->statsPrefix(), "/AssetLoaderService/");

    // Each object hears only its own events; view 7 is part of b's identifiers.
    std::vector<std::string> heard;
    a->addEventListener("ALS_ASSET_GROUP_LOADED", Listener([&](Event& e) { heard.push_back("a:" + e.type()); }));
    b->addEventListener("ALS_ASSET_GROUP_LOADED", Listener([&](Event& e) { heard.push_back("b:" + e.type()); }));
    // Both objects listen for the same identifier, but b's number 2 and view 7 are in the type, so
    // a's listener stays silent.
    EXPECT_TRUE(b->send("ALS_ASSET_GROUP_LOADED"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b:AssetLoaderService_ALS_ASSET_GROUP_LOADED_AssetLoaderObject2_7"}));
    // A service-level listener does not hear the object's event, nor the reverse.
    heard.clear();
    bus->addServiceListener("AssetLoaderService", "ALS_ASSET_GROUP_LOADED",
                            Listener([&](Event&) { heard.push_back("service"); }));
    // With the default view of -1 the type ends at the unique identifier and has no view suffix.
    a->send("ALS_ASSET_GROUP_LOADED");
    bus->dispatchServiceEvent("AssetLoaderService", "ALS_ASSET_GROUP_LOADED");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:AssetLoaderService_ALS_ASSET_GROUP_LOADED_AssetLoaderObject1",
                                               "service"}));
    // A plain Event is not a service event, so it is refused and the result is false.
    EXPECT_FALSE(a->dispatchEvent(std::make_shared<Event>("plain")));
}

TEST_F(World, PointerEventsAreForwardedToBusListeners) {
    auto a = std::make_shared<AssetGroup>(core.get());
    int clicks = 0;
    Listener l([&](Event& e) {
        EXPECT_EQ(e.type(), "click");  // the native event itself
        ++clicks;
    });
    a->addEventListener("click", l);
    // The qualified call goes straight to the sprite's dispatch. The object's own dispatchEvent
    // would refuse a plain Event before the pointer handler could see it.
    a->Sprite::dispatchEvent(std::make_shared<Event>("click", true));
    EXPECT_EQ(clicks, 1);
    a->removeEventListener("click", l);
    a->Sprite::dispatchEvent(std::make_shared<Event>("click", true));
    EXPECT_EQ(clicks, 1);
    // The forwarding handler on the sprite is separate from the listener on the bus. Removing the
    // listener empties the bus side, so the second click is still forwarded but reaches nobody.
    EXPECT_EQ(a->pointerListenerCount("click"), 1);  // the handler stays attached
}

TEST_F(World, AfterCleanupEventsCannotBeComposed) {
    auto a = std::make_shared<AssetGroup>(core.get());
    a->cleanup();
    int reports = 0;
    Listener onReport([&](Event& e) {
        if (static_cast<base::ReportErrorEvent&>(e).severity() == "SEV_4_ERROR") ++reports;
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    // Composing the type needs the core, which the object no longer supplies after cleanup. The
    // constructor does not throw: it sets a fixed fallback type and reports one error.
    auto e = std::make_shared<serviceBase::ServiceEventBase>(a->coreRef(), a->serviceName(), "X", nullptr,
                                                             a->uniqueIdentifier());
    EXPECT_EQ(e->type(), "event_identifier_could_not_be_established");
    // Checked before send, which composes another event from the same cleaned-up object.
    EXPECT_EQ(reports, 1);
    platform::base::CapturingTraceSink sink;
    EXPECT_FALSE(a->send("X"));
    EXPECT_TRUE(sink.contains("[assetLoaderService] [FrameworkObjectBase] (dispatchEvent) Event Dispatcher Service not available"));
    // The content name outlives cleanup, so late traces can still say which service the object
    // belonged to.
    EXPECT_EQ(a->contentName(), "AssetLoaderService");
    // The report listeners are reached through static calls and outlast this test, while onReport
    // holds a reference to the local counter. It has to be removed before the counter goes out of
    // scope.
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    // Null and empty unique identifiers compose alike; a clone keeps the type.
    serviceBase::ServiceEventBase n(core.get(), "S", "E", nullptr, std::nullopt);
    serviceBase::ServiceEventBase m(core.get(), "S", "E", nullptr, std::string());
    EXPECT_EQ(n.type(), m.type());
    // An absent identifier adds no trailing separator: "S" and "E" give "S_E".
    EXPECT_EQ(n.clone()->type(), "S_E");
}

// Each base of the bus's events clones into its own class with bubbles,
// cancelable and its fields, and the clone is not yet delivered.
TEST_F(World, ClonesKeepEveryFieldAndAreUndelivered) {
    // The three classes get the same arguments and are held by their common base, so one loop can
    // check them all. None of the values equals its default, so a field lost in cloning shows up.
    std::vector<std::shared_ptr<base::FrameworkEventBase>> events = {
        std::make_shared<base::FrameworkEventBase>(core.get(), "S", "E", 3, "U", 2, true, true),
        std::make_shared<serviceBase::ServiceEventBase>(core.get(), "S", "E", 3, "U", 2, true, true),
        std::make_shared<utilityBase::UtilityEventBase>(core.get(), "S", "E", 3, "U", 2, true, true),
    };
    for (auto& e : events) {
        SCOPED_TRACE(e->qualifiedClassName());
        platform::events::EventDispatcher target;
        // Puts the original into a half-delivered state first. A clone that copied the whole
        // object would carry the target, phase and both flags along and fail the last four checks.
        e->setTarget(&target);
        e->setPhase(platform::events::EventPhase::AtTarget);
        // Works on a cancelable event, which is one reason these are built with cancelable set to
        // true.
        e->preventDefault();
        e->stopPropagation();
        auto copy = std::dynamic_pointer_cast<base::FrameworkEventBase>(e->clone());
        ASSERT_NE(copy, nullptr);
        // The name comes from a virtual method, so a clone made as the base class would answer
        // with the wrong one.
        EXPECT_EQ(copy->qualifiedClassName(), e->qualifiedClassName());
        EXPECT_EQ(copy->type(), e->type());
        EXPECT_TRUE(copy->bubbles());
        EXPECT_TRUE(copy->cancelable());
        EXPECT_EQ(copy->vornTarget().toInt32(), 3);
        EXPECT_EQ(copy->uniqueIdentifier(), std::optional<std::string>("U"));
        EXPECT_EQ(copy->viewID(), 2);
        EXPECT_EQ(copy->target(), nullptr);
        EXPECT_EQ(copy->eventPhase(), platform::events::EventPhase::None);
        EXPECT_FALSE(copy->isDefaultPrevented());
        EXPECT_FALSE(copy->propagationStopped());
    }
}

TEST_F(World, NativePointerEventsFromTheRuntimeReachForwardedListeners) {
    auto a = std::make_shared<AssetGroup>(core.get());
    auto child = std::make_shared<platform::display::Sprite>();
    a->addChild(child);
    int clicks = 0;
    a->addEventListener("click", Listener([&](Event&) { ++clicks; }));
    // As the input router sends it: on the child, bubbling up to the object.
    child->dispatchNativeEvent(std::make_shared<Event>("click", true));
    a->dispatchNativeEvent(std::make_shared<Event>("click", true));
    EXPECT_EQ(clicks, 2);
}
