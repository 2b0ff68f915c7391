#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sql/SQLTypes.hpp"

namespace platform::sql {

class SQLConnection;
namespace detail {
struct RawOutcome;
}  // namespace detail

// One SQL statement (one statement per text) with named parameters.
//
// Parameters are bound by name exactly as written in the text
// (":userId" fills the placeholder :userId); a name that the text does not
// use is an error. Values bind as SQL NULL (null, undefined), INTEGER
// (booleans, integers), REAL (other numbers, dates as milliseconds), TEXT
// and BLOB (byte arrays); objects, arrays and functions are refused.
//
// With an item class, each row becomes a new record of that class (it must
// be a Reflectable), its properties set from the columns of the same name;
// a NULL column gives 0 in a numeric property and null in a text property.
// Without one, each row is a plain object with a member per column.
//
// Events: "result" (SQLEvent; then getResult()) or "error" (SQLErrorEvent).
// While it runs, the connection keeps the statement alive.
class SQLStatement : public events::EventDispatcher {
public:
    SQLStatement() = default;
    std::string qualifiedClassName() const override { return "platform.data::SQLStatement"; }

    std::weak_ptr<SQLConnection> sqlConnection;
    std::string text;
    std::map<std::string, base::Value> parameters;
    reflect::Factory itemClass;

    void clearParameters() { parameters.clear(); }
    // Starts the statement; false (and nothing happens) while it is already
    // running. Without a connection the outcome is an "error" event.
    bool execute();
    bool executing() const { return executing_; }
    std::shared_ptr<SQLResult> getResult() const { return result_; }

private:
    friend class SQLConnection;
    void finish(detail::RawOutcome& outcome);
    void fail(std::shared_ptr<SQLError> error);

    bool executing_ = false;
    reflect::Factory runningItemClass_;
    std::shared_ptr<SQLResult> result_;
};

}  // namespace platform::sql
