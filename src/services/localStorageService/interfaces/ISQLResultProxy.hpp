#pragma once
#include <memory>

#include "platform/base/Value.hpp"
#include "platform/sql/SQLTypes.hpp"

namespace services::localStorageService::interfaces {

// The outcome of one statement as handed to a result handler.
class ISQLResultProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::ISQLResultProxy";
    virtual ~ISQLResultProxy() = default;

    // The database's own result object (may be null).
    virtual std::shared_ptr<platform::sql::SQLResult> sqlResult() const = 0;
    // The rows in order, or null when there are none: test for null before
    // taking the first row.
    virtual platform::base::Value data() const = 0;
    virtual double lastInsertRowID() const = 0;
    virtual double rowsAffected() const = 0;
    virtual bool complete() const = 0;
};

}  // namespace services::localStorageService::interfaces
