/*
 * Checks the wording of trace lines and error reports, the core's start-up, and the detection of a
 * path prefix by polling a page. A CapturingTraceSink made at the start of a test receives traces
 * without being handed to the code under test, so it must exist before the object whose lines are
 * asserted; comparing lines by index also pins their order. Time comes from a ManualClock and the
 * page from a fake bridge, so polling needs no real waiting. The page bridge and the report
 * listeners are global and have to be withdrawn again within the test.
 */
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "core/Core.hpp"
#include "core/utils/CoreReport.hpp"
#include "core/utils/PrefixDetector.hpp"
#include "platform/app/PageBridge.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"

using platform::base::CapturingTraceSink;
using platform::base::Value;

namespace {
struct Reporter : platform::base::Object {
    std::string qualifiedClassName() const override { return "com.pomarly.core::Reporter"; }
    Reporter() { core::utils::CoreReport::TRACE_INFO(this, "made"); }
    void work() const { core::utils::CoreReport::TRACE_INFO(this, "working"); }
    void fail() const {
        core::utils::CoreReport::ERROR(this, "SEV_2_ERROR", "broken", platform::base::Error("bad", 7));
    }
};
}  // namespace

TEST(CoreReport, NamesClassAndCallingMethod) {
    CapturingTraceSink sink;
    Reporter r;
    r.work();
    r.fail();
    ASSERT_GE(sink.lines().size(), 3u);
    EXPECT_EQ(sink.lines()[0], "[Reporter] (Constructor) made");
    EXPECT_EQ(sink.lines()[1], "[Reporter] (work) working");
    EXPECT_EQ(sink.lines()[2],
              "\n!!!!!!!!! CORE ERROR !!!!!!!!!\n-->[Reporter] (fail)  - SEV_2_ERROR - broken\n--> Error ID: 7\n"
              "--> Error message: bad\n--> Error stacktrace: Error: bad\n!!!!!! END OF CORE ERROR !!!!!!\n");
    // The name after the class and before the argument list is taken, so the lambda inside helper
    // is still reported as helper.
    EXPECT_EQ(core::utils::CoreReport::methodName("Core", "static void core::Core::helper(int)::<lambda()>"), "helper");
    // A signature that does not mention the class falls back to Constructor.
    EXPECT_EQ(core::utils::CoreReport::methodName("Core", "void other::Thing::run()"), "Constructor");
}

TEST(Core, ConstructionTracesAndInstalledAppPaths) {
    CapturingTraceSink sink;
    auto c = std::make_shared<core::Core>();
    c->continueLoadingTheFramework();
    EXPECT_EQ(sink.lines()[0], "[Core] (constructor)");
    EXPECT_EQ(sink.lines()[1], "[Core] (Constructor) Core version : 3.6.0 - Fixed dtaSandbox checking to load some "
                               "files from sandbox during local debugging");
    EXPECT_TRUE(sink.contains("[PrefixDetector] (deliver) The path prefix detected is ''"));
    EXPECT_EQ(c->PATH_PREFIX(), "");
    EXPECT_EQ(c->SUBAPPS_PATH(), "subApplications/");
    EXPECT_NE(c->context(), nullptr);
}

TEST(PrefixDetector, PagePollsEveryHundredMillisecondsUntilReady) {
    platform::testing::ManualClock clock;
    struct Page : platform::app::IPageBridge {
        int readyCalls = 0;
        std::vector<std::string> calls;
        Value call(const std::string& f, const std::vector<Value>&) override {
            calls.push_back(f);
            // False for the questions at 0 and 100 ms, true for the third at 200 ms, which ends
            // the polling.
            if (f == "plGetJSReady") return ++readyCalls >= 3;
            return Value();
        }
    };
    auto page = std::make_shared<Page>();
    platform::app::setPageBridge(page);
    std::string prefix = "unset";
    // The constructor asks once itself, before the clock moves; the callback writes to prefix,
    // which therefore has to outlive the detector.
    core::utils::PrefixDetector d([&](const std::string& p) { prefix = p; });
    EXPECT_EQ(page->readyCalls, 1);
    clock.advance(100);
    EXPECT_EQ(page->readyCalls, 2);
    EXPECT_EQ(prefix, "unset");
    clock.advance(99);
    EXPECT_EQ(prefix, "unset");
    clock.advance(1);
    EXPECT_EQ(prefix, "./");
    EXPECT_EQ(page->calls.back(), "addCSSClassToObject");
    clock.advance(1000);
    EXPECT_EQ(page->readyCalls, 3);
    // Leaving the fake in place would let later tests in this process talk to it.
    platform::app::setPageBridge(nullptr);
}

TEST(Report, PrefixesWordsAndListeners) {
    struct Stats : platform::base::Object {
        std::string qualifiedClassName() const override {
            return "com.pomarly.services.statisticsService::StatisticsService";
        }
    } stats;
    struct Ctl : platform::base::Object {
        std::string qualifiedClassName() const override { return "com.pomarly.gameBase.controllers::Ctl"; }
    } ctl;
    struct Bare : platform::base::Object {
        std::string qualifiedClassName() const override { return "Bare"; }
    } bare;
    CapturingTraceSink sink;
    // An undefined Value prints as nothing but keeps its separator, which gives the two spaces
    // between a and c.
    base::Report::TRACE_INFO(&stats, "a", Value(), "c");
    base::Report::TRACE_INFO(&ctl, "x");
    // Bare has no package and a plain text has none either, so both are traced with empty
    // brackets.
    base::Report::TRACE_INFO(&bare, 1, 2.5);
    base::Report::TRACE_INFO("plain text", "w");
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"[statisticsService] a  c", "[controllers] x", "[] 1 2.5", "[] w"}));
    EXPECT_EQ(base::Report::packagePart("com.pomarly.gameBase::GameBase"), "gameBase");

    base::Report::ERROR(&stats, base::Report::SEV_4_ERROR(), "nobody hears this");
    EXPECT_EQ(sink.lines().size(), 4u);  // no trace of its own
    std::vector<std::string> got;
    platform::events::Listener l([&](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        got.push_back(r.severity() + ":" + r.errorMessage() + ":" + (r.hasToBeSentOverToAmf() ? "amf" : "-"));
        EXPECT_EQ(r.source().object, &stats);
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, l);
    base::Report::ERROR(&stats, base::Report::SEV_1_ERROR(), "boom", std::nullopt, std::vector<int>{1025}, true);
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, l);
    // Sent after the listener was removed, so got must still hold the single entry for boom.
    base::Report::ERROR(&stats, base::Report::SEV_1_ERROR(), "gone");
    EXPECT_EQ(got, (std::vector<std::string>{"SEV_1_ERROR:boom:amf"}));

    // A text that reports reaches listeners as itself.
    std::optional<std::string> source;
    platform::events::Listener textual([&](platform::events::Event& e) {
        source = static_cast<base::ReportErrorEvent&>(e).source().text;
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, textual);
    base::Report::ERROR(std::string("loader of view 1025"), base::Report::SEV_3_ERROR(), "lost");
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, textual);
    EXPECT_EQ(source, std::optional<std::string>("loader of view 1025"));
}
