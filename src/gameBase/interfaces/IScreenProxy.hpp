#pragma once
#include <memory>

#include "platform/events/Event.hpp"

namespace gameBase::interfaces {

// The contract of a screen's controller.
class IScreenProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.interfaces::IScreenProxy";
    virtual ~IScreenProxy() = default;
    // Shows the screen; the event that caused it may be handed to the view.
    virtual void loadComponent(const platform::events::EventPtr& event = nullptr) = 0;
    // Takes the screen away.
    virtual void removeComponent() = 0;
    // Releases everything.
    virtual void destroy() = 0;
};

}  // namespace gameBase::interfaces
