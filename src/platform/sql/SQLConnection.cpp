/*
 * Runs SQLite work on a worker thread and reports it as events on the loop thread. A call on the
 * connection copies its input into a task; the worker runs it against the one open handle, fills
 * an outcome and posts outcomes back in batches to deliver(). A statement outcome does not name
 * its statement, so matching rests on order: it belongs to the oldest statement in flight. The
 * threads share the task queue under a mutex. An open must be queued before the first statement,
 * since a statement without a handle ends in an error.
 */
#include "platform/sql/SQLConnection.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <sqlite3.h>

#include <cctype>

#include "platform/loop/EventLoop.hpp"
#include "platform/sql/SQLDetail.hpp"
#include "platform/sql/SQLStatement.hpp"

namespace platform::sql {
namespace detail {

Database::~Database() { closeHandle(); }

// Can be called again without harm: the cache is then empty and the handle null. The statements go
// first because sqlite3_close_v2 keeps a connection alive for as long as unfinalised statements
// remain on it.
void Database::closeHandle() {
    statements.clear();
    if (handle) {
        sqlite3_close_v2(handle);
        handle = nullptr;
    }
}

// Null covers both an unknown text and one whose statement is running; the caller prepares a new
// statement in either case. uses_ is a running count that serves as the clock for lastUse.
sqlite3_stmt* StatementCache::take(const std::string& text) {
    auto it = entries_.find(text);
    if (it == entries_.end() || it->second.running) return nullptr;
    it->second.running = true;
    it->second.lastUse = ++uses_;
    return it->second.statement;
}

// Takes ownership of the statement back in every case: it ends up idle in the cache or finalised.
// Clearing the bindings matters because a reset alone keeps them, and a later run that leaves a
// parameter out would see the old value instead of NULL.
void StatementCache::giveBack(const std::string& text, sqlite3_stmt* statement, bool keep) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    auto it = entries_.find(text);
    // The pointer is compared as well as the text, because a second statement prepared while the
    // first was running shares the text but is not the cached one. It must not mark the other's
    // entry idle or erase it.
    if (it != entries_.end() && it->second.statement == statement) {
        if (keep) {
            it->second.running = false;
            return;
        }
        entries_.erase(it);
        sqlite3_finalize(statement);
        return;
    }
    // Prepared for this run: kept unless the text already has a statement.
    if (!keep || it != entries_.end()) {
        sqlite3_finalize(statement);
        return;
    }
    // Full: the idle entry with the smallest lastUse makes room. With idle entries last used at 7
    // and 12 and a running one at 3, the entry at 7 goes; the running one is passed over because
    // its user still holds the pointer.
    if (entries_.size() >= CAPACITY) {
        auto oldest = entries_.end();
        for (auto e = entries_.begin(); e != entries_.end(); ++e)
            if (!e->second.running && (oldest == entries_.end() || e->second.lastUse < oldest->second.lastUse))
                oldest = e;
        // Every entry is running, so nothing can be evicted and the new statement is dropped
        // instead.
        if (oldest == entries_.end()) {
            sqlite3_finalize(statement);
            return;
        }
        sqlite3_finalize(oldest->second.statement);
        entries_.erase(oldest);
    }
    entries_.emplace(text, Entry{statement, ++uses_, false});
}

void StatementCache::clear() {
    for (auto& [text, entry] : entries_) sqlite3_finalize(entry.statement);
    entries_.clear();
}

namespace {

// Prefers the handle's own message, which names the table or the syntax at fault, and falls back
// on the general text for the code. Call it before anything else uses the handle, since a later
// call may replace the message.
std::string errorText(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : nullptr;
    return msg && *msg ? msg : sqlite3_errstr(rc);
}

// Tells whether what follows the first statement holds nothing more to run. For "SELECT 1; ;" the
// tail is " ;", which passes; for "SELECT 1; SELECT 2" the tail begins a second statement and
// fails.
bool onlyBlank(const char* tail) {
    if (!tail) return true;
    for (const char* p = tail; *p; ++p) {
        if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';') return false;
    }
    return true;
}

// The case numbers are the positions of the alternatives in Cell, so a change to their order there
// must be made here too.
int bindCell(sqlite3_stmt* st, int index, const Cell& cell) {
    switch (cell.index()) {
        case 0: return sqlite3_bind_null(st, index);
        case 1: return sqlite3_bind_int64(st, index, std::get<int64_t>(cell));
        case 2: return sqlite3_bind_double(st, index, std::get<double>(cell));
        case 3: {
            const auto& s = std::get<std::string>(cell);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on
            // how long the cell lives. The length is passed explicitly rather than found by a
            // terminator.
            return sqlite3_bind_text64(st, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        default: {
            const auto& b = std::get<std::vector<uint8_t>>(cell);
            return sqlite3_bind_blob64(st, index, b.data(), b.size(), SQLITE_TRANSIENT);
        }
    }
}

// Copies the value out, because SQLite's text and blob pointers hold only until the next step,
// reset or finalise.
Cell readCell(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(st, col);
        case SQLITE_FLOAT: return sqlite3_column_double(st, col);
        case SQLITE_TEXT: {
            auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            // Asked after sqlite3_column_text, which may convert the value to UTF-8; the byte
            // count then fits the converted text.
            int n = sqlite3_column_bytes(st, col);
            return std::string(p ? p : "", p ? static_cast<size_t>(n) : 0);
        }
        case SQLITE_BLOB: {
            auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st, col));
            int n = sqlite3_column_bytes(st, col);
            return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>{};
        }
        default: return std::monostate{};
    }
}

// Looks at the start of the text after white space, in either letter case. The words passed to the
// lambda must be upper case, since only the text's side is converted.
bool isInsert(const std::string& sql) {
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    auto word = [&](const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (sql.size() - i < n) return false;
        for (size_t k = 0; k < n; ++k)
            if (std::toupper(static_cast<unsigned char>(sql[i + k])) != w[k]) return false;
        return true;
    };
    return word("INSERT") || word("REPLACE");
}

}  // namespace

// Takes the statement from the cache or prepares it, binds, steps to the end and records the
// result. Each failure fills the outcome through setError and returns, so the caller gets an
// outcome for every job.
void runStatement(Database& db, const Job& job, RawOutcome& out) {
    const char* op = "execute";
    if (!db.handle) return out.setError("database not open", "the connection has no open database", 0, op);
    if (!job.refusedParameter.empty())
        return out.setError("parameter value cannot be stored",
                            "the value of " + job.refusedParameter + " is not a number, text or byte array",
                            SQLITE_MISMATCH, op);

    sqlite3_stmt* st = db.statements.take(job.sql);
    if (!st) {
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db.handle, job.sql.c_str(), static_cast<int>(job.sql.size()), &st, &tail);
        if (rc != SQLITE_OK) {
            // SQLite leaves the statement null when preparing fails, and finalising null does
            // nothing.
            sqlite3_finalize(st);
            return out.setError(errorText(db.handle, rc), "while preparing the statement", rc, op);
        }
        // Preparing succeeds with a null statement when the text is empty or holds only white
        // space or comments.
        if (!st) return out.setError("no statement", "the text holds no SQL statement", SQLITE_MISUSE, op);
        if (!onlyBlank(tail)) {
            sqlite3_finalize(st);
            return out.setError("more than one statement", "a text may hold one statement only", SQLITE_MISUSE, op);
        }
    }
    // Back to the cache however the run ends; a failed one is not kept.
    struct Return {
        StatementCache& cache;
        // Refers to the job's own text, which outlives this guard.
        const std::string& text;
        sqlite3_stmt* st;
        bool keep = false;
        // Runs after the return expression has been evaluated, so the error text and code are
        // already copied when the reset or finalise touches the handle.
        ~Return() { cache.giveBack(text, st, keep); }
    } back{db.statements, job.sql, st};

    for (const auto& [name, cell] : job.parameters) {
        // The name must include its prefix, as in ":id". Indexes start at 1, so 0 means there is
        // no such parameter. A parameter of the statement that the job does not name stays NULL.
        int index = sqlite3_bind_parameter_index(st, name.c_str());
        if (index == 0)
            return out.setError("unknown parameter", "the statement has no parameter named " + name, SQLITE_RANGE,
                                op);
        int rc = bindCell(st, index, cell);
        if (rc != SQLITE_OK) return out.setError(errorText(db.handle, rc), "while binding " + name, rc, op);
    }

    // sqlite3_changes64 keeps the count of the last writing statement, so a SELECT after an UPDATE
    // of 3 rows would still read 3. Comparing totals tells them apart: the UPDATE moves the total
    // from 12 to 15 and reports 3, while the SELECT leaves it at 15 and reports 0.
    int64_t changesBefore = sqlite3_total_changes64(db.handle);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        // Read after the first step: a statement prepared again for a
        // changed schema may have other columns than before.
        int columns = sqlite3_column_count(st);
        out.columns.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const char* n = sqlite3_column_name(st, c);
            out.columns.emplace_back(n ? n : "");
        }
        // The first row is already there from the step above, hence the test at the end. Three
        // rows of two columns give six cells, with row r, column c at r * 2 + c.
        do {
            for (int c = 0; c < columns; ++c) out.cells.push_back(readCell(st, c));
            ++out.rowCount;
        } while ((rc = sqlite3_step(st)) == SQLITE_ROW);
    }
    // A run that fails part way gives no rows at all, even if some were read before the error.
    if (rc != SQLITE_DONE) {
        out.cells.clear();
        out.rowCount = 0;
        return out.setError(errorText(db.handle, rc), "while running the statement", sqlite3_extended_errcode(db.handle),
                            op);
    }
    // Reached only when the run ended in SQLITE_DONE; each earlier return leaves keep false, so
    // the statement is finalised.
    back.keep = true;
    if (sqlite3_total_changes64(db.handle) != changesBefore) {
        out.rowsAffected = sqlite3_changes64(db.handle);
        // The last row id belongs to the connection and outlives the insert that set it, so it is
        // read only when this statement is an insert that changed rows. Otherwise the outcome
        // keeps 0.
        if (out.rowsAffected > 0 && isInsert(job.sql)) out.lastInsertRowID = sqlite3_last_insert_rowid(db.handle);
    }
}

}  // namespace detail

namespace {

// SQLite's own quick check. Damaged only when the check names damage or
// the file reads as malformed: a file that is busy or locked by another
// connection is not damaged, and is left where it is.
bool isDamaged(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    // The argument 1 ends the check at the first problem. A sound file gives the single row "ok".
    int rc = sqlite3_prepare_v2(h, "PRAGMA quick_check(1)", -1, &st, nullptr);
    bool damaged = false;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            damaged = !t || std::string(reinterpret_cast<const char*>(t)) != "ok";
        }
    }
    // The low byte of an extended code is the primary one: 267 & 0xFF gives 11, SQLITE_CORRUPT.
    int primary = sqlite3_extended_errcode(h) & 0xFF;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB))
        damaged = true;
    sqlite3_finalize(st);
    return damaged;
}

// Moves a damaged file (and what SQLite keeps beside it) out of the way
// under a new name; nothing is deleted. Gives the new name, or "" when the
// file could not be moved.
std::string keepAside(const std::string& path) {
    std::string aside = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = aside;
    // Two files set aside in the same second must not collide: if "a.db.damaged-1000" exists, the
    // next name tried is "a.db.damaged-1000-1".
    for (int n = 1; std::filesystem::exists(name); ++n) name = aside + "-" + std::to_string(n);
    std::error_code ec;
    // The database file goes first; if it cannot be moved, the files beside it stay with it.
    std::filesystem::rename(path, name, ec);
    if (ec) return "";
    // These follow under the matching new name, so they still belong to the old database and the
    // new one does not start with a foreign journal.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + side)) std::filesystem::rename(path + side, name + side, ignored);
    }
    return name;
}

// Declared ahead because runOpen and reopenFresh call each other. The recursion is one level deep,
// since reopenFresh passes false for keepAsideWhenDamaged.
void runOpen(detail::Database& db, const std::string& path, SQLMode mode, bool autoCompact, int pageSize,
             bool keepAsideWhenDamaged, detail::RawOutcome& out);

// A file that reads as damaged is kept aside and a new one made in its place.
bool reopenFresh(detail::Database& db, const std::string& path, SQLMode mode, bool autoCompact, int pageSize,
                 detail::RawOutcome& out) {
    // False means that the file was not moved and `out` is untouched, so the caller reports the
    // damage itself. True means that `out` holds the result of the second open, which may be an
    // error.
    std::string aside = keepAside(path);
    if (aside.empty()) return false;
    out = detail::RawOutcome{};
    runOpen(db, path, mode, autoCompact, pageSize, false, out);
    // Set after the second open, whether or not it succeeded, so the listener can still learn
    // where the old file went.
    out.keptAside = aside;
    return true;
}

void runOpen(detail::Database& db, const std::string& path, SQLMode mode, bool autoCompact, int pageSize,
             bool keepAsideWhenDamaged, detail::RawOutcome& out) {
    const char* op = "open";
    if (db.handle) return out.setError("database already open", "close the connection first", SQLITE_MISUSE, op);
    int flags = mode == SQLMode::Read     ? SQLITE_OPEN_READONLY
                : mode == SQLMode::Update ? SQLITE_OPEN_READWRITE
                                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before the close because it belongs to the handle. SQLite usually
        // gives a handle even when opening fails, and that handle has to be closed too.
        std::string msg = h ? sqlite3_errmsg(h) : sqlite3_errstr(rc);
        sqlite3_close_v2(h);
        return out.setError(msg, "while opening " + path, rc, op);
    }
    sqlite3_extended_result_codes(h, 1);
    auto exec = [&](const std::string& sql) { return sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr); };
    if (mode != SQLMode::Read) {
        // Only a new, empty file takes these; an existing file keeps its own.
        exec("PRAGMA page_size=" + std::to_string(pageSize));
        exec(std::string("PRAGMA auto_vacuum=") + (autoCompact ? "FULL" : "NONE"));
    }
    // Reads the header, so that a file that is not a database (or is
    // damaged there) fails now rather than at the first statement.
    rc = exec("SELECT count(*) FROM sqlite_master");
    // Read mode never moves a file, as it could not create the new one either.
    bool recover = keepAsideWhenDamaged && mode != SQLMode::Read;
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(h);
        int code = sqlite3_extended_errcode(h);
        // Closed before reopenFresh renames the file, so no handle is open on it while it moves.
        sqlite3_close_v2(h);
        int primary = code & 0xFF;
        if (recover && primary == SQLITE_CORRUPT &&
            reopenFresh(db, path, mode, autoCompact, pageSize, out))
            return;
        return out.setError(msg, "while reading " + path, code, op);
    }
    if (recover && isDamaged(h)) {
        sqlite3_close_v2(h);
        if (reopenFresh(db, path, mode, autoCompact, pageSize, out)) return;
        return out.setError("database disk image is malformed", "while checking " + path, SQLITE_CORRUPT, op);
    }
    // Stored only once every check has passed. A failed open leaves the handle null, so another
    // open can be tried on the same connection.
    db.handle = h;
}

}  // namespace

namespace detail {

void runOpen(Database& db, const OpenRequest& r, RawOutcome& out) {
    // The qualifier reaches the longer overload above, outside the detail namespace.
    sql::runOpen(db, r.path, r.mode, r.autoCompact, r.pageSize, r.keepAsideWhenDamaged, out);
}

Worker::Worker() : thread_([this] { run(); }) {}

// Blocks the calling thread until the queued tasks have run, because run() leaves its loop only
// when the queue is empty.
Worker::~Worker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the worker cannot test the condition, miss the change and then
        // sleep through the notification.
        stopping_ = true;
    }
    cv_.notify_one();
    thread_.join();
}

void Worker::push(Task task) {
    // Counted before the task is queued, so the matching workEnded in post() cannot come first.
    loop::EventLoop::instance().workBegun(loop::EventLoop::Work::Local);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(task));
    }
    cv_.notify_one();
}

void Worker::post(std::vector<RawOutcome>& batch) {
    if (batch.empty()) return;
    // Read before the batch is moved into the closure, after which its size no longer tells the
    // number of tasks.
    const size_t done = batch.size();
    auto& eventLoop = loop::EventLoop::instance();
    eventLoop.post([owner = owner_, outcomes = std::move(batch)]() mutable {
        for (auto& outcome : outcomes) {
            // Looked up again for each: a listener may let the connection go.
            auto connection = owner.lock();
            if (!connection) return;
            connection->deliver(outcome);
        }
    });
    batch.clear();
    // Called after the outcomes are posted, so the work is not reported as ended while they are
    // still held here. It balances one workBegun for each task in the batch.
    eventLoop.workEnded(loop::EventLoop::Work::Local, done);
}

void Worker::run() {
    std::deque<Task> tasks;
    std::vector<RawOutcome> batch;
    while (true) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
            if (queued_.empty()) break;  // stopping, and nothing is left
            // `tasks` is empty here, so the swap takes the whole queue and leaves an empty one.
            // The lock is not held while SQL runs, and push() does not wait for a long statement.
            tasks.swap(queued_);
        }
        batch.reserve(std::min(tasks.size(), BATCH));
        for (Task& task : tasks) {
            RawOutcome& out = batch.emplace_back();
            switch (task.kind) {
                case RawOutcome::Kind::Open: runOpen(db_, task.open, out); break;
                case RawOutcome::Kind::Statement: runStatement(db_, task.job, out); break;
                case RawOutcome::Kind::Close: db_.closeHandle(); break;
            }
            // Set after the task has run because reopenFresh replaces the whole outcome, which
            // puts kind back to Statement; an open would then be delivered as a statement.
            out.kind = task.kind;
            // `out` refers into the batch and must not be used past this point. With 150 tasks
            // taken at once, the posts carry 64, 64 and 22 outcomes, the last from the call after
            // the loop.
            if (batch.size() == BATCH) post(batch);
        }
        tasks.clear();
        post(batch);
    }
    // Closes here so that the handle is released on the thread that used it; the destructor of db_
    // then finds it null.
    db_.closeHandle();
}

}  // namespace detail

std::shared_ptr<SQLConnection> SQLConnection::create() {
    std::shared_ptr<SQLConnection> connection(new SQLConnection());
    // The weak reference can be made only once a shared pointer owns the connection, so it is set
    // here rather than in the constructor, before the caller can queue anything.
    connection->worker_->setOwner(connection);
    return connection;
}

SQLConnection::SQLConnection() : worker_(std::make_unique<detail::Worker>()) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs for deleting it.
SQLConnection::~SQLConnection() = default;

void SQLConnection::openAsync(const std::string& path, SQLMode mode, bool autoCompact, int pageSize,
                              bool keepAsideWhenDamaged) {
    detail::Task task;
    task.kind = detail::RawOutcome::Kind::Open;
    task.open = detail::OpenRequest{path, mode, autoCompact, pageSize, keepAsideWhenDamaged};
    worker_->push(std::move(task));
}

// connected() stays true until the outcome arrives on the loop. The "close" event follows even if
// no database was open.
void SQLConnection::close() {
    detail::Task task;
    task.kind = detail::RawOutcome::Kind::Close;
    worker_->push(std::move(task));
}

// Copies the text and the parameters now, so later changes to the statement object do not reach
// this run.
void SQLConnection::start(const std::shared_ptr<SQLStatement>& statement) {
    detail::Task task;
    detail::Job& job = task.job;
    job.sql = statement->text;
    job.parameters.reserve(statement->parameters.size());
    for (const auto& [name, v] : statement->parameters) {
        detail::Cell cell;
        switch (v.kind()) {
            case base::Value::Kind::Undefined:
            case base::Value::Kind::Null: cell = std::monostate{}; break;
            case base::Value::Kind::Bool: cell = int64_t(v.asBool() ? 1 : 0); break;
            case base::Value::Kind::Int:
            case base::Value::Kind::UInt: cell = int64_t(v.toNumber()); break;
            case base::Value::Kind::Number: cell = v.toNumber(); break;
            case base::Value::Kind::String: cell = v.asString(); break;
            case base::Value::Kind::Date: cell = v.asDate(); break;
            case base::Value::Kind::Bytes:
                cell = v.asBytes() ? *v.asBytes() : std::vector<uint8_t>{};  // a copy for the worker
                break;
            default:
                // Keeps the first refused name only. The job is queued all the same, and
                // runStatement turns it into an error, so this failure also arrives as an outcome
                // in its turn.
                if (job.refusedParameter.empty()) job.refusedParameter = name;
                break;
        }
        job.parameters.emplace_back(name, std::move(cell));
    }
    // One entry for each statement task, in the order of the queue; deliverStatement depends on
    // that. The shared pointer keeps the statement alive until its outcome arrives.
    inFlight_.push_back(statement);
    worker_->push(std::move(task));
}

void SQLConnection::deliver(detail::RawOutcome& out) {
    switch (out.kind) {
        case detail::RawOutcome::Kind::Open: return deliverOpen(out);
        case detail::RawOutcome::Kind::Statement: return deliverStatement(out);
        case detail::RawOutcome::Kind::Close: return deliverClose();
    }
}

void SQLConnection::deliverOpen(detail::RawOutcome& out) {
    // Assigned before the event, so a listener can read keptAside(). Each open outcome overwrites
    // it, with an empty name when no file was moved.
    keptAside_ = out.keptAside;
    if (out.ok) {
        connected_ = true;
        dispatchEvent(std::make_shared<SQLEvent>(SQLEvent::OPEN));
    } else {
        dispatchEvent(std::make_shared<SQLErrorEvent>(
            std::make_shared<SQLError>(out.message, out.details, out.errorID, out.operation)));
    }
}

void SQLConnection::deliverStatement(detail::RawOutcome& out) {
    if (inFlight_.empty()) return;
    // Taken out of the queue before finish(), so the queue is already in step if a listener starts
    // another statement from there.
    auto statement = std::move(inFlight_.front());
    inFlight_.pop_front();
    statement->finish(out);
}

void SQLConnection::deliverClose() {
    // Cleared before the event, so a listener already sees the connection as closed.
    connected_ = false;
    dispatchEvent(std::make_shared<SQLEvent>(SQLEvent::CLOSE));
}

}  // namespace platform::sql
