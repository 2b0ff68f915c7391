#pragma once
// Shared by the connection and its statements; not for other users.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sql/SQLTypes.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sql {
class SQLConnection;
}

namespace platform::sql::detail {

// A value as the worker thread sees it: copied out of the loop's values
// before the job starts, so no data is shared between the two threads.
using Cell = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// Statements prepared on one database handle, by their text, so a text
// that runs again is not prepared again. A statement is taken out while it
// runs (a text that is running is prepared afresh, never handed out twice)
// and given back reset, its bindings cleared. SQLite prepares a cached
// statement again by itself when the schema changed; one whose run failed
// is finalised rather than kept. Every statement is finalised before the
// handle closes. Worker thread only.
class StatementCache {
public:
    static constexpr size_t CAPACITY = 64;

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { clear(); }

    // The idle statement of this text, now marked as running; null when
    // there is none.
    sqlite3_stmt* take(const std::string& text);
    // Hands back a statement after its run: kept when `keep` (taking the
    // place of the least recently used one when the cache is full),
    // finalised otherwise.
    void giveBack(const std::string& text, sqlite3_stmt* statement, bool keep);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        sqlite3_stmt* statement = nullptr;
        uint64_t lastUse = 0;
        bool running = false;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t uses_ = 0;
};

// The open database handle; touched on the worker thread only.
struct Database {
    sqlite3* handle = nullptr;
    StatementCache statements;
    ~Database();
    void closeHandle();  // finalises the cached statements first
};

struct RawOutcome {
    enum class Kind { Open, Statement, Close };
    Kind kind = Kind::Statement;
    bool ok = true;
    std::string message;
    std::string details;
    int errorID = 0;
    std::string operation;

    std::vector<std::string> columns;
    std::vector<Cell> cells;  // row after row, columns.size() cells each
    size_t rowCount = 0;
    int64_t lastInsertRowID = 0;
    int64_t rowsAffected = 0;
    std::string keptAside;  // open: where a damaged file was moved

    void setError(std::string msg, std::string where, int code, std::string op) {
        ok = false;
        message = std::move(msg);
        details = std::move(where);
        errorID = code;
        operation = std::move(op);
    }
};

struct Job {
    std::string sql;
    std::vector<std::pair<std::string, Cell>> parameters;
    std::string refusedParameter;  // a parameter whose value cannot be stored
};

struct OpenRequest {
    std::string path;
    SQLMode mode = SQLMode::Create;
    bool autoCompact = false;
    int pageSize = 1024;
    bool keepAsideWhenDamaged = false;
};

struct Task {
    RawOutcome::Kind kind = RawOutcome::Kind::Statement;
    Job job;           // a statement
    OpenRequest open;  // an open
};

// Runs one statement on the worker thread.
void runStatement(Database& db, const Job& job, RawOutcome& out);
void runOpen(Database& db, const OpenRequest& request, RawOutcome& out);

// The connection's worker thread. Tasks run one after the other in the
// order they were queued; the worker takes everything queued at once and
// posts the outcomes to the loop in batches, in that same order, where
// deliver() hands them to the connection (if it is still there).
// Destruction runs what is queued, then joins.
class Worker {
public:
    // Outcomes posted to the loop together at most; a long queue reports
    // its first outcomes while the rest still run.
    static constexpr size_t BATCH = 64;

    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Set once, before the first task.
    void setOwner(std::weak_ptr<SQLConnection> owner) { owner_ = std::move(owner); }
    // Loop thread.
    void push(Task task);

private:
    void run();
    void post(std::vector<RawOutcome>& batch);

    Database db_;
    std::weak_ptr<SQLConnection> owner_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Task> queued_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is made
};

}  // namespace platform::sql::detail
