// The local storage service's statements side by side with raw sqlite3 on
// the same kind of file (page size 1024, default journal and synchronous
// settings), the reference once preparing every statement again and once
// preparing it once:
//   - 10,000 inserts in one transaction, per insert;
//   - 10,000 selects by the indexed key, all started, then awaited;
//   - 1,000 selects by the key, each awaited before the next starts.
// Run: taskset -c 3 build/release/bench/bench_sql_ratio [--rounds=N]
#include <sqlite3.h>

#include <memory>
#include <string>

#include "RatioBench.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "support/TempDir.hpp"

namespace lss = services::localStorageService;
using platform::base::Value;

namespace {

constexpr int INSERTS = 10000;
// Doubles as the number of rows fill() writes and as the modulus for the keys, so each key looked
// for lies in 0..9999 and has a row.
constexpr int SELECTS = 10000;
constexpr int AWAITED_SELECTS = 1000;
// Declared int and not INTEGER, the key is no alias of sqlite's rowid: it gets an index of its
// own, and a select goes through that index to the table.
const char* CREATE_SQL = "CREATE TABLE IF NOT EXISTS ARCADE_INFO_TABLE (userId int PRIMARY KEY, unlockedGames text)";
const char* INSERT_SQL = "INSERT INTO ARCADE_INFO_TABLE (userId, unlockedGames) VALUES (:userId, :unlockedGames)";
const char* SELECT_SQL = "SELECT * FROM ARCADE_INFO_TABLE WHERE userId = :userId";
const char* DELETE_SQL = "DELETE FROM ARCADE_INFO_TABLE";

// Turns the service's callbacks into blocking calls by running the clock until a flag or a count
// is reached. Members are destroyed in reverse order, so the clock outlives the core and the
// service.
struct Service {
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<lss::LocalStorageService> service;

    explicit Service(const platform::fs::Path& folder) {
        // The folder is set before the service is made and initialised, so its files land there
        // and stay apart from the raw database.
        platform::fs::setApplicationStorageDirectory(folder);
        service = std::make_shared<lss::LocalStorageService>();
        bool ready = false;
        service->setBaseProperties(core.get(), "LocalStorageService", 0,
                                   core::interfaces::ReadyCallback([&](const std::string&) { ready = true; }));
        service->coreInit();
        service->init();
        clock.runUntil([&] { return ready; }, 60000);
        // One full round trip before any measurement, so that start-up work is not counted in the
        // first round.
        runAll("SELECT 1");
    }
    // Runs one statement and returns once it is answered. An error ends the wait just as a result
    // does and is not passed on. As the callers use it, it is also a barrier: what was queued
    // earlier is answered first.
    void runAll(const std::string& sql) {
        bool done = false;
        service->executeSQLStatement(sql, nullptr, [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
        clock.runUntil([&] { return done; }, 600000);
    }
    double inserts() {
        // Emptied outside the timed part. Without it the keys 0..9999 of the round before would
        // collide with the primary key.
        runAll(DELETE_SQL);
        return ratiobench::microsPerOp(INSERTS, [&] {
            int done = 0;
            service->executeSQLStatement("BEGIN", nullptr, nullptr);
            for (int i = 0; i < INSERTS; ++i)
                service->executeSQLStatement(INSERT_SQL, Value::object({{"userId", i}, {"unlockedGames", "1025,13"}}),
                                             [&](const auto&) { ++done; }, [&](const auto&) { ++done; });
            service->executeSQLStatement("COMMIT", nullptr, nullptr);
            // Nothing has been awaited so far. This answer comes behind the inserts and the
            // COMMIT, so the time covers the whole transaction and done is final when it is
            // compared.
            runAll("SELECT 1");
            if (done != INSERTS) std::abort();
        });
    }
    // Leaves exactly the keys 0..SELECTS-1 in the table, which both select measurements need.
    void fill() {
        runAll(DELETE_SQL);
        runAll("BEGIN");
        for (int i = 0; i < SELECTS; ++i)
            service->executeSQLStatement(INSERT_SQL, Value::object({{"userId", i}, {"unlockedGames", "1025,13"}}),
                                         nullptr);
        runAll("COMMIT");
    }
    // Queues all the selects before the clock runs. Only a result of exactly one row is counted,
    // so one missing key keeps done below SELECTS and ends in the abort.
    double selectsStartedThenAwaited() {
        return ratiobench::microsPerOp(SELECTS, [&] {
            int done = 0;
            for (int i = 0; i < SELECTS; ++i)
                service->executeSQLStatement(SELECT_SQL, Value::object({{"userId", i}}),
                                             [&](const std::shared_ptr<lss::interfaces::ISQLResultProxy>& r) {
                                                 if (r->data().size() == 1) ++done;
                                             });
            clock.runUntil([&] { return done == SELECTS; }, 600000);
            if (done != SELECTS) std::abort();
        });
    }
    double selectsAwaitedOneAtATime() {
        return ratiobench::microsPerOp(AWAITED_SELECTS, [&] {
            for (int i = 0; i < AWAITED_SELECTS; ++i) {
                bool found = false;
                // The stride spreads the keys over the table: 0, 7, 14 up to 999 * 7 = 6993, all
                // different and below SELECTS. Raw::selects with step 7 visits the same keys.
                service->executeSQLStatement(SELECT_SQL, Value::object({{"userId", (i * 7) % SELECTS}}),
                                             [&](const std::shared_ptr<lss::interfaces::ISQLResultProxy>& r) {
                                                 found = r->data().size() == 1;
                                             });
                // The callback writes to found by reference, so the wait has to end before this
                // turn of the loop does.
                clock.runUntil([&] { return found; }, 60000);
                if (!found) std::abort();
            }
        });
    }
};

// The same statements straight through sqlite3 on the loop's thread: bound
// by name, stepped, the rows' columns copied out.
struct Raw {
    sqlite3* db = nullptr;
    // Both are compiled once and live as long as the connection; with() brings them back to a
    // clean state after each use.
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;

    explicit Raw(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Page size and auto-vacuum take effect only while the database is still empty, so both
        // come before the table is created.
        sqlite3_exec(db, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA auto_vacuum=NONE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, CREATE_SQL, nullptr, nullptr, nullptr);
        // Preparing looks the table up in the schema, so it has to follow the CREATE.
        sqlite3_prepare_v2(db, INSERT_SQL, -1, &insert, nullptr);
        sqlite3_prepare_v2(db, SELECT_SQL, -1, &select, nullptr);
    }
    ~Raw() {
        // sqlite3_close refuses to close a connection that still has statements, so they are
        // finalized first.
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }

    static void runInsert(sqlite3_stmt* st, int i) {
        sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, ":userId"), i);
        sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, ":unlockedGames"), "1025,13", -1, SQLITE_TRANSIENT);
        // A duplicate key would end here too, which is why the callers empty the table first.
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
    }
    // Returns how many rows carry the key and a text that is not empty: 1 for a key that fill()
    // wrote, 0 for an unknown one.
    static int runSelect(sqlite3_stmt* st, int key) {
        sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, ":userId"), key);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            int64_t id = sqlite3_column_int64(st, 0);
            const unsigned char* t = sqlite3_column_text(st, 1);
            // The text is asked for before its length, so the length is that of the UTF-8 form.
            // The pointer holds only until the next step, hence the copy; a NULL column gives an
            // empty string.
            std::string games(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 1));
            rows += id == key && !games.empty();
        }
        return rows;
    }
    // Runs one statement, prepared again or the one prepared at the start.
    template <class F>
    void with(bool prepareEach, const char* sql, sqlite3_stmt* once, F&& f) {
        // Hands f a statement ready for binding. With prepareEach a fresh one is compiled and
        // finalized around the call, and the shared one stays untouched.
        sqlite3_stmt* st = once;
        if (prepareEach) sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        f(st);
        if (prepareEach) sqlite3_finalize(st);
        else {
            // A stepped statement refuses new bindings until it is reset, and a reset alone keeps
            // the old values, so both calls are needed before the next use.
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    }

    double inserts(bool prepareEach) {
        sqlite3_exec(db, DELETE_SQL, nullptr, nullptr, nullptr);
        return ratiobench::microsPerOp(INSERTS, [&] {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (int i = 0; i < INSERTS; ++i) with(prepareEach, INSERT_SQL, insert, [&](sqlite3_stmt* st) { runInsert(st, i); });
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    void fill() {
        sqlite3_exec(db, DELETE_SQL, nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Filling is not timed, so it takes the cheaper prepared statement whichever variant is
        // measured later.
        for (int i = 0; i < SELECTS; ++i) with(false, INSERT_SQL, insert, [&](sqlite3_stmt* st) { runInsert(st, i); });
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Looks up count keys, step apart and wrapped at SELECTS: 10000 with step 1 touches each row
    // once. Each lookup must find one row, so the sum has to equal count.
    double selects(bool prepareEach, int count, int step) {
        return ratiobench::microsPerOp(count, [&] {
            int found = 0;
            for (int i = 0; i < count; ++i)
                with(prepareEach, SELECT_SQL, select, [&](sqlite3_stmt* st) { found += runSelect(st, (i * step) % SELECTS); });
            if (found != count) std::abort();
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    platform::base::setTraceSink({});
    // Declared before both databases, so it is destroyed after them, once the raw connection is
    // closed.
    testsupport::TempDir dir;
    Service ours(dir.path() / "service");
    Raw raw((dir.path() / "raw.db").string());

    using ratiobench::Pair;
    std::vector<Pair> pairs;
    pairs.push_back(Pair{"10,000 inserts in one transaction, per insert",
                         [&] { return ours.inserts(); },
                         {{"raw sqlite3, prepared each time", [&] { return raw.inserts(true); }, 1.5},
                          {"raw sqlite3, prepared once", [&] { return raw.inserts(false); }, 0}}});
    int code = ratiobench::run(argc, argv, pairs, 9);
    // The insert measurements empty the table and leave only their own rows, so the tables are
    // filled after that run and before the selects.
    ours.fill();
    raw.fill();
    // Keeping the insert pair would run it again and wipe the rows just written.
    pairs.clear();
    pairs.push_back(Pair{"10,000 indexed selects, all started then awaited, per select",
                         [&] { return ours.selectsStartedThenAwaited(); },
                         {{"raw sqlite3, prepared each time", [&] { return raw.selects(true, SELECTS, 1); }, 0},
                          {"raw sqlite3, prepared once", [&] { return raw.selects(false, SELECTS, 1); }, 0}}});
    pairs.push_back(Pair{"1,000 indexed selects, each awaited, per select",
                         [&] { return ours.selectsAwaitedOneAtATime(); },
                         {{"raw sqlite3, prepared each time", [&] { return raw.selects(true, AWAITED_SELECTS, 7); }, 2.0},
                          {"raw sqlite3, prepared once", [&] { return raw.selects(false, AWAITED_SELECTS, 7); }, 0}}});
    // Or-ing keeps a non-zero code of the first run even when the second one ends with 0.
    code |= ratiobench::run(argc, argv, pairs, 9);
    return code;
}
