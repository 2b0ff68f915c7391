/*
 * Gives a result handler read access to the outcome of one statement. It shares ownership of the
 * SQLResult, so the result lives as long as a handler keeps the proxy, and it accepts a null
 * result, for which the getters return neutral values.
 */
#pragma once
#include <memory>

#include "services/localStorageService/interfaces/ISQLResultProxy.hpp"

namespace services::localStorageService::controllers {

class SQLResultProxy : public interfaces::ISQLResultProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.controllers::SQLResultProxy";
    explicit SQLResultProxy(std::shared_ptr<platform::sql::SQLResult> result) : result_(std::move(result)) {}

    std::shared_ptr<platform::sql::SQLResult> sqlResult() const override { return result_; }
    // The result's rows; null when there are none.
    platform::base::Value data() const override { return result_ ? result_->data : platform::base::Value(nullptr); }
    // Without a result the row id and the row count read 0 and complete() reads false.
    double lastInsertRowID() const override { return result_ ? result_->lastInsertRowID : 0; }
    double rowsAffected() const override { return result_ ? result_->rowsAffected : 0; }
    bool complete() const override { return result_ ? result_->complete : false; }

private:
    std::shared_ptr<platform::sql::SQLResult> result_;
};

}  // namespace services::localStorageService::controllers
