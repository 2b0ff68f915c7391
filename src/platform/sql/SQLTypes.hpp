#pragma once
#include <memory>
#include <string>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace platform::sql {

// How a database file is opened.
enum class SQLMode {
    Create,  // read and write; the file is made when it is missing
    Update,  // read and write; the file must exist
    Read,    // read only; the file must exist
};

// The database's error object: what failed and why. `message` is the
// database's own text ("database is locked", "file is not a database");
// `details` says where it failed; neither ever carries parameter values.
class SQLError : public base::Object {
public:
    SQLError(std::string message, std::string details, int errorID, std::string operation)
        : message(std::move(message)), details(std::move(details)), errorID(errorID), operation(std::move(operation)) {}
    std::string qualifiedClassName() const override { return "platform.errors::SQLError"; }

    std::string message;
    std::string details;
    int errorID;            // the database's (extended) result code; 0 when none
    std::string operation;  // "open", "execute" or "close"
};

// The outcome of one executed statement.
class SQLResult : public base::Object {
public:
    std::string qualifiedClassName() const override { return "platform.data::SQLResult"; }

    // An array of rows in row order (plain objects with one member per
    // column, or records of the item class), or null when there are none.
    base::Value data = nullptr;
    bool complete = true;
    double lastInsertRowID = 0;  // for an insert that added a row, else 0
    double rowsAffected = 0;     // rows changed by an insert, update or delete
};

class SQLEvent : public events::ClonedEvent<SQLEvent, events::Event> {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* RESULT = "result";
    static constexpr const char* CLOSE = "close";
    explicit SQLEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(std::move(type), bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return "platform.events::SQLEvent"; }
};

class SQLErrorEvent : public events::ClonedEvent<SQLErrorEvent, events::ErrorEvent> {
public:
    static constexpr const char* ERROR = "error";
    explicit SQLErrorEvent(std::shared_ptr<SQLError> error)
        : ClonedEvent(ERROR, error ? error->message : "", error ? error->errorID : 0), error(std::move(error)) {}
    std::string qualifiedClassName() const override { return "platform.events::SQLErrorEvent"; }

    std::shared_ptr<SQLError> error;
};

}  // namespace platform::sql
