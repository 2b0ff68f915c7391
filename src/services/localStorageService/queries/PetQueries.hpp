/*
 * Returns fixed SQL text for a table of pets and their state, with named parameters for the caller
 * to bind. Rows are keyed by pet, while reading and deleting go by user.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/IPetQueries.hpp"

namespace services::localStorageService::queries {

class PetQueries : public virtual interfaces::IPetQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::PetQueries";
    static constexpr const char* TABLE_NAME = "PET_INFO_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        // Only petId is unique. userId may repeat, so one user can own several rows and select()
        // can return more than one.
        return "CREATE TABLE IF NOT EXISTS PET_INFO_TABLE (userId int, petId int PRIMARY KEY, "
               "petClassId int, skeletonId int, petName varchar(50), happiness int, health int, "
               "hunger int)";
    }
    std::string select() const override {
        return "SELECT * FROM PET_INFO_TABLE WHERE userId = :userId";
    }
    std::string insert() const override {
        // The columns are named, so the values do not depend on their order in the table. A petId
        // that is already stored makes the insert fail on the primary key.
        return "INSERT INTO PET_INFO_TABLE (userId, petId, petClassId, skeletonId, petName, "
               "happiness, health, hunger) VALUES (:userId, :petId, :petClassId, :skeletonId, "
               ":petName, :happiness, :health, :hunger)";
    }
    std::string update() const override {
        return "UPDATE PET_INFO_TABLE SET happiness = :happiness, health = :health, hunger = "
               ":hunger, petClassId = :petClassId, skeletonId = :skeletonId, petId = :petId, "
               "petName = :petName WHERE userId = :userId";
    }
    std::string deleteRows() const override {
        return "DELETE FROM PET_INFO_TABLE WHERE userId = :userId";
    }
};

}  // namespace services::localStorageService::queries
