#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on USER_INFO_TABLE, in order.
class IUserQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::IUserQueries";
    virtual ~IUserQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string updateOfflineEarnedZuzerodi() const = 0;
    // Adds :delta to the zuzeRodi of the row of :userId (a missing value
    // counts as 0); changes no row when the user has none.
    virtual std::string addOfflineEarnedZuzerodi() const = 0;
    virtual std::string updateCurrentPet() const = 0;
};

}  // namespace services::localStorageService::interfaces
