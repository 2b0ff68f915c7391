/*
 * Tests the staged start-up of the bootstrap. Utilities come first, then five lists of services,
 * then a last list, which makes seven progress steps. A stage ends when it has received as many
 * ready signals as it has members, and the next one then starts inside that last signal. Instant
 * members signal by themselves, while asynchronous ones wait until the test calls signal on the
 * instance returned by last. A manual clock drives the trace for stages that wait too long.
 */
#include <gtest/gtest.h>

#include "core/coreBootstrap/Bootstrap.hpp"
#include "core/events/AllCoreContentLoadedEvent.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/FakeContent.hpp"

using core::coreBootstrap::Bootstrap;
using core::coreBootstrap::classDefinition;
using core::coreBootstrap::ClassDefinition;
using platform::events::Event;
using platform::events::Listener;
using platform::events::ProgressEvent;
using namespace testsupport;

namespace {
// Mixes the cases a stage can meet: instant and waiting members together, one waiting member
// alone, an empty stage, and instant members alone. The sizes 6, 1, 0, 1 and 2 add up to the 10
// services checked below.
std::vector<std::vector<ClassDefinition>> standAloneLikeServices() {
    return {
        {classDefinition<InstantService<1>>(), classDefinition<services::eventDispatcherService::EventDispatcherService>(),
         classDefinition<AsyncService<1>>(), classDefinition<AsyncService<2>>(), classDefinition<InstantService<2>>(),
         classDefinition<InstantService<3>>()},
        {classDefinition<AsyncService<3>>()},
        {},
        {classDefinition<InstantService<4>>()},
        {classDefinition<InstantService<5>>(), classDefinition<InstantService<6>>()},
    };
}
std::vector<ClassDefinition> utilities() {
    return {classDefinition<InstantUtility<1>>(), classDefinition<InstantUtility<2>>(),
            classDefinition<InstantUtility<3>>(), classDefinition<InstantUtility<4>>()};
}
}  // namespace

// The parameter picks which of the two waiting services signals first. The outcome has to be the
// same both ways.
class BootstrapOrder : public ::testing::TestWithParam<bool> {};

TEST_P(BootstrapOrder, StagesRunInOrderAndWaitForAsynchronousMembers) {
    bool reverse = GetParam();
    platform::base::CapturingTraceSink sink;
    // The constructor already runs the utility stage and starts service stage 0. Listeners can be
    // added only afterwards, so "progress 1" never appears in the log and progressCount is used to
    // check it.
    auto boot = std::make_shared<Bootstrap>(nullptr, nullptr, "1.0.1", "app.id", standAloneLikeServices(),
                                            utilities(), std::vector<ClassDefinition>{});
    std::vector<std::string> log;
    boot->addEventListener("progress", Listener([&](Event& e) {
                               log.push_back("progress " + std::to_string(static_cast<int>(
                                                               static_cast<ProgressEvent&>(e).bytesLoaded)));
                           }));
    boot->addEventListener("complete", Listener([&](Event&) { log.push_back("complete"); }));
    boot->core->addEventListener("ALL_CORE_CONTENT_LOADED_EVENT", Listener([&](Event&) { log.push_back("all"); }));

    // Utility stage ended in the constructor; stage 0 waits for two members.
    EXPECT_EQ(boot->progressCount(), 1);
    auto* a1 = AsyncService<1>::last();
    auto* a2 = AsyncService<2>::last();
    ASSERT_TRUE(a1 && a2);
    EXPECT_TRUE(a1->initCalled && a2->initCalled);
    // The four utilities take ids 0 to 3, so the first service gets 4.
    EXPECT_EQ(boot->services[0][0]->id(), 4);  // ids run on from the utilities
    EXPECT_EQ(boot->services[0][0]->apiName(), "InstantService1");
    if (reverse) a2->signal(); else a1->signal();
    // One of two outstanding signals is in, so stage 0 must not have ended yet.
    EXPECT_TRUE(log.empty());
    if (reverse) a1->signal(); else a2->signal();
    EXPECT_EQ(log, (std::vector<std::string>{"progress 2"}));
    // Ending stage 0 starts stage 1 in the same call, so its service must exist by now.
    ASSERT_NE(AsyncService<3>::last(), nullptr);
    AsyncService<3>::last()->signal();  // the rest ends inside this signal
    // Steps 3 to 6 end service stages 1 to 4, the empty one included, and step 7 ends the last,
    // empty list. The core announces its content before the bootstrap reports complete.
    EXPECT_EQ(log, (std::vector<std::string>{"progress 2", "progress 3", "progress 4", "progress 5", "progress 6",
                                             "progress 7", "all", "complete"}));
    // Services found by content name; the bus reached every service.
    EXPECT_NE(boot->core->getInstanceByContentName("EventDispatcherService"), nullptr);
    EXPECT_NE(boot->core->getInstanceByContentName("InstantUtility4"), nullptr);
    EXPECT_EQ(boot->core->services.size(), 10u);
    EXPECT_EQ(boot->core->utilities.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, BootstrapOrder, ::testing::Values(false, true));

TEST(Bootstrap, DoubleSignalCountsTwiceAndIsTraced) {
    platform::base::CapturingTraceSink sink;
    // Two waiting members in stage 0 and nothing after them, so the end of this stage carries the
    // bootstrap straight to complete.
    std::vector<std::vector<ClassDefinition>> lists = {
        {classDefinition<AsyncService<1>>(), classDefinition<AsyncService<2>>()}, {}, {}, {}, {}};
    auto boot = std::make_shared<Bootstrap>(nullptr, nullptr, "1", "id", lists, std::vector<ClassDefinition>{},
                                            std::vector<ClassDefinition>{});
    bool complete = false;
    boot->addEventListener("complete", Listener([&](Event&) { complete = true; }));
    AsyncService<1>::last()->signal();
    AsyncService<1>::last()->signal();  // counts as the second member
    // The stage counts signals, not distinct members: two signals meet a size of two although
    // AsyncService2 never signalled. The repeat is traced but still counted.
    EXPECT_TRUE(complete);
    EXPECT_TRUE(sink.contains("ready signal received again from AsyncService1"));
    // Empty stages count as steps too: one for utilities, five for services and one for the last
    // list.
    EXPECT_EQ(boot->progressCount(), 7);
}

// A stage that cannot finish says which members it waits for, once, after a
// generous time on the runtime's clock; a stage that ends in time says nothing.
TEST(Bootstrap, AStageStillWaitingIsTracedWithTheMembersItWaitsFor) {
    // Created before the bootstrap, so the stage timers run on this clock and no real time passes.
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    // Stage 0 has three members, one of them instant, so its count starts at 1 of 3.
    std::vector<std::vector<ClassDefinition>> lists = {
        {classDefinition<AsyncService<11>>(), classDefinition<InstantService<1>>(), classDefinition<AsyncService<12>>()},
        {classDefinition<AsyncService<13>>()},
        {},
        {},
        {}};
    auto boot = std::make_shared<Bootstrap>(nullptr, nullptr, "1", "id", lists, std::vector<ClassDefinition>{},
                                            std::vector<ClassDefinition>{});
    const char* waiting = "still waiting after 30 s";
    // One millisecond short of the 30 second limit, where nothing may be traced yet.
    clock.advance(29999);
    EXPECT_FALSE(sink.contains(waiting));
    // Raises the count to 2 of 3 just before the limit, so the trace must name AsyncService11
    // alone.
    AsyncService<12>::last()->signal();
    clock.advance(1);
    EXPECT_TRUE(sink.contains("stage SERVICE 0 is still waiting after 30 s for the ready signal of: AsyncService11 "
                              "(2 of 3 signals)"));
    clock.advance(120000);
    // Four more limits' worth of time has passed, and the message must not repeat.
    EXPECT_EQ(sink.count(waiting), 1u);

    // The next stage brings its own time; ending it in time traces nothing.
    AsyncService<11>::last()->signal();
    // Stage 1 has used 20 of its own 30 seconds when its member signals. The 60 seconds after that
    // would fire its timer if ending the stage had not stopped it.
    clock.advance(20000);
    AsyncService<13>::last()->signal();
    clock.advance(60000);
    EXPECT_EQ(sink.count(waiting), 1u);
    EXPECT_EQ(boot->progressCount(), 7);
    boot.reset();  // its timer goes with it
    // Moves past the limit once more with the bootstrap gone, so a timer left behind would run
    // here.
    clock.advance(60000);
}
