#pragma once
#include <memory>

#include "platform/events/Event.hpp"
#include "platform/loop/Timer.hpp"
#include "services/modelService/models/PetModel.hpp"

namespace services::modelService::models::petRules {

// Simulates the current pet's gains while it sleeps, on a repeating timer.
class PetSleepingController {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.modelService.models.petRules::PetSleepingController";
    ~PetSleepingController();
    void updateSleepingState(const PetModelPtr& currentPet);
    void onSleepSimulationTimerTick(platform::events::Event& event);
    void updateSleepingPetHappinessHealthOnPPetEvent();
    void clear();

private:
    PetModelPtr currentPet_;
    std::shared_ptr<platform::loop::Timer> timer_;
};

}  // namespace services::modelService::models::petRules
