#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/sql/SQLTypes.hpp"

namespace platform::sql {

class SQLStatement;
namespace detail {
struct RawOutcome;
class Worker;
}  // namespace detail

// An asynchronous connection to one SQLite database file. The database is
// used on the connection's own worker thread only; every open, statement
// and close runs there in the order it was started, and its outcome comes
// back as an event on the loop thread, in that same order. An outcome is
// never delivered inside the call that started it.
//
// Events: "open" (SQLEvent) or "error" (SQLErrorEvent) after openAsync,
// "close" after close. Statements report on themselves (SQLStatement).
//
// Made through create(): outcomes find the connection through a weak
// reference, so a connection that is gone simply hears nothing.
//
// The worker keeps each statement it prepared, by its text, until the
// connection closes, so a text that runs again is not prepared again; it
// runs whatever is queued and reports back in batches.
class SQLConnection : public events::EventDispatcher {
public:
    static std::shared_ptr<SQLConnection> create();
    ~SQLConnection() override;
    std::string qualifiedClassName() const override { return "platform.data::SQLConnection"; }

    // Opens the file. autoCompact chooses full auto-vacuum for a new file;
    // pageSize applies to a new file only. Before the file is used, its
    // header is read, so a file that is not a database fails here.
    //
    // keepAsideWhenDamaged (not in read mode): the file is also put through
    // SQLite's quick check, and a database that fails it (or whose header
    // reads as malformed) is renamed "<path>.damaged-<time>" (never deleted) and a new,
    // empty database opened in its place; keptAside() then names the old one.
    void openAsync(const std::string& path, SQLMode mode = SQLMode::Create, bool autoCompact = false,
                   int pageSize = 1024, bool keepAsideWhenDamaged = false);
    // Where the last open moved a damaged file; empty when it moved none.
    const std::string& keptAside() const { return keptAside_; }
    // Closes after the statements already started have run.
    void close();
    // True between the "open" event and close.
    bool connected() const { return connected_; }

private:
    friend class SQLStatement;
    SQLConnection();
    friend class detail::Worker;
    void start(const std::shared_ptr<SQLStatement>& statement);
    // On the loop: one outcome of the worker, in the order of the tasks.
    void deliver(detail::RawOutcome& outcome);
    void deliverOpen(detail::RawOutcome& outcome);
    void deliverStatement(detail::RawOutcome& outcome);
    void deliverClose();

    std::deque<std::shared_ptr<SQLStatement>> inFlight_;  // loop thread only
    bool connected_ = false;
    std::string keptAside_;
    std::unique_ptr<detail::Worker> worker_;  // last: stops (after its queued tasks) first
};

}  // namespace platform::sql
