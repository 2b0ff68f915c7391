#pragma once
#include <string>

#include "platform/events/Event.hpp"

namespace subApplications::vozizidOru::events {

// The end of a turn and all its cascades, with the turn's bonus kind: "BA"
// when a bonus atom formed, else "UA" when an unstable atom formed, else
// empty (none).
class CollapseEvent : public platform::events::ClonedEvent<CollapseEvent, platform::events::Event> {
public:
    static constexpr const char* COLLAPSE_COMPLETE = "COLLAPSE_COMPLETE";

    CollapseEvent(std::string type, std::string bonusType) : ClonedEvent(std::move(type)), bonusType_(std::move(bonusType)) {}
    const std::string& bonusType() const { return bonusType_; }
    bool hasBonusType() const { return !bonusType_.empty(); }

    std::string qualifiedClassName() const override {
        return "com.pomarly.subApplications.vozizidOru.events::CollapseEvent";
    }

private:
    std::string bonusType_;
};

}  // namespace subApplications::vozizidOru::events
