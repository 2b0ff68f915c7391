// 10,000 inserts through the local storage service against the same inserts
// through raw sqlite3 on the same kind of file (page size 1024, default
// journal and synchronous settings), each insert its own transaction, and
// the same again inside one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "LocalStorageSetup.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "support/TempDir.hpp"

using platform::base::Value;

namespace {

// Each timed function empties the table with timing paused, inserts userId 0 to 9999 again and
// reports a rate. The service answers through callbacks, so its run hands over all statements
// first and then drives the setup's clock until the answers are counted; the raw run finishes each
// insert before the next. One service instance lives across both of its benchmarks, while the raw
// run opens a new file each time.
constexpr int INSERTS = 10000;
const char* INSERT_SQL = "INSERT INTO ARCADE_INFO_TABLE (userId, unlockedGames) VALUES (:userId, :unlockedGames)";

struct ServiceSetup : benchstorage::LocalStorageSetup {
    ServiceSetup() : LocalStorageSetup(folder()) {}
    // The folder is made before the service that keeps its file there.
    static platform::fs::Path folder() {
        platform::base::setTraceSink({});
        // Completed before the setup object that uses it, so at exit this static is destroyed
        // after that object and the folder outlasts the service.
        static testsupport::TempDir storage;
        return storage.path();
    }
};

ServiceSetup& setup() {
    static ServiceSetup s;
    return s;
}

void insertsThroughTheService(benchmark::State& state, bool oneTransaction) {
    auto& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        s.runAll("DELETE FROM ARCADE_INFO_TABLE");
        state.ResumeTiming();
        if (oneTransaction) s.service->executeSQLStatement("BEGIN", nullptr, nullptr);
        // Both callbacks raise it, so a failed insert counts as answered too and the wait below
        // can still end.
        int done = 0;
        for (int i = 0; i < INSERTS; ++i)
            s.service->executeSQLStatement(INSERT_SQL, Value::object({{"userId", i}, {"unlockedGames", "1025,13"}}),
                                           [&](const auto&) { ++done; }, [&](const auto&) { ++done; });
        if (oneTransaction) s.service->executeSQLStatement("COMMIT", nullptr, nullptr);
        s.clock.runUntil([&] { return done == INSERTS; }, 600000);
        // COMMIT has no callback and is not counted, so reaching INSERTS does not show that it
        // ran; one more statement follows it inside the timed part.
        if (oneTransaction) s.runAll("SELECT 1");
    }
    // kIsRate divides by elapsed time: 3 iterations taking 6 s give 30000 / 6 = 5000.
    state.counters["inserts/s"] = benchmark::Counter(double(INSERTS) * state.iterations(), benchmark::Counter::kIsRate);
}

void insertsThroughRawSqlite(benchmark::State& state, bool oneTransaction) {
    testsupport::TempDir dir;
    std::string file = (dir.path() / "raw.db").string();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The page size takes hold only while the database is still empty, so it comes before CREATE
    // TABLE.
    sqlite3_exec(db, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS ARCADE_INFO_TABLE (userId int PRIMARY KEY, unlockedGames text)",
                 nullptr, nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // userId is the primary key, so rows left from the last iteration would make the same
        // inserts fail.
        sqlite3_exec(db, "DELETE FROM ARCADE_INFO_TABLE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        if (oneTransaction) sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < INSERTS; ++i) {
            // Prepared, bound by name and stepped per insert, as the service does.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, INSERT_SQL, -1, &st, nullptr);
            sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, ":userId"), i);
            sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, ":unlockedGames"), "1025,13", -1, SQLITE_TRANSIENT);
            // With no BEGIN open, this step also commits, which is the cost the first pair of
            // benchmarks compares.
            sqlite3_step(st);
            // An unfinalized statement would make sqlite3_close refuse to close.
            sqlite3_finalize(st);
        }
        if (oneTransaction) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    state.counters["inserts/s"] = benchmark::Counter(double(INSERTS) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

// Real time includes waits for the disk, which CPU time would miss.
BENCHMARK_CAPTURE(insertsThroughTheService, each_its_own_transaction, false)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(insertsThroughRawSqlite, each_its_own_transaction, false)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(insertsThroughTheService, one_transaction, true)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(insertsThroughRawSqlite, one_transaction, true)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

BENCHMARK_MAIN();
