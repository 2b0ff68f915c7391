/*
 * Supplies the SQL texts for the pet table as strings; callers get the set from the service's
 * petQueries(), which is null until the database is open.
 */
#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on PET_INFO_TABLE, in order.
class IPetQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::IPetQueries";
    virtual ~IPetQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string update() const = 0;
    virtual std::string deleteRows() const = 0;
};

}  // namespace services::localStorageService::interfaces
