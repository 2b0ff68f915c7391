#include "services/modelService/models/petRules/PetMood.hpp"

#include "platform/loop/EventLoop.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/models/PetModel.hpp"

namespace services::modelService::models::petRules {

namespace {
bool& excited() {
    static bool flag = false;
    return flag;
}
}  // namespace

void PetMood::setMood(const PetModel& pet) {
    using C = ModelServiceConstants;
    if (pet.health() < C::TIRED_THRESHOLD) mood_ = C::MOOD_TIRED;
    else if (pet.hunger() < 10 || pet.happiness() < 20) mood_ = C::MOOD_SAD;
    else if (pet.happiness() > 75) mood_ = C::MOOD_HAPPY;
    else mood_ = C::MOOD_NEUTRAL;
}

std::string PetMood::mood() const { return excited() ? ModelServiceConstants::MOOD_EXCITED : mood_; }

bool PetMood::isExcited() { return excited(); }

// Every write has its own reset; none cancels another, so the flag falls
// back 2000 ms after the first write that is still pending.
void PetMood::setIsExcited(bool value) {
    excited() = value;
    platform::loop::loop().setTimeout(EXCITEMENT_MS, [] { excited() = false; });
}

}  // namespace services::modelService::models::petRules
