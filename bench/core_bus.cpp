// Event bus delivery and a whole staged start-up.
#include <benchmark/benchmark.h>

#include "core/coreBootstrap/Bootstrap.hpp"
#include "platform/base/Trace.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/FakeContent.hpp"

using namespace testsupport;
using core::coreBootstrap::classDefinition;
using core::coreBootstrap::ClassDefinition;

static void BusDispatchToOneOfThousand(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, and
    // each call makes the service again, so the record of constructed services is cleared first.
    serviceBase::ServiceBase::resetConstructedForTests();
    auto bus = std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    int hits = 0;
    for (int i = 0; i < 1000; ++i)
        bus->addServiceListener("Service" + std::to_string(i), "EVENT",
                                platform::events::Listener([&hits](platform::events::Event&) { ++hits; }));
    for (auto _ : state) {
        // The event name is the service name and the event name joined by an underscore, here
        // matching the listener added at i = 500. Making the event is part of the timed work.
        benchmark::DoNotOptimize(bus->dispatchCustomServiceEvent(std::make_shared<platform::events::Event>("Service500_EVENT")));
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BusDispatchToOneOfThousand);

// Turns a list of numbers into one definition per number: 1, 2, 3 gives InstantService<1>, <2> and
// <3>, each a distinct class.
template <int... N>
std::vector<ClassDefinition> instantServices(std::integer_sequence<int, N...>) {
    return {classDefinition<InstantService<N>>()...};
}

static void BootstrapFourteenMembers(benchmark::State& state) {
    // Tracing is silenced for the whole loop, and the previous sink is put back at the end for
    // whatever runs next.
    auto previous = platform::base::setTraceSink(nullptr);
    for (auto _ : state) {
        serviceBase::ServiceBase::resetConstructedForTests();
        // The five lists hold 5, 1, 0, 1 and 3 services, ten together; the four utilities below
        // make it fourteen. The numbers differ throughout, so no service class appears twice in
        // one start-up.
        std::vector<std::vector<ClassDefinition>> lists = {
            instantServices(std::integer_sequence<int, 1, 2, 3, 4, 5>{}),
            {classDefinition<services::eventDispatcherService::EventDispatcherService>()},
            {},
            {classDefinition<InstantService<6>>()},
            instantServices(std::integer_sequence<int, 7, 8, 9>{})};
        std::vector<ClassDefinition> utils = {classDefinition<InstantUtility<1>>(), classDefinition<InstantUtility<2>>(),
                                              classDefinition<InstantUtility<3>>(), classDefinition<InstantUtility<4>>()};
        auto boot = std::make_shared<core::coreBootstrap::Bootstrap>(nullptr, nullptr, "1", "id", lists, utils,
                                                                     std::vector<ClassDefinition>{});
        benchmark::DoNotOptimize(boot->progressCount());
    }
    platform::base::setTraceSink(previous);
}
BENCHMARK(BootstrapFourteenMembers);

BENCHMARK_MAIN();
