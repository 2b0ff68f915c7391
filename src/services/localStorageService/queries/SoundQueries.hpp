/*
 * Returns fixed SQL text for a table with one volume setting per user; the caller binds the named
 * parameters and runs the statements.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/ISoundQueries.hpp"

namespace services::localStorageService::queries {

class SoundQueries : public virtual interfaces::ISoundQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::SoundQueries";
    static constexpr const char* TABLE_NAME = "VOLUME_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        // volume is declared as text, not as a number, so a reader has to convert it before doing
        // arithmetic.
        return "CREATE TABLE IF NOT EXISTS VOLUME_TABLE (userId int PRIMARY KEY, volume varchar(50))";
    }
    std::string select() const override {
        return "SELECT * FROM VOLUME_TABLE WHERE userId = :userId";
    }
    std::string selectNotNullVolume() const override {
        return "SELECT * FROM VOLUME_TABLE WHERE userId IS NOT NULL";
    }
    std::string insert() const override {
        // Fails on the primary key when the user already has a row; update() changes an existing
        // one.
        return "INSERT INTO VOLUME_TABLE (userId, volume) VALUES (:userId, :volume)";
    }
    std::string update() const override {
        return "UPDATE VOLUME_TABLE SET userId = :userId, volume = :volume WHERE userId = :userId";
    }
    std::string deleteAll() const override {
        return "DELETE FROM VOLUME_TABLE";
    }
};

}  // namespace services::localStorageService::queries
