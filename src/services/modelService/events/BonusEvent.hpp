/*
 * Carries a granted bonus in two forms, the raw amount handed to the base class and a text made
 * from it once, at construction.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::modelService::events {

// A bonus the server granted; the amount is the vornTarget, its text
// bonusAmount.
class BonusEvent : public platform::events::ClonedEvent<BonusEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::BonusEvent";
    static constexpr const char* CASH_BONUS = "CASH_BONUS";
    static constexpr const char* FAMILY_SCORE_BONUS = "FAMILY_SCORE_BONUS";

    // The amount is copied into the base, not moved, because the text is made from it afterwards.
    // A nullish amount gives an empty text instead of whatever toString would return for it.
    BonusEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
               platform::base::Value amount)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), amount),
          bonusAmount_(amount.isNullish() ? std::string() : amount.toString()) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::string& bonusAmount() const { return bonusAmount_; }

private:
    std::string bonusAmount_;
};

}  // namespace services::modelService::events
