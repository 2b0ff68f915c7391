#pragma once
#include <string>

namespace services::modelService::models {
class PetModel;
}

namespace services::modelService::models::petRules {

// The mood rule of a pet, and the excitement flag shared by every pet.
class PetMood {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.petRules::PetMood";
    void setMood(const PetModel& pet);
    std::string mood() const;
    static bool isExcited();
    // Every write schedules a reset of the flag 2000 ms later.
    static void setIsExcited(bool value);

private:
    std::string mood_ = "neutral";
};

}  // namespace services::modelService::models::petRules
