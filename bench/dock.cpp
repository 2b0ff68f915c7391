// The inventory dock with n entries: a record of n inventory items applied
// and sorted by name, one page-player addition (which sorts again), a filter
// by two types with its count, and one drop accepted and given back.
#include <benchmark/benchmark.h>

#include <string>

#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/models/DockViewModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

namespace {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;
using services::modelService::models::DockViewModel;

// Ids count up from here: a record of n items uses FIRST to FIRST + n - 1.
constexpr int32_t FIRST = 100000;

// The largest n a benchmark may ask for. Raise it along with any bigger Arg, or the record would
// hold ids the catalogue lacks.
constexpr int32_t MOST = 10000;

// The catalogue of the largest dock and one more item, with names in no
// order of their ids; one for the process (a service is made once).
struct Catalogue {
    Catalogue() {
        // The bound is inclusive, giving 10001 items; the last, id 110000, is in no record and
        // serves as the addition.
        for (int32_t i = 0; i <= MOST; ++i) {
            // 7919 shares no factor with 10001, so each number from 0 to 10000 comes up exactly
            // once and no two names are equal. For example i = 1 gives "item 7919 lamp", i = 2
            // gives 15838 - 10001, "item 5837 lamp", and i = 3 gives "item 3755 Rug". The largest
            // product, 79190000, fits in 32 bits.
            std::string name = "item " + std::to_string((i * 7919) % (MOST + 1)) + (i % 3 ? " lamp" : " Rug");
            service->catalogue().items[FIRST + i] =
                std::make_shared<services::staticDataService::models::ItemStaticModel>(FIRST + i, name, 2 + i % 6, 1);
        }
        // Only a raw pointer is stored here; the service member keeps the object alive behind it.
        services::modelService::ServiceUtilityAccessor::STATICDATA_SERVICE = service.get();
    }
    std::shared_ptr<services::staticDataService::StaticDataService> service =
        std::make_shared<services::staticDataService::StaticDataService>();
};

// The static builds the catalogue on the first call, and later calls do nothing. Each benchmark
// calls it before filling a dock.
void useCatalogue() {
    static Catalogue c;
}

// Makes n entries with rising ids and quantities cycling through 1 to 4. Since the names do not
// follow the ids, the entries arrive unsorted by name.
std::shared_ptr<pol::object::model::container::PView> record(int n) {
    auto view = std::make_shared<pol::object::model::container::PView>();
    view->setDescriptorId(15);
    auto& contents = *view->getContents();
    contents.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        auto item = std::make_shared<pol::object::model::PInventoryItem>();
        item->setDescriptorId(FIRST + i);
        item->setQuantity(1 + i % 4);
        auto entry = std::make_shared<pol::object::PContainerEntry>();
        entry->setEntry(item);
        contents.push_back(Value(entry));
    }
    return view;
}

}  // namespace

static void BM_DockRecordSorted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    useCatalogue();
    auto view = record(n);
    for (auto _ : state) {
        // Each iteration needs an empty dock, and making it is kept out of the time. The view is
        // built once and applied to every new dock.
        state.PauseTiming();
        auto dock = std::make_shared<DockViewModel>();
        state.ResumeTiming();
        dock->setData(view);
        benchmark::DoNotOptimize(dock->itemTypeCount());
    }
}
BENCHMARK(BM_DockRecordSorted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_DockAdditionSortsAgain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    useCatalogue();
    auto dock = std::make_shared<DockViewModel>();
    dock->setData(record(n));
    // The spare id, 110000: even the record of 10000 items ends at 109999, so this is a new item
    // at both sizes.
    const std::vector<int32_t> added = {FIRST + MOST};
    for (auto _ : state) {
        dock->updateFromBridge("add", added);
        // Taking the item out again is untimed; it brings the dock back to n entries, so every
        // timed addition starts from the same size.
        state.PauseTiming();
        dock->updateFromBridge("remove", added);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DockAdditionSortsAgain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_DockFilterByTwoTypes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    useCatalogue();
    auto dock = std::make_shared<DockViewModel>();
    dock->setData(record(n));
    const std::vector<int32_t> types = {3, 5};
    for (auto _ : state) {
        // The filter and its count are timed together, as one figure per iteration.
        benchmark::DoNotOptimize(dock->filterByTypes(types));
        benchmark::DoNotOptimize(dock->filteredItemCount(types));
    }
}
BENCHMARK(BM_DockFilterByTwoTypes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_DockPendingDrop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    useCatalogue();
    auto dock = std::make_shared<DockViewModel>();
    dock->setData(record(n));
    // An entry from the middle of the record, 100500 when n is 1000.
    const int32_t id = FIRST + n / 2;
    for (auto _ : state) {
        // The two calls must stay paired, so that each iteration starts without this item pending.
        dock->addItemPendingStatus(id);
        dock->removeItemPendingStatus(id);
    }
}
BENCHMARK(BM_DockPendingDrop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
