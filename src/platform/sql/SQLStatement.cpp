/*
 * Hands a statement to its connection, then turns the raw outcome into a result object and an
 * event. execute() marks the statement as running, and finish() or fail() clears that mark before
 * dispatching, so a listener may start it again at once. Raw cells lie in one flat array, row
 * after row, and are moved out as rows are built, so an outcome can be converted only once.
 */
#include "platform/sql/SQLStatement.hpp"

#include <vector>

#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "platform/sql/SQLConnection.hpp"
#include "platform/sql/SQLDetail.hpp"

namespace platform::sql {
namespace {

// The case numbers follow the order of the variant's alternatives; if that order changes, std::get
// throws on the mismatched type. Text and blobs are moved, which empties the cell.
base::Value toValue(detail::Cell& cell) {
    switch (cell.index()) {
        case 0: return nullptr;
        case 1: return base::Value(std::get<int64_t>(cell));
        case 2: return base::Value(std::get<double>(cell));
        case 3: return base::Value(std::move(std::get<std::string>(cell)));
        default: return base::Value::bytes(std::move(std::get<std::vector<uint8_t>>(cell)));
    }
}

bool isNumeric(reflect::PropertyKind k) {
    return k == reflect::PropertyKind::Int || k == reflect::PropertyKind::UInt || k == reflect::PropertyKind::Number;
}

}  // namespace

bool SQLStatement::execute() {
    if (executing_) return false;
    executing_ = true;
    // Copied so that a change to itemClass during the run does not affect the rows of this run.
    runningItemClass_ = itemClass;
    // Dropped at the start, so getResult() gives null during the run and after a failure, not the
    // rows of an earlier run.
    result_.reset();
    auto self = sharedAs<SQLStatement>();
    auto connection = sqlConnection.lock();
    if (!connection) {
        // Posted rather than failed at once, so the error event comes after execute() has
        // returned. The captured self keeps the statement alive until then, and executing_ stays
        // true meanwhile.
        loop::EventLoop::instance().post([self] {
            self->fail(std::make_shared<SQLError>("no connection", "the statement has no connection", 0, "execute"));
        });
        return true;
    }
    connection->start(self);
    return true;
}

void SQLStatement::fail(std::shared_ptr<SQLError> error) {
    executing_ = false;
    dispatchEvent(std::make_shared<SQLErrorEvent>(std::move(error)));
}

void SQLStatement::finish(detail::RawOutcome& out) {
    auto keep = sharedAs<SQLStatement>();  // listeners may drop their reference
    if (!out.ok) return fail(std::make_shared<SQLError>(out.message, out.details, out.errorID, out.operation));

    auto result = std::make_shared<SQLResult>();
    result->lastInsertRowID = static_cast<double>(out.lastInsertRowID);
    result->rowsAffected = static_cast<double>(out.rowsAffected);
    // Without rows, data stays null; it does not become an empty array.
    if (out.rowCount > 0) {
        auto rows = std::make_shared<base::Array>();
        rows->reserve(out.rowCount);
        const size_t columns = out.columns.size();
        if (runningItemClass_) {
            // The record's kind of each column, found once; -1 for a column
            // the record does not have.
            std::vector<int> kinds;
            for (size_t r = 0; r < out.rowCount; ++r) {
                auto made = runningItemClass_();
                auto record = std::dynamic_pointer_cast<reflect::Reflectable>(made);
                if (!record)
                    return fail(std::make_shared<SQLError>("item class is not a record",
                                                           "rows can be turned only into reflectable records", 0,
                                                           "execute"));
                // The first record's properties serve for all rows, so the factory must give the
                // same kind of record each time.
                if (kinds.empty()) {
                    kinds.assign(columns, -1);
                    for (const auto& p : record->properties())
                        for (size_t c = 0; c < columns; ++c)
                            if (out.columns[c] == p.name) kinds[c] = static_cast<int>(p.kind);
                }
                // With 3 columns, row 2 starts at cell 6.
                detail::Cell* raw = out.cells.data() + r * columns;
                for (size_t c = 0; c < columns; ++c) {
                    if (kinds[c] < 0) continue;  // a column the record does not have
                    base::Value v = toValue(raw[c]);
                    if (v.isNull() && isNumeric(static_cast<reflect::PropertyKind>(kinds[c]))) v = 0;
                    record->setProperty(out.columns[c], v);
                }
                rows->push_back(base::Value(record));
            }
        } else {
            for (size_t r = 0; r < out.rowCount; ++r) {
                detail::Cell* raw = out.cells.data() + r * columns;
                auto row = std::make_shared<base::PlainObject>();
                for (size_t c = 0; c < columns; ++c) row->set(out.columns[c], toValue(raw[c]));
                rows->push_back(base::Value(row));
            }
        }
        result->data = base::Value(rows);
    }
    // Stored before the event goes out, because listeners fetch it through getResult().
    result_ = result;
    executing_ = false;
    dispatchEvent(std::make_shared<SQLEvent>(SQLEvent::RESULT));
}

}  // namespace platform::sql
