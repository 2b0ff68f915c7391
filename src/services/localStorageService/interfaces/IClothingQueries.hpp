#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// No statements: the table of this set is never made.
class IClothingQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::IClothingQueries";
    virtual ~IClothingQueries() = default;
};

}  // namespace services::localStorageService::interfaces
