#include "platform/sql/SQLStatement.hpp"

#include <unordered_map>

#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "platform/sql/SQLConnection.hpp"
#include "platform/sql/SQLDetail.hpp"

namespace platform::sql {
namespace {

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
    runningItemClass_ = itemClass;
    result_.reset();
    auto self = sharedAs<SQLStatement>();
    auto connection = sqlConnection.lock();
    if (!connection) {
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
    if (!out.rows.empty()) {
        auto rows = std::make_shared<base::Array>();
        rows->reserve(out.rows.size());
        if (runningItemClass_) {
            std::unordered_map<std::string, reflect::PropertyKind> kinds;
            bool kindsKnown = false;
            for (auto& raw : out.rows) {
                auto made = runningItemClass_();
                auto record = std::dynamic_pointer_cast<reflect::Reflectable>(made);
                if (!record)
                    return fail(std::make_shared<SQLError>("item class is not a record",
                                                           "rows can be turned only into reflectable records", 0,
                                                           "execute"));
                if (!kindsKnown) {
                    for (const auto& p : record->properties()) kinds[p.name] = p.kind;
                    kindsKnown = true;
                }
                for (size_t c = 0; c < out.columns.size(); ++c) {
                    const auto& name = out.columns[c];
                    auto k = kinds.find(name);
                    if (k == kinds.end()) continue;  // a column the record does not have
                    base::Value v = toValue(raw[c]);
                    if (v.isNull() && isNumeric(k->second)) v = 0;
                    record->setProperty(name, v);
                }
                rows->push_back(base::Value(record));
            }
        } else {
            for (auto& raw : out.rows) {
                auto row = std::make_shared<base::PlainObject>();
                for (size_t c = 0; c < out.columns.size(); ++c) row->set(out.columns[c], toValue(raw[c]));
                rows->push_back(base::Value(row));
            }
        }
        result->data = base::Value(rows);
    }
    result_ = result;
    executing_ = false;
    dispatchEvent(std::make_shared<SQLEvent>(SQLEvent::RESULT));
}

}  // namespace platform::sql
