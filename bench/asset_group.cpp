// Loading the lab game's whole asset group (74 files: pictures, atlas and
// sprite XML, sounds, the game's asset library) from the shipped data
// folder, as the stand-alone app does: the first load of the process (cold)
// and later loads (warm).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "support/EventBus.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/SeededRegistry.hpp"

namespace als = services::assetLoaderService;
using als::events::AssetLoaderEvent;
using Keys = services::registryService::constant::SettingConstants::Keys;

namespace {

// One loader service with the core, fakes and manual clock it runs on, shared by both benchmarks
// through setup(). The clock is declared first, so it exists before the other members and is
// destroyed after them.
struct Setup {
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<testsupport::SeededRegistry> registry = std::make_shared<testsupport::SeededRegistry>();
    std::shared_ptr<als::AssetLoaderService> service = std::make_shared<als::AssetLoaderService>();
    // Kept as a member because every loadGroup() passes this document's root on; the document owns
    // that node.
    std::unique_ptr<platform::xml::XmlDocument> entry =
        platform::xml::XmlDocument::parse("<subApplication name=\"vozizid-oru\"/>", nullptr);

    Setup() {
        platform::base::setTraceSink({});
        platform::sound::RecordingAudio::install();
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
        als::AssetLoaderService::registerPackage();
        testsupport::addEventBus(*core);
        device->standalone = true;
        // The three services are entered in the core under their names before the loader's
        // coreInit() and init() run.
        core->services["DeviceDataService"] = device;
        core->services["RegistryService"] = registry;
        core->services["AssetLoaderService"] = service;
        registry->set(Keys::STANDALONE_GAME_ASSETS, "./subApplications/");
        service->setBaseProperties(core.get(), "AssetLoaderService", 0, core::interfaces::ReadyCallback());
        service->coreInit();
        service->init();
    }

    // One whole load; false when the group did not complete.
    bool loadGroup() {
        auto group = service->createAssetLoaderObject(1025, entry->root());
        bool done = false;
        // The listener writes to the local done by reference, so it has to come off the group
        // before this function returns.
        platform::events::Listener onLoaded([&](platform::events::Event&) { done = true; });
        group->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, onLoaded);
        group->loadAssets();
        // The count is looked at only once the event has arrived; a timeout of 60000 on the manual
        // clock gives false at once. The result is held in ok because the group is destroyed
        // before returning. Adding or removing a file in the group means changing 74 here, or both
        // benchmarks report an error.
        bool ok = clock.runUntil([&] { return done; }, 60000) && group->assetFilesLoaded() == 74;
        group->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, onLoaded);
        group->destroy();
        return ok;
    }
};

// Setup is constructed by whichever call comes first. When the cold benchmark runs first, that
// call is inside its timed loop, so its figure covers the set-up as well as the load.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_GameGroupCold(benchmark::State& state) {
    for (auto _ : state)
        if (!setup().loadGroup()) state.SkipWithError("the group did not load");
}
// A fixed single iteration keeps the library from repeating the load to fill its minimum time,
// since a second pass would no longer be the first of the process. By default benchmarks run in
// the order registered, so this one stays above the warm one.
BENCHMARK(BM_GameGroupCold)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameGroupWarm(benchmark::State& state) {
    // One untimed load first, so the loop measures later loads even when a filter selects this
    // benchmark alone.
    setup().loadGroup();
    for (auto _ : state)
        if (!setup().loadGroup()) state.SkipWithError("the group did not load");
}
BENCHMARK(BM_GameGroupWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
