#pragma once
#include <memory>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/Timer.hpp"
#include "services/modelService/models/PetModel.hpp"

namespace services::modelService::models::petRules {

// Simulates the current pet's gains while it sleeps, on a repeating timer of
// the loop's clock: energy on every tick, happiness on every second tick,
// by the catalogue's sleep values; a server record of the pet gets the gains
// of every tick so far added again.
class PetSleepingController {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.modelService.models.petRules::PetSleepingController";
    PetSleepingController();
    ~PetSleepingController();
    PetSleepingController(const PetSleepingController&) = delete;
    PetSleepingController& operator=(const PetSleepingController&) = delete;

    void updateSleepingState(const PetModelPtr& currentPet);
    void onSleepSimulationTimerTick(platform::events::Event& event);
    void updateSleepingPetHappinessHealthOnPPetEvent();
    void clear();

    // The running timer, or null (tests).
    const platform::loop::Timer* timer() const { return timer_.get(); }

    // The catalogue's sleep part of a pet: {happiness: {value}, energy:
    // {value, timer}}; undefined when the pet, its entry or a level is missing.
    static platform::base::Value sleepPart(const PetModel& pet);

private:
    void stopTimer();

    PetModelPtr currentPet_;
    std::shared_ptr<platform::loop::Timer> timer_;
    platform::events::Listener tickListener_;
};

}  // namespace services::modelService::models::petRules
