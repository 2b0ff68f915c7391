// Decoding and encoding a realistic log-in reply (a member with pets and a
// house of rooms holding 200 placed items, a session, a configuration and
// server events) through the class-alias registry, in bytes and records per
// second; generic decoding of that reply side by side with decoding into
// records, with their ratio; and building that reply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/amf/Amf.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/pObjectLibrary/LoginReply.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMail.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMailList.hpp"

namespace {

size_t countRecords(const platform::base::Value& v, std::unordered_set<const void*>& seen) {
    const void* id = v.isRef() ? static_cast<const void*>(v.asRef().get())
                     : v.isArray() ? static_cast<const void*>(v.asArray().get())
                     : v.isObject() ? static_cast<const void*>(v.asObject().get()) : nullptr;
    if (!id || !seen.insert(id).second) return 0;
    size_t n = 0;
    if (v.isRef()) {
        const auto* rec = platform::base::objectCast<platform::reflect::Record>(v.asRef().get());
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
    Fixture() {
        reply = logintest::makeLoginReply(200);
        // Before the library registers its aliases, records go out as
        // anonymous objects: the same reply, read back as generic values.
        generic = platform::amf::encodeReply("/1/onResult", reply);
        library = std::make_unique<utilities::pObjectLibrary::PObjectLibrary>();
        packet = platform::amf::encodeReply("/1/onResult", reply);
        std::unordered_set<const void*> seen;
        records = countRecords(reply, seen);
        auto check = platform::amf::decodeResponse(generic);
        std::unordered_set<const void*> none;
        if (!check.ok() || countRecords(check.value.body, none) != 0 || generic == packet) {
            std::fprintf(stderr, "the generic reply is not free of aliases\n");
            std::abort();
        }
        check.cycles.cut();
    }
    std::unique_ptr<utilities::pObjectLibrary::PObjectLibrary> library;
    platform::base::Value reply;
    platform::amf::Bytes packet;   // with the aliases: read into records
    platform::amf::Bytes generic;  // without: read into plain objects
    size_t records = 0;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void counters(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.packet.size()));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(f.records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = static_cast<double>(f.packet.size());
    state.counters["records"] = static_cast<double>(f.records);
}

// Decodes the packet once per iteration; the replies are let go outside
// the timed part.
void decodeKept(benchmark::State& state, const platform::amf::Bytes& packet) {
    constexpr size_t kBatch = 16;
    std::vector<platform::amf::Decoded<platform::amf::Reply>> kept;
    kept.reserve(kBatch);
    for (auto _ : state) {
        kept.push_back(platform::amf::decodeResponse(packet));
        if (kept.size() == kBatch) {
            state.PauseTiming();
            kept.clear();
            state.ResumeTiming();
        }
    }
}

// Decoding alone.
void BM_DecodeLoginReply(benchmark::State& state) {
    auto& f = fixture();
    decodeKept(state, f.packet);
    counters(state, f);
}
BENCHMARK(BM_DecodeLoginReply);

// The same reply without aliases, decoded into plain objects.
void BM_DecodeLoginReplyGeneric(benchmark::State& state) {
    auto& f = fixture();
    decodeKept(state, f.generic);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.generic.size()));
    state.counters["bytes"] = static_cast<double>(f.generic.size());
}
BENCHMARK(BM_DecodeLoginReplyGeneric);

// Decoding and letting the reply go again.
void BM_DecodeAndReleaseLoginReply(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto r = platform::amf::decodeResponse(f.packet);
        benchmark::DoNotOptimize(r);
    }
    counters(state, f);
}
BENCHMARK(BM_DecodeAndReleaseLoginReply);

// Generic decoding (the reply without aliases, into plain objects) side by
// side with decoding into records, interleaved in one run: every iteration
// times a batch of each, in alternating order, and the counters give each
// one's median over the run (µs per reply) and their ratio, generic over
// records.
void BM_GenericOverRecordDecode(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto& f = fixture();
    constexpr size_t kBatch = 8;
    std::vector<platform::amf::Decoded<platform::amf::Reply>> kept;
    kept.reserve(kBatch);
    auto batch = [&](const platform::amf::Bytes& packet) {
        auto t0 = Clock::now();
        for (size_t i = 0; i < kBatch; ++i) kept.push_back(platform::amf::decodeResponse(packet));
        auto t1 = Clock::now();
        for (auto& k : kept) k.cycles.cut();
        kept.clear();
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / kBatch;
    };
    std::vector<double> records, generic;
    bool recordsFirst = true;
    for (auto _ : state) {
        if (recordsFirst) records.push_back(batch(f.packet));
        generic.push_back(batch(f.generic));
        if (!recordsFirst) records.push_back(batch(f.packet));
        recordsFirst = !recordsFirst;
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    double r = median(records), g = median(generic);
    state.counters["records_us"] = r;
    state.counters["generic_us"] = g;
    state.counters["ratio"] = r > 0 ? g / r : 0;
}
BENCHMARK(BM_GenericOverRecordDecode);

void BM_EncodeLoginReply(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto b = platform::amf::encodeReply("/1/onResult", f.reply);
        benchmark::DoNotOptimize(b);
    }
    counters(state, f);
}
BENCHMARK(BM_EncodeLoginReply);

// A text-heavy reply: the member's mail box, 60 letters of 80 to 400
// characters from a dozen friends.
platform::base::Value makeMailBox() {
    namespace pol = utilities::pObjectLibrary::amf;
    static const char* words[] = {"the", "flask", "is", "nearly", "full", "come", "and", "see", "my", "new",
                                  "room", "Quark", "found", "a", "shiny", "atom", "under", "sofa", "again", "thanks"};
    std::vector<std::shared_ptr<pol::object::model::container::PUser>> friends;
    for (int i = 0; i < 12; ++i) {
        auto u = std::make_shared<pol::object::model::container::PUser>();
        u->setId(2000 + i);
        u->setName(std::string("friend_") + std::to_string(i));
        friends.push_back(u);
    }
    auto box = std::make_shared<pol::rezodida::PMailList>();
    uint32_t seed = 7;
    for (int m = 0; m < 60; ++m) {
        auto mail = std::make_shared<pol::rezodida::PMail>();
        mail->setId(50000 + m);
        mail->setIsRead(m % 3 == 0);
        mail->setKindId(m % 4);
        mail->setReceivedDate(std::string("2016-05-") + std::to_string(10 + m % 20) + " 14:0" + std::to_string(m % 10) + ":22");
        mail->setSender(friends[m % friends.size()]);
        std::string text;
        size_t length = 80 + (m * 53) % 320;
        while (text.size() < length) {
            seed = seed * 1103515245u + 12345u;
            if (!text.empty()) text += ' ';
            text += words[(seed >> 16) % 20];
        }
        mail->setMessage(text);
        box->getContents()->push_back(platform::base::Value(mail));
    }
    return platform::base::Value(box);
}

void BM_DecodeMailBox(benchmark::State& state) {
    auto& f = fixture();
    (void)f;  // the library's aliases
    platform::amf::Bytes packet = platform::amf::encodeReply("/1/onResult", makeMailBox());
    for (auto _ : state) {
        auto r = platform::amf::decodeResponse(packet);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
    state.counters["bytes"] = static_cast<double>(packet.size());
}
BENCHMARK(BM_DecodeMailBox);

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
