// Download progress: steps of a body sent in pieces reach the loop, rise,
// carry the announced size and the status, come at most once a frame for a
// request and never after its end.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/net/Http.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/PiecedBody.hpp"

using namespace platform::net;
using platform::testing::ManualClock;

namespace {

// The frame number at the time of the callback goes with the progress, so tests can tell whether
// two steps fell in one frame.
struct Step {
    uint64_t frame;
    HttpProgress progress;
};

struct Progress : ::testing::Test {
    ManualClock clock;
    testsupport::LoopbackHttpServer server;
    std::unique_ptr<testsupport::PiecedBody> body;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    std::vector<Step> steps;
    std::optional<HttpResponse> response;

    // Sets up the routes and starts the server, so it must run before send, which needs the
    // server's address. The pieces stay held until the test allows them.
    void serve(std::vector<std::string> pieces) {
        body = std::make_unique<testsupport::PiecedBody>(std::move(pieces));
        // Without this TCP may hold back a small piece to join it with the next one, and the test
        // would wait for bytes that were not sent.
        server.tcpNoDelay();
        server.get("/pieces", [this](const httplib::Request&, httplib::Response& res) { body->serve(res); });
        server.get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(std::string(3000, 'x'), "text/plain");
        });
        server.start(0);
    }
    uint64_t send(const std::string& path) {
        HttpRequest request = HttpRequest::get(server.url(path));
        request.onProgress = [this](const HttpProgress& p) {
            steps.push_back({clock.frameCount(), p});
        };
        return client->send(std::move(request), [this](const HttpResponse& r) { response = r; });
    }
    // Runs frames of the manual clock while real I/O comes in.
    bool framesUntil(const std::function<bool()>& done) {
        // Progress is delivered with frames, so waiting alone would not bring a step: each round
        // runs one frame. Checking first avoids an extra frame when the condition already holds.
        return clock.runUntil([&] {
            if (done()) return true;
            clock.runFrames(1);
            return done();
        });
    }
    uint64_t lastLoaded() const { return steps.empty() ? 0 : steps.back().progress.loaded; }
    void TearDown() override {
        // Frees a handler still waiting to send a piece before the server stops. body is null if
        // the test did not call serve.
        if (body) body->allowAll();
        client.reset();
        server.stop();
    }
};

}  // namespace

TEST_F(Progress, StepsOfABodyInPiecesRiseWithTheAnnouncedSizeUntilTheEnd) {
    serve({std::string(1000, 'a'), std::string(1000, 'b'), std::string(1000, 'c'), std::string(1000, 'd')});
    send("/pieces");
    EXPECT_TRUE(steps.empty()) << "a step ran inside send";
    for (size_t k = 1; k <= 3; ++k) {
        body->allow(k);
        // With k pieces allowed, k * 1000 of the 4000 bytes can arrive; at k = 2 this waits for
        // 2000. The fourth piece is held throughout the loop, so a response here would be
        // premature.
        ASSERT_TRUE(framesUntil([&] { return lastLoaded() >= k * 1000; })) << "piece " << k;
        EXPECT_FALSE(response) << "ended before its last piece";
    }
    body->allow(4);
    ASSERT_TRUE(framesUntil([&] { return response.has_value(); }));
    size_t stepsAtEnd = steps.size();
    clock.runFrames(5);
    EXPECT_EQ(steps.size(), stepsAtEnd) << "a step came after the end";

    EXPECT_EQ(response->body.size(), 4000u);
    ASSERT_GE(steps.size(), 3u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].progress.total, 4000u);
        EXPECT_EQ(steps[i].progress.status, 200);
        if (i > 0) {
            EXPECT_GT(steps[i].progress.loaded, steps[i - 1].progress.loaded) << "step " << i;
            EXPECT_GT(steps[i].frame, steps[i - 1].frame) << "two steps in one frame";
        }
    }
    // The last bytes may arrive together with the completion, so a final step at 4000 is not
    // required.
    EXPECT_LE(steps.back().progress.loaded, 4000u);
}

TEST_F(Progress, ABurstOfPiecesGivesAtMostOneStepAFrame) {
    std::vector<std::string> pieces(64, std::string(16 * 1024, 'z'));
    serve(pieces);
    send("/pieces");
    body->allowAll();
    ASSERT_TRUE(framesUntil([&] { return response.has_value(); }));
    // 64 pieces of 16384 bytes make 1048576, which shows that limiting the steps loses nothing of
    // the body.
    EXPECT_EQ(response->body.size(), 64u * 16 * 1024);
    // Frames without a step have no entry, so the check below allows gaps but not two steps in one
    // frame.
    std::map<uint64_t, int> perFrame;
    for (auto& s : steps) ++perFrame[s.frame];
    for (auto& [frame, count] : perFrame) EXPECT_EQ(count, 1) << "frame " << frame;
}

TEST_F(Progress, ACancelledDownloadAndAnErrorAnswerSaySoAndStop) {
    serve({std::string(2000, 'a'), std::string(2000, 'b')});
    uint64_t id = send("/pieces");
    body->allow(1);
    ASSERT_TRUE(framesUntil([&] { return lastLoaded() >= 2000; }));
    client->cancel(id);
    // Counted straight after cancel, with no frame run in between, so any later step would show as
    // a difference.
    size_t before = steps.size();
    body->allowAll();
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    clock.runFrames(3);
    EXPECT_EQ(steps.size(), before);
    EXPECT_FALSE(response);

    // The status tells the body of an error answer from the file.
    steps.clear();
    send("/missing");
    ASSERT_TRUE(framesUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->status, 404);
    // A short answer may end without any step, and then this loop has nothing to check.
    for (auto& s : steps) EXPECT_EQ(s.progress.status, 404);
}
