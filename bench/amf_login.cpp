// Decoding and encoding a realistic log-in reply (a member with pets and a
// house of rooms holding 200 placed items, a session, a configuration and
// server events) through the class-alias registry, in bytes and records per
// second; and building that reply.
#include <benchmark/benchmark.h>

#include <unordered_set>

#include "platform/amf/Amf.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/pObjectLibrary/LoginReply.hpp"

namespace {

size_t countRecords(const platform::base::Value& v, std::unordered_set<const void*>& seen) {
    const void* id = v.isRef() ? static_cast<const void*>(v.asRef().get())
                     : v.isArray() ? static_cast<const void*>(v.asArray().get())
                     : v.isObject() ? static_cast<const void*>(v.asObject().get()) : nullptr;
    if (!id || !seen.insert(id).second) return 0;
    size_t n = 0;
    if (v.isRef()) {
        auto* rec = dynamic_cast<const platform::reflect::Record*>(v.asRef().get());
        if (!rec) return 0;
        n = 1;
        for (const auto* f : rec->recordDescriptor().traits()) n += countRecords(f->get(*rec), seen);
    } else if (v.isArray()) {
        for (const auto& e : *v.asArray()) n += countRecords(e, seen);
    } else {
        for (const auto& [k, m] : *v.asObject()) n += countRecords(m, seen);
    }
    return n;
}

struct Fixture {
    Fixture() : library(std::make_unique<utilities::pObjectLibrary::PObjectLibrary>()) {
        reply = logintest::makeLoginReply(200);
        packet = platform::amf::encodeReply("/1/onResult", reply);
        std::unordered_set<const void*> seen;
        records = countRecords(reply, seen);
    }
    std::unique_ptr<utilities::pObjectLibrary::PObjectLibrary> library;
    platform::base::Value reply;
    platform::amf::Bytes packet;
    size_t records = 0;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_DecodeLoginReply(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto r = platform::amf::decodeResponse(f.packet);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.packet.size()));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = static_cast<double>(f.packet.size());
    state.counters["records"] = static_cast<double>(f.records);
}
BENCHMARK(BM_DecodeLoginReply);

void BM_EncodeLoginReply(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto b = platform::amf::encodeReply("/1/onResult", f.reply);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.packet.size()));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EncodeLoginReply);

void BM_BuildLoginReply(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto r = logintest::makeLoginReply(200);
        benchmark::DoNotOptimize(r);
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildLoginReply);

}  // namespace

BENCHMARK_MAIN();
