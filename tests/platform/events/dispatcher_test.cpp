/*
 * Checks the rules of event delivery: listeners run in the order they were added, a repeated
 * registration counts once, and changes made during a dispatch take effect at the next one.
 * Further tests cover cancelling, sending the same event twice, and a holder that ties a
 * registration to its own lifetime. The listeners record their calls in local variables, which the
 * tests compare after each dispatch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/events/HeldListener.hpp"

using namespace platform::events;

TEST(EventDispatcher, PairRegistersOnceAndDeliversInOrder) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<int> calls;
    Listener a([&](Event&) { calls.push_back(1); });
    Listener b([&](Event&) { calls.push_back(2); });
    d->addEventListener("x", a);
    d->addEventListener("x", b);
    // The second registration of a neither adds a call nor moves it behind b.
    d->addEventListener("x", a);
    d->dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // One removal is enough although a was added twice.
    d->removeEventListener("x", a);
    calls.clear();
    d->dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST(EventDispatcher, SnapshotAtDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> calls;
    Listener late([&](Event&) { calls.push_back("late"); });
    Listener second([&](Event&) { calls.push_back("second"); });
    // This listener changes the list while it is being delivered. The first dispatch still reaches
    // "second" and not "late"; the next one shows both changes.
    Listener first([&](Event&) {
        calls.push_back("first");
        d->addEventListener("x", late);
        d->removeEventListener("x", second);
    });
    d->addEventListener("x", first);
    d->addEventListener("x", second);
    d->dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    d->dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, TargetCloneAndCancel) {
    auto d = std::make_shared<EventDispatcher>();
    EventDispatcher* seenTarget = nullptr;
    d->addEventListener("c", Listener([&](Event& e) {
                            seenTarget = e.target();
                            e.preventDefault();
                        }));
    // The last argument makes the event cancelable; dispatchEvent then returns false once a
    // listener has called preventDefault.
    auto e = std::make_shared<Event>("c", false, true);
    EXPECT_FALSE(d->dispatchEvent(e));
    EXPECT_EQ(seenTarget, d.get());
    // Sent again: delivered as a copy, the original keeps its state.
    auto other = std::make_shared<EventDispatcher>();
    bool got = false;
    other->addEventListener("c", Listener([&](Event& ev) { got = (&ev != e.get()); }));
    other->dispatchEvent(e);
    EXPECT_TRUE(got);
    EXPECT_TRUE(d->dispatchEvent(std::make_shared<Event>("c")));  // not cancelable
}

TEST(HeldListener, HoldsItsListenerUntilLetGoAndNeverTheDispatcher) {
    auto d = std::make_shared<EventDispatcher>();
    int calls = 0;
    auto fire = [&] { d->dispatchEvent(std::make_shared<Event>("x")); };
    {
        // The final true takes up the listener at once, without a call to on().
        HeldListener held(d, "x", Listener([&](Event&) { ++calls; }), true);
        held.on();  // already held: still one call an event
        fire();
        EXPECT_EQ(calls, 1);
        held.off();
        fire();
        EXPECT_EQ(calls, 1);
        held.on();
        HeldListener moved = std::move(held);  // the moved-from one lets go of nothing
        // Assigning over the moved-from holder must not take the listener off, since it belongs to
        // "moved" now. The event below therefore still counts.
        held = HeldListener();
        fire();
        EXPECT_EQ(calls, 2);
    }
    fire();  // let go with its holder
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d->listenerCount("x"), 0u);

    // This holder is destroyed at the end of the test, after its dispatcher, so its destructor
    // must cope with a dispatcher that no longer exists.
    HeldListener outlives(d, "x", Listener([&](Event&) { ++calls; }), true);
    d.reset();  // the dispatcher goes first: nothing to take off
}
