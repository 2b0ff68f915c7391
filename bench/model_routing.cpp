// Routing a log-in answer of the size the world server sends (the member
// with pets and a house of 200 placed items, a configuration and server
// events; the reply of bench/amf_login) through the world model: the user,
// the contents, the result and the events applied to the models, with every
// catalogue entry already held. Also decoding and routing together.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Core.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/controller/AMFResponseHandler.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "utilities/pObjectLibrary/LoginReply.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"

namespace {

using services::modelService::controller::AMFResponseHandler;

struct World {
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<utilities::pObjectLibrary::PObjectLibrary> library;
    std::shared_ptr<services::staticDataService::StaticDataService> catalogue;
    std::shared_ptr<services::modelService::ModelService> model;
    platform::amf::Bytes packet;
    services::transportHTTPService::AMFResponsePtr reply;
    size_t bytes = 0;

    World() {
        services::modelService::ModelService::registerPackage();
        services::staticDataService::StaticDataService::registerPackage();
        library = std::make_shared<utilities::pObjectLibrary::PObjectLibrary>();
        auto bus = std::make_shared<services::eventDispatcherService::EventDispatcherService>();
        auto device = std::make_shared<testsupport::FakeDeviceDataService>();
        catalogue = std::make_shared<services::staticDataService::StaticDataService>();
        model = std::make_shared<services::modelService::ModelService>();
        core->utilities["PObjectLibrary"] = library;
        core->services["EventDispatcherService"] = bus;
        core->services["DeviceDataService"] = device;
        core->services["StaticDataService"] = catalogue;
        core->services["ModelService"] = model;
        int id = 0;
        for (std::pair<std::shared_ptr<core::interfaces::IBase>, const char*> c :
             {std::pair<std::shared_ptr<core::interfaces::IBase>, const char*>{library, "PObjectLibrary"},
              {bus, "EventDispatcherService"}, {device, "DeviceDataService"}, {catalogue, "StaticDataService"},
              {model, "ModelService"}}) {
            c.first->setBaseProperties(core.get(), c.second, id++, core::interfaces::ReadyCallback([](const std::string&) {}));
            c.first->coreInit();
            c.first->init();
        }
        clock.runPosted();
        core->dispatchEvent(std::make_shared<platform::events::Event>(core->ALL_CORE_CONTENT_LOADED_EVENT()));
        // Every entry the reply names is held: no answer waits.
        auto& held = catalogue->catalogue();
        for (int32_t d = 1200; d < 1237; ++d)
            held.items[d] = std::make_shared<services::staticDataService::models::ItemStaticModel>(d, "item", 2, 10);
        for (int32_t d = 40; d < 43; ++d)
            held.pets[d] = std::make_shared<services::staticDataService::models::PetStaticModel>(d, 3, 1, false, nullptr);
        packet = platform::amf::encodeReply("/1/onResult", logintest::makeLoginReply(200));
        bytes = packet.size();
        auto decoded = platform::amf::decodeResponse(packet);
        reply = services::transportHTTPService::AMFResponse::fromValue(decoded.value.body);
    }
};

World& world() {
    static World w;
    return w;
}

// The decoded log-in answer through the router and the models.
void BM_RouteLoginAnswer(benchmark::State& state) {
    auto& w = world();
    auto* router = w.model->amfResponseHandler();
    for (auto _ : state) router->receiveAnswer(AMFResponseHandler::Answer{"AccountService.login", w.reply});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.bytes));
    state.counters["bytes"] = static_cast<double>(w.bytes);
    state.counters["answers/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RouteLoginAnswer);

// Decoding the reply and routing it, as an answer arrives.
void BM_DecodeAndRouteLoginAnswer(benchmark::State& state) {
    auto& w = world();
    auto* router = w.model->amfResponseHandler();
    for (auto _ : state) {
        auto decoded = platform::amf::decodeResponse(w.packet);
        router->receiveAnswer(AMFResponseHandler::Answer{
            "AccountService.login", services::transportHTTPService::AMFResponse::fromValue(decoded.value.body)});
        decoded.cycles.cut();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.bytes));
}
BENCHMARK(BM_DecodeAndRouteLoginAnswer);

}  // namespace

BENCHMARK_MAIN();
