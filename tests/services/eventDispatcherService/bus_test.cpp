/*
 * Exercises the event bus through its two ways of delivery. A dispatched event is matched by its
 * full composed identifier, such as "A_B", while a direct callback takes the service name and the
 * bare event type and walks the listener records. The two can differ in how often a callback runs,
 * so several tests send the same event both ways. Each callback writes its name into a shared
 * list, which shows both the number and the order of the deliveries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "platform/base/Error.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"

using namespace services::eventDispatcherService;
using platform::events::Event;
using Callback = platform::events::Listener;

namespace {
struct Bus : ::testing::Test {
    std::shared_ptr<EventDispatcherService> bus = std::make_shared<EventDispatcherService>();
    std::vector<std::string> calls;
    // Each call makes a new Callback, so a test that adds the same one twice or removes it later
    // has to keep the returned object.
    Callback rec(const std::string& name) {
        return Callback([this, name](Event&) { calls.push_back(name); });
    }
    void send(const std::string& type) { bus->dispatchCustomServiceEvent(std::make_shared<Event>(type)); }
};
}  // namespace

// The parts are joined as name, type, text id and number, and an empty text id leaves no gap:
// "A_B_7", not "A_B__7". A fractional number loses its fraction, so 1025.9 becomes 1025.
TEST_F(Bus, ComposesTheFourIdentifierForms) {
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B"), "A_B");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "u"), "A_B_u");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "", 7), "A_B_7");
    // ids no integer holds keep a defined text: their decimal form
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "", 1e20), "A_B_100000000000000000000");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "", -1e20), "A_B_-100000000000000000000");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "", std::nan("")), "A_B_NaN");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "", 1025.9), "A_B_1025");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("A", "B", "u", 7), "A_B_u_7");
    EXPECT_EQ(bus->getIdentifierForCustomServiceEvent("DeviceDataService", "NETWORK_STATUS_CHANGE"),
              "DeviceDataService_NETWORK_STATUS_CHANGE");
    EXPECT_EQ(bus->version(), "2.4.0 - EventDispatcher Service is part of the core.");
}

// Adding the same callback twice keeps two records but only one dispatch target, so a sent event
// calls it once and the direct callback twice.
TEST_F(Bus, SamePairDispatchesOnceButDirectCallbackCallsEachRecord) {
    Callback l = rec("l");
    bus->addServiceListener("A", "B", l);
    bus->addServiceListener("A", "B", l);
    EXPECT_EQ(bus->listenerRecordCount(), 2u);
    send("A_B");
    EXPECT_EQ(calls.size(), 1u);
    calls.clear();
    Event e("B");
    bus->directCallbackWithEvent(e, "A");
    EXPECT_EQ(calls.size(), 2u);
    // Removing by (name, type, callback) takes both records.
    bus->performServiceListenerAction(bus->REMOVE_LISTENER_ACTION(), "A", "B", l);
    EXPECT_EQ(bus->listenerRecordCount(), 0u);
    calls.clear();
    send("A_B");
    bus->directCallbackWithEvent(e, "A");
    EXPECT_TRUE(calls.empty());
}

TEST_F(Bus, ReactivatedRecordDeliversBehindThoseAddedMeanwhile) {
    auto first = bus->addServiceListener("A", "B", rec("first"));
    bus->addServiceListener("A", "B", rec("second"));
    first->deactivateListener();
    send("A_B");
    Event e("B");
    bus->directCallbackWithEvent(e, "A");
    // One "second" comes from each way of delivery; the deactivated record is skipped by both.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
    calls.clear();
    bus->addServiceListener("A", "B", rec("third"));
    first->activateListener();
    send("A_B");
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "first"}));
    // Adding an equal callback again re-activates an equal deactivated record.
    calls.clear();
    Callback l = rec("again");
    auto rec1 = bus->addServiceListener("X", "Y", l);
    rec1->deactivateListener();
    // This both revives rec1 and adds a record of its own, hence two calls. If rec1 had stayed
    // inactive there would be only one.
    bus->addServiceListener("X", "Y", l);
    Event y("Y");
    bus->directCallbackWithEvent(y, "X");
    EXPECT_EQ(calls, (std::vector<std::string>{"again", "again"}));
}

// The listeners of a round are fixed when it begins, so "second" still runs in the first one. In
// the second round "first" asks for the same removal again, which has no effect once the record is
// gone.
TEST_F(Bus, RemovalDuringDispatchTakesEffectForTheNextEvent) {
    Callback second = rec("second");
    Callback first([&](Event&) {
        calls.push_back("first");
        bus->performServiceListenerAction(bus->REMOVE_LISTENER_ACTION(), "A", "B", second);
    });
    bus->addServiceListener("A", "B", first);
    bus->addServiceListener("A", "B", second);
    send("A_B");
    send("A_B");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

// Each entry point must reject an action value outside the known ones before touching a record.
// The count of 1 and the later delivery prove that the refused calls changed nothing.
TEST_F(Bus, RefusesActionsItDidNotHandOut) {
    Callback l = rec("l");
    auto record = bus->addServiceListener("A", "B", l);
    auto bogus = static_cast<ListenerAction>(42);
    auto expectRefused = [&](auto&& f) {
        try {
            f();
            FAIL() << "no error";
        } catch (const platform::base::Error& e) {
            EXPECT_EQ(e.message(),
                      "The listenerAction function passed is not one of the available actions provided by Event "
                      "Dispatcher Service.");
        }
    };
    expectRefused([&] { bus->performServiceListenerAction(bogus, "A", "B", l); });
    expectRefused([&] { bus->performServiceListenerActionByInstance(bogus, record); });
    expectRefused([&] { bus->performActionForAllServiceListeners(bogus, "A"); });
    EXPECT_EQ(bus->listenerRecordCount(), 1u);
    send("A_B");
    EXPECT_EQ(calls.size(), 1u);
    // A valid action with a null record is an error too.
    EXPECT_THROW(bus->performServiceListenerActionByInstance(bus->REMOVE_LISTENER_ACTION(), nullptr),
                 platform::base::Error);
}

TEST_F(Bus, BulkActionsByContentAndView) {
    bus->addServiceListener("S", "E", rec("a"), "", 1025);
    bus->addServiceListener("T", "E", rec("b"), "u", 1025, false);  // identifier without the view
    bus->addServiceListener("S", "E", rec("c"));
    // Empty texts and -1 name nothing to match, so the call removes no record rather than all of
    // them.
    bus->performActionForAllServiceListeners(bus->REMOVE_LISTENER_ACTION(), "", "", -1);
    EXPECT_EQ(bus->listenerRecordCount(), 3u);
    // Records are matched by the view they were added with, not by their identifier. The "T"
    // record goes as well, though its identifier leaves the view out.
    bus->performActionForAllViewListeners(bus->REMOVE_LISTENER_ACTION(), 1025);
    EXPECT_EQ(bus->listenerRecordCount(), 1u);
    send("S_E");
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
    bus->destruct();
    EXPECT_FALSE(bus->dispatchCustomServiceEvent(std::make_shared<Event>("S_E")));
    EXPECT_FALSE(bus->dispatchCustomServiceEvent(nullptr));
}
