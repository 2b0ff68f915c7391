/*
 * Builds the fixed SQL text for a table that keeps one row of unlocked games per user. The
 * statements hold named parameters such as :userId, which the caller binds before running them.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/IArcadeQueries.hpp"

namespace services::localStorageService::queries {

class ArcadeQueries : public virtual interfaces::IArcadeQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::ArcadeQueries";
    static constexpr const char* TABLE_NAME = "ARCADE_INFO_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        return "CREATE TABLE IF NOT EXISTS ARCADE_INFO_TABLE (userId int PRIMARY KEY, unlockedGames text)";
    }
    std::string select() const override {
        return "SELECT * FROM ARCADE_INFO_TABLE WHERE userId = :userId";
    }
    std::string insert() const override {
        // userId is the primary key, so a second insert for the same user fails on the key; a row
        // that exists is changed with update() instead.
        return "INSERT INTO ARCADE_INFO_TABLE (userId, unlockedGames) VALUES (:userId, :unlockedGames)";
    }
    std::string update() const override {
        return "UPDATE ARCADE_INFO_TABLE SET unlockedGames = :unlockedGames WHERE userId = :userId";
    }
    std::string deleteRecord() const override {
        return "DELETE FROM ARCADE_INFO_TABLE WHERE userId = :userId";
    }
};

}  // namespace services::localStorageService::queries
