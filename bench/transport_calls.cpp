// 1,000 sequential AMF calls through the transport service against the
// loopback world server: calls per second and the client's own CPU time
// per call (the loop thread and the HTTP worker; the server runs in this
// process too, so its CPU time is measured apart and taken off).
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/Core.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace tr = services::transportHTTPService;
using platform::base::Value;

namespace {

// CPU time of all threads of the process together, in seconds: 2 s and 500,000,000 ns give 2.5.
double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Counts the calling thread alone, so it has to be read on the thread that runs the loop.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A logged-in client and its server in one process. The constructor returns only after the login
// wait, so the calls measured later contain no set-up.
struct World {
    platform::testing::ManualClock clock;
    platform::display::Stage stage{800, 600};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus =
        std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    std::shared_ptr<tr::TransportHTTPService> service = std::make_shared<tr::TransportHTTPService>();
    worldserver::WorldServer server;

    World() {
        stage.addChild(root);
        core->setParentLoader(root.get());
        core->setVersionNumber("1.0.1");
        // Both services are entered in the core before the transport service is initialised.
        core->services["EventDispatcherService"] = bus;
        core->services["TransportHTTPService"] = service;
        tr::ServiceUtilityAccessor::registerSlots();
        service->setBaseProperties(core.get(), "TransportHTTPService", 0);
        service->setReadyCallBack(core::interfaces::ReadyCallback([](const std::string&) {}));
        service->coreInit();
        service->init();
        server.addAccount({7, "tumlet", "pw", "tok", 0});
        server.start();
        // The address is read after the server has started, and set before the login, which is the
        // first request to need it.
        service->setApiDomain(server.url());
        service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
        // The login is answered through the loop, so the clock has to run until the service
        // reports it. Name and password match the account added above.
        clock.runUntil([&] { return service->loggedIn(); });
    }
    ~World() {
        // The client side is cleaned up while the server is still running; the server stops after
        // it, before the members are destroyed.
        service->amfServiceObject()->cleanup();
        server.stop();
    }
};

// One world for the whole run: a core takes each service once per process,
// so repetitions share it.
World& theWorld() {
    static World world;
    return world;
}

// Takes three CPU readings around each batch of 1,000 calls (process, loop thread, server
// handlers) and adds up the differences. The world is fetched before the timed loop, so building
// it costs the result nothing.
void BM_SequentialCalls(benchmark::State& state) {
    World& world = theWorld();
    auto amf = world.service->amfServiceObject();
    auto gameState = Value::object({{"score", 1234}, {"level", 3}, {"zuzeRodi", 12}, {"resultFlag", 1}});
    const int calls = 1000;
    double cpu = 0, loopCpu = 0, serverCpu = 0;
    for (auto _ : state) {
        int done = 0;
        double start = processCpuSeconds();
        double loopStart = threadCpuSeconds();
        double serverStart = world.server.handlerCpuSeconds();
        for (int i = 0; i < calls; ++i) {
            bool ended = false;
            // The same callback is passed twice below, so whichever of the two is called ends the
            // wait. It holds ended by reference, which is valid because the wait finishes inside
            // this turn.
            tr::interfaces::AMFCallback end([&](const tr::AMFResponsePtr&) { ended = true; });
            amf->makeAMFRequest("VozizidOruService.sync", end, end, {gameState});
            // The next call starts only after this one has ended, so there is never more than one
            // under way.
            world.clock.runUntil([&] { return ended; });
            ++done;
        }
        cpu += processCpuSeconds() - start;
        loopCpu += threadCpuSeconds() - loopStart;
        serverCpu += world.server.handlerCpuSeconds() - serverStart;
        benchmark::DoNotOptimize(done);
    }
    state.SetItemsProcessed(state.iterations() * calls);
    // As a rate, the count is divided by the elapsed time, which is wall time here because of
    // UseRealTime.
    state.counters["calls_per_s"] = benchmark::Counter(static_cast<double>(state.iterations() * calls),
                                                       benchmark::Counter::kIsRate);
    double n = static_cast<double>(state.iterations() * calls);
    // The client: the whole process less the server's handlers.
    state.counters["client_cpu_us_per_call"] = (cpu - serverCpu) * 1e6 / n;
    // Already part of the client's figure above, not an addition to it. For example, 0.2 s over
    // 1,000 calls reads as 200.
    state.counters["loop_thread_cpu_us_per_call"] = loopCpu * 1e6 / n;
    state.counters["server_handler_cpu_us_per_call"] = serverCpu * 1e6 / n;
}

}  // namespace

// Wall time is used because the loop thread spends part of each call waiting. One iteration is
// already 1,000 calls, so the count is fixed at one.
BENCHMARK(BM_SequentialCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
