/*
 * Checks a connection that accepts connect() and call() but fails its calls, reporting each
 * failure as a status event from a task posted to the clock. Nothing is heard until runPosted()
 * runs those tasks, so the tests call first, look for silence, and then run them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/amf/UnavailableConnection.hpp"
#include "platform/testing/ManualClock.hpp"

using namespace platform;

TEST(UnavailableConnection, EveryCallFailsLaterWithItsOwnId) {
    platform::testing::ManualClock clock;
    auto c = std::make_shared<amf::UnavailableConnection>();
    c->connect(std::string("https://api.example.invalid/"));
    EXPECT_TRUE(c->connected());
    std::vector<std::pair<std::string, uint64_t>> heard;
    c->addEventListener(amf::NetStatusEvent::NET_STATUS, events::Listener([&](events::Event& e) {
        auto& s = static_cast<amf::NetStatusEvent&>(e);
        heard.emplace_back(s.code(), s.callId);
    }));
    bool answered = false;
    // Both responders set the same flag, so the final check shows that the failure reaches
    // listeners through the event alone and not through the failure responder either.
    uint64_t first = c->call("Service.a", {[&](const base::Value&) { answered = true; },
                                            [&](const base::Value&) { answered = true; }}, {});
    uint64_t second = c->call("Service.b", {}, {});
    EXPECT_NE(first, second);
    EXPECT_TRUE(heard.empty());  // never inside call()
    clock.runPosted();
    ASSERT_EQ(heard.size(), 2u);
    // The failures arrive in call order, and callId lets a listener match each one to the value
    // call() returned.
    EXPECT_EQ(heard[0], std::make_pair(std::string(amf::NetConnection::CALL_FAILED), first));
    EXPECT_EQ(heard[1], std::make_pair(std::string(amf::NetConnection::CALL_FAILED), second));
    EXPECT_FALSE(answered);
    c->close();
    EXPECT_FALSE(c->connected());
}

TEST(UnavailableConnection, AConnectionThatIsGoneSendsNothing) {
    platform::testing::ManualClock clock;
    auto c = std::make_shared<amf::UnavailableConnection>();
    c->call("Service.a", {}, {});
    // Drops the last owner while the failure is still queued. The count of 1 below shows that the
    // task outlives the connection and has to cope with its absence.
    c.reset();
    EXPECT_EQ(clock.runPosted(), 1u);  // the failure ran and found nobody
}
