// A room received again: the reload comparison of a room of n placed items
// (a tenth moved, a twentieth gone, a twentieth new, a few doors and items
// with state records) and the changes it makes to the room's models, with
// the catalogue looked up for the new items. The cost per reload must grow
// no faster than n log n.
#include <benchmark/benchmark.h>

#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/events/RoomModelEvent.hpp"
#include "services/modelService/models/RoomModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/RoomRecords.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PStateItem.hpp"

namespace {

using namespace testsupport::rooms;
using services::modelService::models::RoomModel;

constexpr int32_t DESCRIPTORS = 200;

// One version of the room: item i stands at (i % 40, i / 40); version b
// moves every tenth item, drops every twentieth and brings as many new ones.
std::shared_ptr<amf::model::container::PRoom> version(int n, bool b) {
    auto r = room(1, {}, 40, 40);
    auto& contents = *r->getContents();
    contents.reserve(static_cast<size_t>(n) + n / 20 + 8);
    for (int i = 0; i < n; ++i) {
        if (b && i % 20 == 3) continue;
        int32_t x = i % 40, y = i / 40;
        if (b && i % 10 == 0) x += 1;
        auto placed = item(i + 1, 1000 + i % DESCRIPTORS);
        if (i % 7 == 0) {
            auto s = std::make_shared<::utilities::pObjectLibrary::amf::object::decoration::PStateItem>();
            s->setState(i % 3);
            placed->getProperties()->push_back(Value(s));
        }
        contents.push_back(Value(entry(placed, {Value(iso(x, y, i % 4))})));
    }
    if (b)
        for (int i = 0; i < n / 20; ++i)
            contents.push_back(Value(entry(item(n + 1 + i, 1000 + i % DESCRIPTORS), {Value(iso(i % 40, 39))})));
    for (int d = 0; d < 4; ++d) contents.push_back(Value(entry(door(100 + d, 30), {Value(iso(0, d))})));
    return r;
}

struct Catalogue {
    Catalogue() {
        for (int32_t id = 1000; id < 1000 + DESCRIPTORS; ++id)
            service->catalogue().items[id] =
                std::make_shared<services::staticDataService::models::ItemStaticModel>(id, "item", 2, 1);
        services::modelService::ServiceUtilityAccessor::STATICDATA_SERVICE = service.get();
    }
    std::shared_ptr<services::staticDataService::StaticDataService> service =
        std::make_shared<services::staticDataService::StaticDataService>();
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

}  // namespace

// One reload per iteration, alternating between the two versions.
static void BM_RoomReload(benchmark::State& state) {
    catalogue();
    const int n = static_cast<int>(state.range(0));
    auto a = entry(version(n, false));
    auto b = entry(version(n, true));
    auto model = std::make_shared<RoomModel>();
    model->setData(a);
    size_t heard = 0;
    model->listenToRoomModelEvents(services::modelService::interfaces::RoomModelListener(
        [&heard](const services::modelService::events::RoomModelEvent& e) {
            heard += e.affectedContents().size() + e.addedItemsOnReload()->size() + e.removedItemsOnReload()->size();
        }));
    bool toB = true;
    for (auto _ : state) {
        model->setData(toB ? b : a);
        toB = !toB;
    }
    benchmark::DoNotOptimize(heard);
    state.SetComplexityN(n);
    state.counters["items"] = static_cast<double>(model->items().size());
}
BENCHMARK(BM_RoomReload)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_MAIN();
