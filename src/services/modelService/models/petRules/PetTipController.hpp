#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"

namespace services::modelService::models::petRules {

// Client-side pet tips: the tired tips, the sleep tip and tips asked for by
// callers of the model service. One for the process. Each tip leaves the
// model service as one "PET_TIP"; without a model service it is dropped.
class PetTipController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.petRules::PetTipController";
    // The three tired texts (the apostrophes are U+2019).
    static constexpr const char* TIRED_TIP_HEART = "My heart can\u2019t fill up when I\u2019m this tired.";
    static constexpr const char* TIRED_TIP_NAP = "I need a nap to get my energy back.";
    static constexpr const char* SLEEP_TIP = "I need to sleep before we keep playing.";

    static PetTipController& getInstance();

    void doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType = std::nullopt,
                            const std::optional<std::string>& iconName = std::nullopt, bool isAlwaysShown = false);
    void invokeSleepPetTip();
    // One tired tip, drawn at random, for an active pet whose energy is
    // below 10; nothing otherwise.
    void checkNotifyUserToSleep(bool active, int32_t newEnergy);
    // Uniform from min to max, both included.
    int32_t randomNumberInRange(int32_t min, int32_t max);
    // A uniformly drawn element; undefined for a missing or empty list.
    platform::base::Value getRandomArrayElement(const platform::base::Value& array);

    // Where the draws come from: a value in [0, 1); null restores the
    // runtime's generator (tests seed a source of their own).
    void setRandomSource(std::function<double()> source);

private:
    PetTipController();
    std::function<double()> random_;
};

}  // namespace services::modelService::models::petRules
