#include "services/modelService/models/petRules/PetSleepingController.hpp"

namespace services::modelService::models::petRules {

PetSleepingController::~PetSleepingController() { clear(); }
void PetSleepingController::updateSleepingState(const PetModelPtr& currentPet) { currentPet_ = currentPet; }
void PetSleepingController::onSleepSimulationTimerTick(platform::events::Event&) {}
void PetSleepingController::updateSleepingPetHappinessHealthOnPPetEvent() {}
void PetSleepingController::clear() {
    if (timer_) timer_->stop();
    timer_ = nullptr;
    currentPet_ = nullptr;
}

}  // namespace services::modelService::models::petRules
