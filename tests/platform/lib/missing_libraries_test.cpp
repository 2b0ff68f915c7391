/*
 * Proves that the program keeps working when libcurl and SDL2_mixer cannot be loaded. The test
 * runs twice: the first process starts a copy of itself with an environment that names libraries
 * which do not exist, and collects its output and exit status through a pipe. The copy finds the
 * marker variable set and runs the real checks on the HTTP client and the audio. The two halves
 * share nothing but that environment and the pipe.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Trace.hpp"
#include "platform/net/Http.hpp"
#include "platform/sound/MixerAudio.hpp"
#include "platform/testing/ManualClock.hpp"

extern char** environ;

namespace net = platform::net;
namespace sound = platform::sound;
using platform::testing::ManualClock;

namespace {

// Its mere presence marks the child, whatever its value. Without it the child would take the
// parent's branch and start yet another process.
const char* const CHILD = "TUMLET_MISSING_LIBRARIES_CHILD";
const char* const NO_CURL = "libtumlet-no-curl.so.4";
const char* const NO_MIXER = "libtumlet-no-mixer.so.0";

// Runs this one test again in a fresh process, whose environment names
// both libraries as missing ones (a library is loaded once per process, so
// only a new process can start without them). Its output when it fails.
std::optional<std::string> runInChild() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(CHILD) + "=1");
    env.push_back(std::string("TUMLET_CURL_LIBRARY=") + NO_CURL);
    env.push_back(std::string("TUMLET_MIXER_LIBRARY=") + NO_MIXER);
    std::vector<char*> envp, argv;
    // The pointers are taken only after env is complete, since a later push_back could move the
    // strings and leave them dangling. Both lists must end with a null pointer.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // On Linux this path leads to the running program itself, wherever it was started from.
    std::string self = "/proc/self/exe";
    argv = {self.data(), filter.data(), nullptr};

    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error share the pipe, so assertion messages and loader
    // complaints arrive in one text.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent's own writing end is closed next. While it stayed open, read would never report
    // the end of the output, even after the child had exited.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return "the child could not start";
    }
    std::string output;
    bool stalled = false;
    for (char buffer[4096];;) {
        pollfd ready{out[0], POLLIN, 0};
        // The limit applies to each wait for output, not to the whole run. Anything but one ready
        // descriptor, a failed poll included, counts as a stall and gets the child killed.
        if (::poll(&ready, 1, int(ManualClock::GUARD_MS)) != 1) {
            stalled = true;
            ::kill(child, SIGKILL);
            break;
        }
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // Zero is the end of the output, a negative count a read error; both end the collecting,
        // and the exit status then decides.
        if (n <= 0) break;
        output.append(buffer, size_t(n));
    }
    ::close(out[0]);
    // The child is waited for even after it was killed, so that no zombie process is left behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (stalled) return "the child stopped answering:\n" + output;
    // A filter that matched nothing would pass too: the one test must have run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.find("[  PASSED  ] 1 test.") == std::string::npos)
        return "the child failed (status " + std::to_string(status) + "):\n" + output;
    return std::nullopt;
}

std::vector<uint8_t> readSound(const std::string& name) {
    std::ifstream in(std::string(TUMLET_TEST_DIR) + "/platform/sound/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Without libcurl every request still completes, once, through its callback
// (a transport failure naming the library); without SDL2_mixer the audio is
// off as on a machine without a device. Nothing crashes.
TEST(MissingLibraries, RequestsFailNamingTheLibraryAndTheAudioIsOff) {
    if (!std::getenv(CHILD)) {
        auto failure = runInChild();
        // The message is only evaluated when the expectation fails, so the empty optional is never
        // dereferenced.
        EXPECT_FALSE(failure) << *failure;
        return;
    }
    ManualClock clock;
    platform::base::CapturingTraceSink traces;

    EXPECT_FALSE(net::HttpClient::loadLibrary());
    EXPECT_FALSE(net::parseUrl("http://127.0.0.1:8080/x"));
    {
        net::HttpClient client;
        std::map<std::string, net::HttpResponse> answers;  // by address
        // Counted apart from the map, which would hide a second answer for the same address.
        int calls = 0;
        auto keep = [&](const net::HttpResponse& r) {
            ++calls;
            answers[r.url] = r;
        };
        client.send(net::HttpRequest::get("http://127.0.0.1:9/a"), keep);
        client.send(net::HttpRequest::postForm("https://127.0.0.1:9/b", {{"k", "v"}}), keep);
        client.send(net::HttpRequest::get("ftp://127.0.0.1/c"), keep);
        // Cancelled before the clock has run, so its callback must stay silent: of the four
        // requests sent, three are answered. The second cancel names an id that no request here
        // was given and must do nothing.
        uint64_t cancelled = client.send(net::HttpRequest::get("http://127.0.0.1:9/d"), keep);
        client.cancel(cancelled);
        client.cancel(12345);
        EXPECT_EQ(calls, 0) << "a completion ran inside send";
        ASSERT_TRUE(clock.runUntil([&] { return calls == 3 && client.pending() == 0; }));
        // Runs whatever is still posted, so that a completion delivered twice or a cancelled one
        // delivered late would raise the count checked next.
        clock.runPosted();
        ASSERT_EQ(calls, 3);
        for (const char* url : {"http://127.0.0.1:9/a", "https://127.0.0.1:9/b"}) {
            const net::HttpResponse& r = answers[url];
            EXPECT_EQ(r.error, net::HttpError::Transport) << url;
            EXPECT_NE(r.errorMessage.find(NO_CURL), std::string::npos) << r.errorMessage;
            // Zero, because no server ever answered.
            EXPECT_EQ(r.status, 0);
        }
        EXPECT_EQ(answers["ftp://127.0.0.1/c"].error, net::HttpError::InvalidRequest);  // checked before the library
        // Once the client knows, a request fails as it is sent, still through its callback.
        client.send(net::HttpRequest::get("http://127.0.0.1:9/e"), keep);
        // Even a failure known at once must not call back from inside send; the fourth answer
        // comes only when the clock runs.
        EXPECT_EQ(calls, 3);
        ASSERT_TRUE(clock.runUntil([&] { return calls == 4; }));
        EXPECT_EQ(answers["http://127.0.0.1:9/e"].error, net::HttpError::Transport);
        auto shared = net::HttpClient::shared();
        ASSERT_TRUE(shared);
    }

    EXPECT_FALSE(sound::MixerAudio::loadLibrary());
    auto audio = std::make_shared<sound::MixerAudio>();
    EXPECT_FALSE(audio->available());
    EXPECT_NE(audio->unavailableReason().find(NO_MIXER), std::string::npos) << audio->unavailableReason();
    // The explicit loadLibrary and the new object both meet the missing library, yet the trace
    // appears once.
    EXPECT_EQ(traces.count("[MixerAudio] sound is off"), 1u);
    // Decoding has to work without the mixer: the 300 ms tone reports a plausible length, and only
    // playing it gives nothing.
    auto tone = audio->decode(readSound("tone300ms.wav"));
    ASSERT_TRUE(tone);
    EXPECT_GT(tone->length(), 250);
    EXPECT_FALSE(tone->play());
    EXPECT_TRUE(audio->decodeWhole(readSound("tone400ms.ogg")));
    // Calls that steer playback must stay harmless when there is none.
    audio->setChannelLimit(4);
    audio->stopAll();
    EXPECT_EQ(audio->activeChannels(), 0);
}
