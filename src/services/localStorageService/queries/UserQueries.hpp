/*
 * Returns fixed SQL text for a table with one row per user that holds a balance, the current pet
 * and a tier. Each UPDATE here touches a single column, so the caller can change one value without
 * knowing the others.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/IUserQueries.hpp"

namespace services::localStorageService::queries {

class UserQueries : public virtual interfaces::IUserQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::UserQueries";
    static constexpr const char* TABLE_NAME = "USER_INFO_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        return "CREATE TABLE IF NOT EXISTS USER_INFO_TABLE (userId int PRIMARY KEY, zuzeRodi int "
               "unsigned, currentPetId int unsigned, tier int unsigned)";
    }
    std::string select() const override {
        return "SELECT * FROM USER_INFO_TABLE WHERE userId = :userId";
    }
    std::string insert() const override {
        return "INSERT INTO USER_INFO_TABLE (userId, zuzeRodi, currentPetId, tier) VALUES "
               "(:userId, :zuzeRodi, :currentPetId, :tier)";
    }
    std::string updateOfflineEarnedZuzerodi() const override {
        // Overwrites the balance with the bound value; addOfflineEarnedZuzerodi() is the one that
        // builds on the stored balance.
        return "UPDATE USER_INFO_TABLE SET zuzeRodi = :zuzeRodi WHERE userId = :userId";
    }
    std::string addOfflineEarnedZuzerodi() const override {
        // The sum is made inside the statement, so no earlier read is needed. With :delta 5, a
        // stored 40 becomes 45 and NULL becomes 5; without COALESCE, NULL + 5 would stay NULL.
        return "UPDATE USER_INFO_TABLE SET zuzeRodi = COALESCE(zuzeRodi, 0) + :delta WHERE userId = :userId";
    }
    std::string updateCurrentPet() const override {
        return "UPDATE USER_INFO_TABLE SET currentPetId = :currentPetId WHERE userId = :userId";
    }
};

}  // namespace services::localStorageService::queries
