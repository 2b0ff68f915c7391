/*
 * Supplies the SQL that creates a table of clothing per pet; it holds no other statement.
 */
#pragma once
#include <string>

#include "services/localStorageService/interfaces/IClothingQueries.hpp"

namespace services::localStorageService::queries {

class ClothingQueries : public virtual interfaces::IClothingQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.queries::ClothingQueries";
    static constexpr const char* TABLE_NAME = "PET_CLOTHING_TABLE";
    // Makes the table when it does not exist yet.
    std::string createTable() const {
        // petId is the primary key, so a pet has at most one row and its clothing sits in one text
        // value.
        return "CREATE TABLE IF NOT EXISTS PET_CLOTHING_TABLE (petId int PRIMARY KEY, clothing text)";
    }
};

}  // namespace services::localStorageService::queries
