#pragma once
#include <string>

#include "platform/events/Event.hpp"

namespace subApplications::vozizidOru::events {

// What an atom cell of the model tells the view that follows it (and what
// the view reports back). Sent on the Node; none bubbles.
class NodeEvent : public platform::events::ClonedEvent<NodeEvent, platform::events::Event> {
public:
    // buildChildren found the cell marked: redraw the atom image for colorId.
    static constexpr const char* COLOR_CHANGED = "COLOR_CHANGED";
    // The special kind changed; preAnimationEnabled tells whether the birth
    // animation plays.
    static constexpr const char* KIND_CHANGED = "KIND_CHANGED";
    // The selection mark was turned on or off (Node::selected()).
    static constexpr const char* SELECTED_CHANGED = "SELECTED_CHANGED";
    // playRemoveAnimation began the removal of type removeAnimationType.
    static constexpr const char* REMOVE_STARTED = "REMOVE_STARTED";
    // The removal is over (sent by the model when the view reports it, or
    // by the model's own timing when no view is attached).
    static constexpr const char* EXPLODE_COMPLETE = "EXPLODE_COMPLETE";
    // The birth animation of a special kind is over.
    static constexpr const char* PRE_ANIMATION_COMPLETE = "PRE_ANIMATION_COMPLETE";
    // The cell was destroyed with its board.
    static constexpr const char* DESTROYED = "DESTROYED";

    explicit NodeEvent(std::string type, bool preAnimationEnabled = false)
        : ClonedEvent(std::move(type)), preAnimationEnabled(preAnimationEnabled) {}
    std::string qualifiedClassName() const override {
        return "com.pomarly.subApplications.vozizidOru.events::NodeEvent";
    }

    bool preAnimationEnabled;
};

}  // namespace subApplications::vozizidOru::events
