#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services::modelService::models::petRules {

// A throttled source of answer tips: at most one answer per delayInBetween
// ms, every fifth from the advanced responses.
class PetTipResponse {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.petRules::PetTipResponse";
    // Every this many answers that pass, one comes from the advanced list.
    static constexpr int32_t ADVANCED_EVERY = 5;
    // Drops a call within delayInBetween ms of the last answer (on the
    // loop's clock; the last answer time starts at 0); otherwise answers
    // with a client-side tip drawn from the regular or the advanced list.
    void doAnswer();
    int32_t delayInBetween() const { return delayInBetween_; }
    void setDelayInBetween(int32_t value) { delayInBetween_ = value; }
    void setRegularResponses(std::optional<std::vector<std::string>> responses) { regular_ = std::move(responses); }
    void setAdvancedResponses(std::optional<std::vector<std::string>> responses) { advanced_ = std::move(responses); }
    void cleanup() {}

private:
    int32_t delayInBetween_ = 1000;
    int64_t lastAnswerTime_ = 0;
    int32_t repetitions_ = 0;
    std::optional<std::vector<std::string>> regular_;
    std::optional<std::vector<std::string>> advanced_;
};

}  // namespace services::modelService::models::petRules
