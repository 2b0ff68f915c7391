/*
 * Covers opening shared libraries at run time, finding typed functions in them, and loading
 * several in the background. Failures must carry a message that names the library and, for a
 * symbol, the symbol too. The real cases use libcurl, which has to be installed. The background
 * test talks to its loader thread through the mutex, condition variable and globals declared just
 * above it.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/lib/SharedLibrary.hpp"
#include "platform/testing/ManualClock.hpp"

using platform::lib::SharedLibrary;

TEST(SharedLibrary, AMissingLibraryIsNamedInItsError) {
    auto lib = SharedLibrary::open("libtumlet-no-such-library.so.7");
    ASSERT_FALSE(lib);
    EXPECT_NE(lib.why().find("libtumlet-no-such-library.so.7"), std::string::npos) << lib.why();
    // The system loader's own words are kept beside the name, so a missing file can be told from
    // one that fails for another reason.
    EXPECT_NE(lib.why().find("No such file"), std::string::npos) << "dlerror's text: " << lib.why();

    // The environment names the library in place of the soname; unset or
    // empty, the soname holds.
    setenv("TUMLET_TEST_LIBRARY", "libtumlet-other-missing.so.1", 1);
    // libcurl itself is present, so a failure here proves that the variable won over the name in
    // the call.
    auto named = SharedLibrary::open("libcurl.so.4", "TUMLET_TEST_LIBRARY");
    ASSERT_FALSE(named);
    EXPECT_NE(named.why().find("libtumlet-other-missing.so.1"), std::string::npos) << named.why();
    setenv("TUMLET_TEST_LIBRARY", "", 1);
    EXPECT_TRUE(SharedLibrary::open("libcurl.so.4", "TUMLET_TEST_LIBRARY"));
    unsetenv("TUMLET_TEST_LIBRARY");
}

TEST(SharedLibrary, RealSymbolsResolveTypedAndMissingOnesAreNamed) {
    auto lib = SharedLibrary::open("libcurl.so.4");
    ASSERT_TRUE(lib) << lib.why();
    EXPECT_EQ(lib->name(), "libcurl.so.4");

    std::string error;
    // The pointer takes its exact type from the curl header; decltype evaluates nothing, so this
    // line needs no linked libcurl.
    decltype(&::curl_version) version = nullptr;
    ASSERT_TRUE(lib->resolve(version, "curl_version", error)) << error;
    // rfind from position 0 can only match at the start, which makes it a prefix test.
    EXPECT_EQ(std::string(version()).rfind("libcurl/", 0), 0u) << version();

    decltype(&::curl_version) missing = nullptr;
    EXPECT_FALSE(lib->resolve(missing, "curl_no_such_function", error));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(error.find("libcurl.so.4"), std::string::npos) << error;
    EXPECT_NE(error.find("curl_no_such_function"), std::string::npos) << error;
    EXPECT_FALSE(lib->symbol("curl_no_such_function"));
}

namespace {

std::mutex preloadMutex;
std::condition_variable preloadDone;
std::vector<int> preloadOrder;
std::thread::id preloadThread;

// Runs on the loader's thread. The order and the thread id are written under the lock that the
// test holds when it reads them.
void noteLoad(int step) {
    std::lock_guard lock(preloadMutex);
    preloadOrder.push_back(step);
    preloadThread = std::this_thread::get_id();
    preloadDone.notify_all();
}

}  // namespace

TEST(SharedLibrary, PreloadRunsTheLoadsInOrderOnABackgroundThread) {
    platform::lib::preloadInBackground({[] { noteLoad(1); }, [] { noteLoad(2); }});
    std::unique_lock lock(preloadMutex);
    // The condition is tested before waiting, so loads that finish before this line are not
    // missed. The time limit turns a preload that never runs into a failure and not a hang.
    ASSERT_TRUE(preloadDone.wait_for(lock, std::chrono::milliseconds(int(platform::testing::ManualClock::GUARD_MS)),
                                     [] { return preloadOrder.size() == 2; }))
        << "the preload never ran";
    EXPECT_EQ(preloadOrder, (std::vector<int>{1, 2}));
    EXPECT_NE(preloadThread, std::this_thread::get_id());
}
