#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"

namespace services::modelService::models::petRules {

// Client-side pet tips: the tired tips, the sleep tip and tips asked for by
// callers of the model service. One for the process.
class PetTipController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.petRules::PetTipController";
    static PetTipController& getInstance();

    void doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType = std::nullopt,
                            const std::optional<std::string>& iconName = std::nullopt, bool isAlwaysShown = false);
    void invokeSleepPetTip();
    void checkNotifyUserToSleep(bool active, int32_t newEnergy);
    int32_t randomNumberInRange(int32_t min, int32_t max);
    platform::base::Value getRandomArrayElement(const platform::base::Value& array);

private:
    PetTipController() = default;
};

}  // namespace services::modelService::models::petRules
