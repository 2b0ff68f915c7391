/*
 * Returns fixed SQL text for a table with one credentials row per userId. Values never enter the
 * text itself: they stand as named parameters for the caller to bind.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/IAuthQueries.hpp"

namespace services::localStorageService::queries {

class AuthQueries : public virtual interfaces::IAuthQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::AuthQueries";
    static constexpr const char* TABLE_NAME = "AUTH_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        return "CREATE TABLE IF NOT EXISTS AUTH_TABLE (userId int PRIMARY KEY, username "
               "varchar(50), password varchar(50))";
    }
    std::string select() const override {
        return "SELECT * FROM AUTH_TABLE WHERE userId = :userId";
    }
    std::string selectNotNullCredentials() const override {
        // Takes no parameter and can return several rows, one for each user with both columns set.
        return "SELECT * FROM AUTH_TABLE WHERE username IS NOT NULL AND password IS NOT NULL";
    }
    std::string selectByNamePassword() const override {
        // Both columns must be equal to the bound values; a row with NULL in either one cannot
        // match.
        return "SELECT * FROM AUTH_TABLE WHERE username = :username AND password = :password";
    }
    std::string insert() const override {
        return "INSERT INTO AUTH_TABLE (userId, username, password) VALUES (:userId, :username, :password)";
    }
    std::string update() const override {
        return "UPDATE AUTH_TABLE SET username = :username, password = :password WHERE userId = :userId";
    }
    std::string deleteAll() const override {
        // There is no WHERE, so the rows of all users go; the table itself stays.
        return "DELETE FROM AUTH_TABLE";
    }
};

}  // namespace services::localStorageService::queries
