#include "services/modelService/models/petRules/PetTipController.hpp"

namespace services::modelService::models::petRules {

PetTipController& PetTipController::getInstance() {
    static PetTipController instance;
    return instance;
}
void PetTipController::doClientSidePetTip(const std::string&, const std::optional<std::string>&,
                                          const std::optional<std::string>&, bool) {}
void PetTipController::invokeSleepPetTip() {}
void PetTipController::checkNotifyUserToSleep(bool, int32_t) {}
int32_t PetTipController::randomNumberInRange(int32_t min, int32_t) { return min; }
platform::base::Value PetTipController::getRandomArrayElement(const platform::base::Value&) { return nullptr; }

}  // namespace services::modelService::models::petRules
