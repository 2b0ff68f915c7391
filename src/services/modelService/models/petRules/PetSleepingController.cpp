/*
 * Raises a sleeping pet's happiness and health from a repeating timer and reports the changes
 * through the model service. updateSleepingState is the entry point: it remembers the pet and
 * starts or stops the timer according to the pet's state. Each tick applies one step of gains,
 * while the method for a server record uses the timer's count to apply all steps so far at once.
 * That count is therefore shared state, and restarting the timer would lose the gains it stands
 * for.
 */
#include "services/modelService/models/petRules/PetSleepingController.hpp"

#include <cmath>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/events/PetModelEvent.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::modelService::models::petRules {

using platform::base::Value;
using services::transportHTTPService::memberOf;

namespace {

// A number of the catalogue, or none when it is missing or not a number.
std::optional<double> numberOf(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    double d = v.toNumber();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Truncates toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
int32_t toInt(double d) { return Value(std::trunc(d)).toInt32(); }

}  // namespace

PetSleepingController::PetSleepingController()
    : tickListener_(platform::events::Listener::bind(this, &PetSleepingController::onSleepSimulationTimerTick)) {}

// The tick listener is bound to this object, so the timer must be stopped and detached before the
// object goes away.
PetSleepingController::~PetSleepingController() { clear(); }

Value PetSleepingController::sleepPart(const PetModel& pet) {
    auto entry = pet.staticModel();
    if (!entry) return Value();
    Value sleep = memberOf(entry->adjustmentInterval(), "sleep");
    // Turns null into undefined, so that the tick can test for a single missing value.
    return sleep.isNullish() ? Value() : sleep;
}

void PetSleepingController::updateSleepingState(const PetModelPtr& currentPet) {
    currentPet_ = currentPet;
    if (currentPet_ && currentPet_->state() == ModelServiceConstants::MOOD_SLEEP) {
        auto seconds = numberOf(memberOf(memberOf(sleepPart(*currentPet_), "energy"), "timer"));
        // The catalogue gives seconds and the timer takes milliseconds: 1.5 becomes 1500. A
        // missing number becomes 0, which starts no timer.
        double interval = seconds ? std::trunc(*seconds * 1000) : 0;
        // A running timer is kept with its count and interval, so repeated calls during sleep do
        // not restart the simulation.
        if (!timer_ && interval > 0) {
            timer_ = std::make_shared<platform::loop::Timer>(interval, 0);
            timer_->addEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
            timer_->start();
        }
        return;
    }
    stopTimer();
}

void PetSleepingController::onSleepSimulationTimerTick(platform::events::Event&) {
    if (!currentPet_ || !timer_) return;
    Value sleep = sleepPart(*currentPet_);
    if (sleep.isUndefined()) return;
    int n = timer_->currentCount();
    bool acted = false;
    auto happiness = numberOf(memberOf(memberOf(sleep, "happiness"), "value"));
    // Happiness moves on even counts only, and not once it has reached 100.
    if (n % 2 == 0 && currentPet_->happiness() < 100 && happiness && *happiness != 0) {
        currentPet_->incrementHappiness(toInt(*happiness));
        acted = true;
    }
    auto energy = numberOf(memberOf(memberOf(sleep, "energy"), "value"));
    if (currentPet_->health() < 100 && energy && *energy != 0) {
        currentPet_->incrementHealth(toInt(*energy));
        acted = true;
    }
    // Both gains of a tick share one event, and a tick without a gain sends none.
    if (!acted) return;
    if (auto* service = ModelService::getInstance())
        service->proxyDispatchEvent(std::make_shared<events::PetModelEvent>(
            service->coreRef(), service->serviceName(), events::PetModelEvent::MODEL_UPDATE_PET, currentPet_));
}

void PetSleepingController::updateSleepingPetHappinessHealthOnPPetEvent() {
    if (!timer_ || !currentPet_) return;
    int n = timer_->currentCount();
    Value sleep = sleepPart(*currentPet_);
    // Half the ticks carry happiness, hence the division: after 5 ticks with a value of 3, 5 * 3 /
    // 2 is 7.5 and 7 is added. Energy counts every tick, so a value of 2 adds 10.
    if (auto happiness = numberOf(memberOf(memberOf(sleep, "happiness"), "value")))
        currentPet_->incrementHappiness(toInt(std::floor(n * *happiness / 2)));
    if (auto energy = numberOf(memberOf(memberOf(sleep, "energy"), "value")))
        currentPet_->incrementHealth(toInt(n * *energy));
}

void PetSleepingController::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
    timer_ = nullptr;
}

void PetSleepingController::clear() {
    stopTimer();
    currentPet_ = nullptr;
}

}  // namespace services::modelService::models::petRules
