/*
 * Returns fixed SQL text for a table that records section names per user, one row per recorded
 * section. The caller binds the named parameters.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/ITutorialQueries.hpp"

namespace services::localStorageService::queries {

class TutorialQueries : public virtual interfaces::ITutorialQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::TutorialQueries";
    static constexpr const char* TABLE_NAME = "SECTION_STATS_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        // The database hands out id, which is why insert() leaves it out. No constraint covers
        // userId and sectionName, so inserting the same pair twice stores two rows.
        return "CREATE TABLE IF NOT EXISTS SECTION_STATS_TABLE (id INTEGER PRIMARY KEY "
               "AUTOINCREMENT, userId int, sectionName text)";
    }
    std::string select() const override {
        return "SELECT * FROM SECTION_STATS_TABLE WHERE userId = :userId";
    }
    std::string insert() const override {
        return "INSERT INTO SECTION_STATS_TABLE (userId, sectionName) VALUES (:userId, :sectionName)";
    }
    std::string deleteRecords() const override {
        return "DELETE FROM SECTION_STATS_TABLE WHERE userId = :userId";
    }
};

}  // namespace services::localStorageService::queries
