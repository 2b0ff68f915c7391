#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/sql/SQLTypes.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::sql {

class SQLStatement;
namespace detail {
struct Database;
struct RawOutcome;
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
    void start(const std::shared_ptr<SQLStatement>& statement);
    using Delivery = void (SQLConnection::*)(const std::shared_ptr<detail::RawOutcome>&);
    // Runs work on the worker, then hands its outcome to deliver on the
    // loop, if the connection is still there.
    void roundTrip(std::function<void(detail::Database&, detail::RawOutcome&)> work, Delivery deliver);
    void deliverOpen(const std::shared_ptr<detail::RawOutcome>& outcome);
    void deliverStatement(const std::shared_ptr<detail::RawOutcome>& outcome);
    void deliverClose(const std::shared_ptr<detail::RawOutcome>& outcome);

    std::shared_ptr<detail::Database> db_;
    std::deque<std::shared_ptr<SQLStatement>> inFlight_;  // loop thread only
    bool connected_ = false;
    std::string keptAside_;
    thread::WorkQueue worker_;  // last: stops (after its queued jobs) first
};

}  // namespace platform::sql
