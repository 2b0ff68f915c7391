/*
 * Answers with a random tip at a limited rate, counting the answers to decide which list to draw
 * from.
 */
#include "services/modelService/models/petRules/PetTipResponse.hpp"

#include "platform/loop/EventLoop.hpp"
#include "services/modelService/models/petRules/PetTipController.hpp"

namespace services::modelService::models::petRules {

using platform::base::Value;

namespace {
Value asList(const std::optional<std::vector<std::string>>& texts) {
    if (!texts) return Value();
    Value list = Value::array();
    for (const auto& t : *texts) list.push(Value(t));
    return list;
}
}  // namespace

void PetTipResponse::doAnswer() {
    int64_t now = platform::loop::getTimer();
    // With a delay of 1000, a call after exactly 1000 ms is dropped and one after 1001 passes.
    if (now - lastAnswerTime_ <= delayInBetween_) return;
    lastAnswerTime_ = now;
    auto& tips = PetTipController::getInstance();
    Value text;
    // Counts 1 to 4 draw regular texts; 5 resets the count and draws an advanced one, even if that
    // list is empty.
    if (++repetitions_ >= ADVANCED_EVERY) {
        repetitions_ = 0;
        text = tips.getRandomArrayElement(asList(advanced_));
    } else {
        text = tips.getRandomArrayElement(asList(regular_));
    }
    if (text.isString() && !text.asString().empty()) tips.doClientSidePetTip(text.asString());
}

}  // namespace services::modelService::models::petRules
