/*
 * Abstract source of SQL text for reading, adding and deleting rows; the methods return strings,
 * and nothing is run against a database here.
 */
#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on SECTION_STATS_TABLE, in order.
class ITutorialQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::ITutorialQueries";
    virtual ~ITutorialQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string deleteRecords() const = 0;
};

}  // namespace services::localStorageService::interfaces
