/*
 * Drives HttpClient against a server on loopback and checks what its completions report. A request
 * goes out through send, its answer is posted to the event loop, and the test sees it when the
 * ManualClock runs that loop, so the network tests wait with runUntil or settle. Route handlers
 * run on the server's threads, so counters shared with a test need a mutex. A handler blocked in
 * waitForRelease holds its reply open until the test calls release, which has to come before the
 * server is stopped. The last test covers form encoding and needs neither clock nor server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/net/Http.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/TempDir.hpp"

using namespace platform::net;
using platform::testing::ManualClock;
using testsupport::LoopbackHttpServer;

namespace {

// Members are built in this order and destroyed in reverse, so the clock, which resets the event
// loop, is there before the client and outlasts it.
struct HttpFixture : ::testing::Test {
    ManualClock clock;
    LoopbackHttpServer server;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();

    void SetUp() override {
        server.get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Since", req.get_header_value("If-Modified-Since"));
            res.set_header("Last-Modified", "Wed, 01 Jan 2025 00:00:00 GMT");
            // The explicit length 3 keeps the NUL inside the body; built from the bare literal the
            // string would end after "a".
            res.set_content(std::string("a\0b", 3), "application/octet-stream");
        });
        server.get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        server.get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        // Keeps a request in flight for as long as a test needs, so that time-outs, cancelling and
        // destruction meet a transfer that cannot end by itself.
        server.get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.waitForRelease();
            res.set_content("late", "text/plain");
        });
        server.post("/post", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Port 0 lets the system pick a free port, so server.url() gives a usable address only
        // after this call.
        server.start(0);
    }
    void TearDown() override {
        // Release comes first so that no handler is still blocked when the server stops. Tests
        // that have already destroyed the client are fine, as resetting an empty pointer does
        // nothing.
        server.release();
        client.reset();
        server.stop();
    }

    // Sends and waits for the one completion.
    HttpResponse fetch(HttpRequest req) {
        std::optional<HttpResponse> got;
        int calls = 0;
        client->send(std::move(req), [&](const HttpResponse& r) {
            ++calls;
            got = r;
        });
        // The loop has not run since send, so a value here could only come from a callback made
        // inside send itself. Refused requests go through this check too.
        EXPECT_FALSE(got) << "completion ran inside send";
        EXPECT_TRUE(clock.runUntil([&] { return got.has_value(); }));
        // One more round of posted tasks, so that a second completion would show up in the count.
        clock.runPosted();
        EXPECT_EQ(calls, 1);
        // After a failed wait the caller gets a default response and the test goes on to report
        // its own expectations, instead of reading an empty optional.
        return got.value_or(HttpResponse{});
    }
};

}  // namespace

TEST_F(HttpFixture, GetSendsHeadersAndGivesStatusHeadersAndBodyBytes) {
    HttpResponse r = fetch(HttpRequest::get(server.url("/echo"), {{"If-Modified-Since", "Tue, 31 Dec 2024"}}));
    ASSERT_TRUE(r.ok()) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, std::string("a\0b", 3));
    // The server set this header as X-Seen-Since; asking in lower case shows that the lookup
    // ignores case.
    EXPECT_EQ(r.header("x-seen-since").value_or(""), "Tue, 31 Dec 2024");
    EXPECT_EQ(r.header("Last-Modified").value_or(""), "Wed, 01 Jan 2025 00:00:00 GMT");
    EXPECT_FALSE(r.header("X-Absent"));
    EXPECT_EQ(client->pending(), 0u);
}

TEST_F(HttpFixture, HeadGivesStatusWithoutBody) {
    // The route is registered for GET, and httplib answers HEAD from the same handler without
    // sending the body. The logged method shows that the client did not fall back to GET.
    HttpResponse r = fetch(HttpRequest::head(server.url("/echo")));
    ASSERT_TRUE(r.ok()) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.empty());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
}

TEST_F(HttpFixture, PostsFormsAndRawBodiesWithTheirContentType) {
    // The space becomes %20, not "+", and the "&" and "=" inside the value are escaped so that
    // they do not read as separators. The pairs keep their order.
    HttpResponse form = fetch(HttpRequest::postForm(server.url("/post"), {{"QUERY_STRING", "a b&c=d"}, {"x", "1"}}));
    ASSERT_TRUE(form.ok()) << form.errorMessage;
    EXPECT_EQ(form.body, "application/x-www-form-urlencoded|QUERY_STRING=a%20b%26c%3Dd&x=1");

    std::string amf("\x00\x03\x00\x00", 4);
    HttpResponse raw = fetch(HttpRequest::post(server.url("/post"), "application/x-amf", amf));
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.body, "application/x-amf|" + amf);
}

TEST_F(HttpFixture, ErrorStatusIsAnAnswerNotAFailure) {
    // ok() speaks of the transport alone: a 404 that arrives whole is ok, with its status and body
    // intact.
    HttpResponse r = fetch(HttpRequest::get(server.url("/missing")));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "nope");
}

TEST_F(HttpFixture, RedirectsAreFollowedUnlessTurnedOff) {
    HttpResponse followed = fetch(HttpRequest::get(server.url("/moved")));
    EXPECT_EQ(followed.status, 200);
    // The response carries the address that finally answered, not the one asked for.
    EXPECT_EQ(followed.url, server.url("/echo"));

    HttpRequest req = HttpRequest::get(server.url("/moved"));
    req.followRedirects = false;
    HttpResponse stopped = fetch(req);
    EXPECT_TRUE(stopped.ok());
    EXPECT_EQ(stopped.status, 302);
}

TEST(HttpClientBounds, ConnectionsToOneHostAreBoundedAndTheRestWaitTheirTurn) {
    ManualClock clock;
    LoopbackHttpServer server;
    std::mutex m;
    int inFlight = 0, most = 0, arrived = 0;
    server.get("/held", [&](const httplib::Request&, httplib::Response& res) {
        {
            std::lock_guard<std::mutex> lock(m);
            ++arrived;
            // Raising the count and noting the peak under one lock means no other handler can slip
            // in between and hide a higher value.
            most = std::max(most, ++inFlight);
        }
        server.waitForRelease();
        {
            std::lock_guard<std::mutex> lock(m);
            --inFlight;
        }
        res.set_content("ok", "text/plain");
    });
    server.start(0);
    HttpClient client;
    constexpr int n = 30;
    int done = 0, good = 0;
    for (int i = 0; i < n; ++i)
        client.send(HttpRequest::get(server.url("/held")), [&](const HttpResponse& r) {
            ++done;
            if (r.ok() && r.status == 200) ++good;
        });
    // Before the release no handler can leave, so this many arrivals are also this many open at
    // once. With the upper bound checked below, the peak must equal kMaxHostConnections exactly.
    ASSERT_TRUE(clock.runUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return arrived >= static_cast<int>(kMaxHostConnections);
    }));
    // One release serves the waiting requests too: those that arrive later pass waitForRelease
    // without blocking.
    server.release();
    ASSERT_TRUE(clock.runUntil([&] { return done == n; }));
    EXPECT_EQ(good, n);
    EXPECT_LE(most, static_cast<int>(kMaxHostConnections));
    server.stop();
}

TEST_F(HttpFixture, TransportFailuresComeBackAsErrors) {
    // A closed port refuses.
    LoopbackHttpServer closed;
    closed.get("/", [](const httplib::Request&, httplib::Response&) {});
    // Starting and stopping a server yields a port that was free a moment ago. The address has to
    // be taken in between, while the port is known.
    closed.start(0);
    std::string refusedUrl = closed.url("/");
    closed.stop();
    HttpResponse refused = fetch(HttpRequest::get(refusedUrl));
    EXPECT_EQ(refused.error, HttpError::ConnectFailed);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.errorMessage.empty());

    HttpRequest slow = HttpRequest::get(server.url("/slow"));
    // The handler is held until TearDown, so the time-out is the one way this request can end.
    slow.timeoutMs = 200;
    HttpResponse timedOut = fetch(slow);
    EXPECT_EQ(timedOut.error, HttpError::Timeout);

    HttpRequest big = HttpRequest::get(server.url("/big"));
    // The body has 1000 bytes against a limit of 100. The part already received is not handed over
    // either.
    big.maxResponseBytes = 100;
    HttpResponse tooLarge = fetch(big);
    EXPECT_EQ(tooLarge.error, HttpError::TooLarge);
    EXPECT_TRUE(tooLarge.body.empty());
}

TEST_F(HttpFixture, UnsafeRequestsAreRefusedAsynchronously) {
    EXPECT_EQ(fetch(HttpRequest::get("file:///etc/passwd")).error, HttpError::InvalidRequest);
    EXPECT_EQ(fetch(HttpRequest::get("ftp://127.0.0.1/")).error, HttpError::InvalidRequest);
    // A line break in a value would start a new header line on the wire, so the request is refused
    // whole. The content type below is held to the same rule.
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/echo"), {{"X-A", "1\r\nX-Injected: 2"}})).error,
              HttpError::InvalidRequest);
    EXPECT_EQ(fetch(HttpRequest::post(server.url("/post"), "text/plain\r\nX-B: 1", "")).error,
              HttpError::InvalidRequest);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpFixture, CancelledRequestNeverCallsBack) {
    bool cancelledCalled = false;
    uint64_t id = client->send(HttpRequest::get(server.url("/slow")), [&](const HttpResponse&) {
        cancelledCalled = true;
    });
    EXPECT_NE(id, 0u);
    // Waits until the server has the request, so that cancel meets a transfer in flight and not
    // one yet to start.
    EXPECT_TRUE(clock.runUntil([&] { return server.requestCount() == 1; }));
    client->cancel(id);
    client->cancel(id);      // twice is harmless
    client->cancel(999999);  // unknown too
    EXPECT_EQ(client->pending(), 0u);
    server.release();
    // A full round trip on the same client gives a late completion of the cancelled request time
    // to show itself.
    HttpResponse after = fetch(HttpRequest::get(server.url("/echo")));
    EXPECT_TRUE(after.ok());
    EXPECT_FALSE(cancelledCalled);
}

// A transfer counts as network work from its start until its completion is
// posted, it is cancelled or its client goes away; settle(true) waits for it.
TEST_F(HttpFixture, TransfersCountAsNetworkWorkUntilTheirCompletionIsPosted) {
    using Work = platform::loop::EventLoop::Work;
    auto& eventLoop = platform::loop::EventLoop::instance();
    std::vector<std::string> answered;
    // path is captured by value because the loop variable changes; the literals it points to live
    // as long as the program.
    for (const char* path : {"/echo", "/slow", "/missing"})
        client->send(HttpRequest::get(server.url(path)), [&, path](const HttpResponse&) { answered.push_back(path); });
    uint64_t cancelled = client->send(HttpRequest::get(server.url("/echo")), [&](const HttpResponse&) { answered.push_back("cancelled"); });
    // Three requests from the loop and one more make 4, counted as soon as send returns.
    // Cancelling takes effect at once as well, giving 3.
    EXPECT_EQ(eventLoop.outstanding(Work::Network), 4u);
    client->cancel(cancelled);
    EXPECT_EQ(eventLoop.outstanding(Work::Network), 3u);
    auto slowArrived = [&] {
        auto seen = server.requests();
        return std::any_of(seen.begin(), seen.end(), [](const auto& r) { return r.path == "/slow"; });
    };
    ASSERT_TRUE(clock.runUntil([&] { return slowArrived() && answered.size() == 2; }));
    EXPECT_TRUE(clock.settle(false)) << "a held reply is not local work";
    EXPECT_FALSE(clock.settle(true, 20)) << "the held reply is still on its way";
    server.release();
    ASSERT_TRUE(clock.settle(true));
    // Replies may come in any order, so the list is sorted before it is compared.
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, (std::vector<std::string>{"/echo", "/missing", "/slow"}));
    EXPECT_EQ(eventLoop.outstanding(Work::Network), 0u);

    // A completion the loop drops unrun (a new test clock clears the loop)
    // has ended its work all the same.
    bool ran = false;
    client->send(HttpRequest::get(server.url("/echo")), [&](const HttpResponse&) { ran = true; });
    // Waits on the real clock without running the loop. runUntil or settle would run the
    // completion, and this case needs it posted but not yet run.
    auto guard = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(platform::testing::ManualClock::GUARD_MS));
    while (eventLoop.outstanding(Work::Network) != 0 && std::chrono::steady_clock::now() < guard) std::this_thread::yield();
    ASSERT_EQ(eventLoop.outstanding(Work::Network), 0u) << "the answer never came";
    { platform::testing::ManualClock fresh; }
    EXPECT_TRUE(clock.settle(true));
    EXPECT_FALSE(ran);

    client->send(HttpRequest::get(server.url("/echo")), [](const HttpResponse&) {});
    client.reset();
    EXPECT_EQ(eventLoop.outstanding(Work::Network), 0u) << "a client that goes away ends its transfers";
}

TEST_F(HttpFixture, DestroyingTheClientDropsWhatIsStillRunning) {
    bool called = false;
    client->send(HttpRequest::get(server.url("/slow")), [&](const HttpResponse&) { called = true; });
    // The request must have reached the server first; the reply is then released when its client
    // is already gone.
    EXPECT_TRUE(clock.runUntil([&] { return server.requestCount() == 1; }));
    client.reset();
    server.release();
    clock.runPosted();
    EXPECT_FALSE(called);
}

TEST(HttpTls, UntrustedCertificateIsRefused) {
    ManualClock clock;
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeSelfSignedCertificate(dir.str()));
    LoopbackHttpServer tls(dir.str() + "/cert.pem", dir.str() + "/key.pem");
    tls.get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    tls.start(0);
    HttpClient client;
    std::optional<HttpResponse> got;
    client.send(HttpRequest::get(tls.url("/")), [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(clock.runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->error, HttpError::Tls) << got->errorMessage;
    EXPECT_TRUE(got->body.empty());
    // The handshake fails before any request is sent, so the handler does not run.
    EXPECT_EQ(tls.requestCount(), 0u);
    tls.stop();
}

TEST(HttpEncoding, FormsEncodeAndDecode) {
    // Escapes work on bytes: "é" is two bytes in UTF-8 and becomes %C3%A9.
    EXPECT_EQ(encodeForm({{"a", "1 2"}, {"b&", "x=y/é"}}), "a=1%202&b%26=x%3Dy%2F%C3%A9");
    // "+" decodes to a space, while "%zz" and the cut-off "%4" are not valid escapes and stay as
    // written.
    EXPECT_EQ(urlDecode("first%20ad%3Esecond+x%zz%4"), "first ad>second x%zz%4");
    // The empty piece between the two "&" is skipped, which leaves url, flag and x. A name without
    // "=" still counts as a pair.
    auto pairs = decodeForm("url=a%3Eb&&flag&x=");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"url", "a>b"}));
    EXPECT_EQ(pairs[1].first, "flag");
    EXPECT_EQ(pairs[2].second, "");
}
