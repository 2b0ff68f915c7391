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
    // How long the excitement of a write lasts.
    static constexpr double EXCITEMENT_MS = 2000;
    // Tired below a health of 10; sad below a hunger of 10 or a happiness of
    // 20; happy above a happiness of 75; else neutral.
    void setMood(const PetModel& pet);
    std::string mood() const;
    static bool isExcited();
    // Every write schedules a reset of the flag 2000 ms later.
    static void setIsExcited(bool value);

private:
    std::string mood_ = "neutral";
};

}  // namespace services::modelService::models::petRules
