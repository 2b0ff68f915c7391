/*
 * Carries one changed value with its id, so a listener can update the matching field without
 * asking the source again.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// A reward value changed: variableId and what getValue(variableId) gives now.
class RewardDataEvent : public platform::events::ClonedEvent<RewardDataEvent, platform::events::Event> {
public:
    static constexpr const char* UPDATE_VALUE = "UPDATE_VALUE";

    RewardDataEvent(std::string type, std::string variableId, double value)
        : ClonedEvent(std::move(type)), variableId_(std::move(variableId)), value_(value) {}
    const std::string& variableId() const { return variableId_; }
    // The number as it was when the event was made; a later change does not alter it.
    double value() const { return value_; }
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::RewardDataEvent"; }

private:
    std::string variableId_;
    double value_;
};

}  // namespace gameBase::events
