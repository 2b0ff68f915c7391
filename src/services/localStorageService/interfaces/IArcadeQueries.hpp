/*
 * Separates the arcade table's SQL texts from the code that runs them: each method returns a
 * string, to be passed to ILocalStorageService::executeSQLStatement.
 */
#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on ARCADE_INFO_TABLE, in order.
class IArcadeQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::IArcadeQueries";
    virtual ~IArcadeQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string update() const = 0;
    virtual std::string deleteRecord() const = 0;
};

}  // namespace services::localStorageService::interfaces
