/*
 * Checks how ReachabilityMonitor turns probes of a loopback server, and failures of other requests
 * on the same client, into status events. The fixture's listener records each event's code and
 * what available() says at that moment. Tests change the server's status, or stop and restart it
 * on the same port, then move the manual clock to bring on the next poll. Outcomes arrive through
 * the event loop, so a test has to run it, by waitEvents or settle, before it looks at the record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/net/ReachabilityMonitor.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/LoopbackHttpServer.hpp"

using namespace platform::net;
using platform::events::Event;
using platform::testing::ManualClock;
using testsupport::LoopbackHttpServer;

namespace {

// The fixture's listener adds to both lists together, so equal indexes belong to one event. The
// second list shows that available() is already up to date when listeners run.
struct Recorder {
    std::vector<std::string> codes;
    std::vector<bool> availableAtEvent;
};

struct MonitorFixture : ::testing::Test {
    ManualClock clock;
    LoopbackHttpServer server;
    // Shared between the monitor and the test, which lets a test send its own requests through the
    // client the monitor uses.
    std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    // Read by the handler at each request, so a test sets it before the probe that is meant to see
    // it.
    int status = 200;
    Recorder rec;

    void SetUp() override {
        server.get("/", [this](const httplib::Request&, httplib::Response& res) { res.status = status; });
        server.get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.waitForRelease();
            res.status = 200;
        });
        server.start(0);
    }
    void TearDown() override { server.stop(); }

    // A time-out far above any loopback answer, however busy the machine.
    std::unique_ptr<ReachabilityMonitor> monitor(const std::string& path = "/", double timeoutMs = 30000) {
        HttpRequest probe = HttpRequest::head(server.url(path));
        // A redirect has to be judged by its own status, which is how 302 can count as reachable
        // without its target being asked.
        probe.followRedirects = false;
        probe.timeoutMs = timeoutMs;
        auto m = std::make_unique<ReachabilityMonitor>(client, probe);
        // The listener belongs to the monitor and so does not outlive it. The pointer stays valid
        // when the unique_ptr is returned, since the object itself does not move.
        ReachabilityMonitor* raw = m.get();
        m->addEventListener(StatusEvent::STATUS, [this, raw](Event& e) {
            rec.codes.push_back(static_cast<StatusEvent&>(e).code);
            rec.availableAtEvent.push_back(raw->available());
        });
        return m;
    }
    bool waitEvents(size_t n) {
        // n counts the events since rec was last cleared, not further ones: waitEvents(2) returns
        // at once if two are already recorded.
        return clock.runUntil([&] { return rec.codes.size() >= n; });
    }
};

}  // namespace

TEST_F(MonitorFixture, FirstProbeAtStartReportsOnceAndDoesNotPollAtZeroInterval) {
    auto m = monitor();
    EXPECT_FALSE(m->available());
    m->start();
    EXPECT_TRUE(rec.codes.empty());  // never inside start
    ASSERT_TRUE(waitEvents(1));
    EXPECT_EQ(rec.codes[0], StatusEvent::AVAILABLE);
    EXPECT_TRUE(rec.availableAtEvent[0]);
    // A minute of clock time would bring out any poll that an interval of 0 had left armed; the
    // server must still have seen one request.
    clock.advance(60000);
    clock.runPosted();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
    EXPECT_EQ(rec.codes.size(), 1u);
}

TEST_F(MonitorFixture, StatusCodesDecideReachability) {
    struct Case {
        int status;
        bool reachable;
    };
    // 399 and 400 mark the edge: statuses below 400 count as reachable, and the error statuses do
    // not.
    for (Case c : std::vector<Case>{{200, true}, {204, true}, {302, true}, {399, true}, {400, false}, {404, false},
                                    {503, false}}) {
        status = c.status;
        // Clearing the record makes waitEvents(1) wait for this case's monitor. Each case also
        // needs a new monitor, since one that stays reachable from 200 to 204 would report
        // nothing.
        rec = {};
        auto m = monitor();
        m->start();
        ASSERT_TRUE(waitEvents(1)) << c.status;
        EXPECT_EQ(m->available(), c.reachable) << c.status;
    }
}

TEST_F(MonitorFixture, RefusedThenAnsweringReportsEachChangeWhilePolling) {
    // Kept so that the server can come back at the address the monitor already probes.
    int port = server.port();
    server.stop();  // the port now refuses
    auto m = monitor();
    ReachabilityMonitor* raw = m.get();
    // Poll only while unreachable, as the device data service does.
    m->addEventListener(StatusEvent::STATUS, [raw](Event&) { raw->setPollInterval(raw->available() ? 0 : 10000); });
    m->start();
    ASSERT_TRUE(waitEvents(1));
    // available() was false before the first probe too, yet the first outcome is still reported.
    EXPECT_EQ(rec.codes[0], StatusEvent::UNAVAILABLE);
    EXPECT_FALSE(rec.availableAtEvent[0]);

    // Still refused at the next poll: no event for an unchanged outcome.
    clock.advance(10000);
    // An unchanged outcome sends no event to wait for, so settle(true) waits for the probe itself
    // to end.
    ASSERT_TRUE(clock.settle(true)) << "the refused probe never ended";
    EXPECT_EQ(rec.codes.size(), 1u);

    server.start(port);
    // The poll is due 10000 ms after the last one: 9999 ms must not bring it on, and the one more
    // below must.
    clock.advance(9999);
    clock.runPosted();
    EXPECT_EQ(server.requestCount(), 0u);  // not due yet
    clock.advance(1);
    ASSERT_TRUE(waitEvents(2));
    EXPECT_EQ(rec.codes[1], StatusEvent::AVAILABLE);
    EXPECT_TRUE(rec.availableAtEvent[1]);
    EXPECT_EQ(m->pollInterval(), 0);

    // The listener set the interval to 0 on becoming available, so 50000 ms pass without a second
    // request.
    clock.advance(50000);
    clock.runPosted();
    EXPECT_EQ(server.requestCount(), 1u);
}

// A request of the process that cannot reach its host is news about the
// network: a monitor that found it there learns at once, without a probe;
// a request that is answered, whatever its status, tells nothing.
TEST_F(MonitorFixture, ARequestThatCannotConnectTellsTheMonitorAtOnce) {
    auto m = monitor();
    ReachabilityMonitor* raw = m.get();
    m->addEventListener(StatusEvent::STATUS, [raw](Event&) { raw->setPollInterval(raw->available() ? 0 : 10000); });
    m->start();
    ASSERT_TRUE(waitEvents(1));
    ASSERT_TRUE(m->available());

    auto call = [&](const std::string& url) {
        bool done = false;
        HttpResponse got;
        client->send(HttpRequest::get(url), [&](const HttpResponse& r) {
            got = r;
            done = true;
            // This extra entry belongs to no event, so from here on the indexes of the two lists
            // no longer match; later checks read back() instead.
            rec.availableAtEvent.push_back(raw->available());  // what the caller sees
        });
        EXPECT_TRUE(clock.runUntil([&] { return done; }));
        return got;
    };
    status = 404;
    // The same 404 would make a probe report the host as unreachable, but for an ordinary request
    // it proves that the host answered.
    EXPECT_EQ(call(server.url("/")).status, 404);
    EXPECT_EQ(rec.codes.size(), 1u) << "an answer is no news";

    int port = server.port();
    server.stop();
    EXPECT_EQ(call(server.url("/")).error, HttpError::ConnectFailed);
    ASSERT_EQ(rec.codes.size(), 2u);
    EXPECT_EQ(rec.codes[1], StatusEvent::UNAVAILABLE);
    // The last entry was added by the request's own callback, so the monitor had changed state
    // before that ran.
    EXPECT_FALSE(rec.availableAtEvent.back()) << "known before the caller's own callback";
    // The two are the first probe and the request answered with 404; the refused one did not reach
    // the server.
    EXPECT_EQ(server.requestCount(), 2u) << "no probe was needed";

    // Back: the owner's poll finds it.
    status = 200;
    server.start(port);
    // The listener set a 10000 ms interval on the UNAVAILABLE event, so this makes the next poll
    // due.
    clock.advance(10000);
    ASSERT_TRUE(waitEvents(3));
    EXPECT_EQ(rec.codes[2], StatusEvent::AVAILABLE);
}

TEST_F(MonitorFixture, ARequestToAnotherPartysHostTellsTheMonitorNothing) {
    auto m = monitor();
    m->start();
    ASSERT_TRUE(waitEvents(1));
    ASSERT_TRUE(m->available());

    // A port nothing listens on: the request cannot connect.
    LoopbackHttpServer gone;
    gone.start(0);
    std::string url = gone.url("/");
    gone.stop();
    HttpRequest request = HttpRequest::get(url);
    // With this flag left at its default, the same failure makes the monitor report UNAVAILABLE,
    // as in the test before.
    request.reportsReachability = false;
    bool done = false;
    HttpResponse got;
    client->send(std::move(request), [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(clock.runUntil([&] { return done; }));
    EXPECT_EQ(got.error, HttpError::ConnectFailed);
    EXPECT_EQ(rec.codes.size(), 1u) << "another party's host being gone is no news about ours";
    EXPECT_TRUE(m->available());
}

TEST_F(MonitorFixture, TimedOutProbeIsUnreachable) {
    // The handler is held, so the probe ends by its 200 ms time-out.
    auto m = monitor("/slow", 200);
    m->start();
    ASSERT_TRUE(waitEvents(1));
    EXPECT_EQ(rec.codes[0], StatusEvent::UNAVAILABLE);
    EXPECT_FALSE(m->available());
    // TearDown here does not release, so the test must, or the handler would still be blocked when
    // the server stops.
    server.release();
}

TEST_F(MonitorFixture, StopDropsTheProbeInFlight) {
    auto m = monitor("/slow");
    m->start();
    // The probe has to be at the server before stop, so that a request in flight is what gets
    // cancelled.
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() == 1; }));
    m->stop();
    EXPECT_EQ(platform::loop::EventLoop::instance().outstanding(platform::loop::EventLoop::Work::Network), 0u)
        << "the probe is cancelled";
    server.release();
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    EXPECT_TRUE(rec.codes.empty());
    // A probe that was stopped leaves no outcome behind, neither reachable nor unreachable.
    EXPECT_FALSE(m->hasAnswered());
}

TEST(ReachabilityMonitor, AnAddressThatCannotBeProbedStillAnswers) {
    ManualClock clock;
    auto client = std::make_shared<HttpClient>();
    // The client refuses both addresses without any network traffic, and the monitor turns that
    // into an ordinary UNAVAILABLE event, so its owner is not left waiting.
    for (const char* url : {"not a url", "ftp://127.0.0.1/"}) {
        ReachabilityMonitor m(client, HttpRequest::head(url));
        std::vector<std::string> codes;
        m.addEventListener(StatusEvent::STATUS,
                           [&](Event& e) { codes.push_back(static_cast<StatusEvent&>(e).code); });
        m.start();
        ASSERT_TRUE(clock.runUntil([&] { return !codes.empty(); })) << url;
        EXPECT_EQ(codes[0], StatusEvent::UNAVAILABLE);
        EXPECT_FALSE(m.available());
    }
}
