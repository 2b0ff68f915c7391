/*
 * Supplies the SQL texts for the remembered log-in as strings for the caller to run.
 * CredentialsController runs deleteAll before its insert and fills the insert's parameters from
 * CredentialsVO::toObject.
 */
#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on AUTH_TABLE, in order.
class IAuthQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::IAuthQueries";
    virtual ~IAuthQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string selectNotNullCredentials() const = 0;
    virtual std::string selectByNamePassword() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string update() const = 0;
    virtual std::string deleteAll() const = 0;
};

}  // namespace services::localStorageService::interfaces
