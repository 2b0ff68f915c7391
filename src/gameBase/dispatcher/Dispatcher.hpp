#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"

namespace gameBase::dispatcher {

// The game base's process-wide event bus: screens, bars, count-downs and
// the game exchange their signals on it, synchronously, by type text.
class Dispatcher : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.dispatcher::Dispatcher";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The instance, made on first use.
    static std::shared_ptr<Dispatcher> getInstance();
    // Forgets the instance: the next getInstance() makes a fresh one. The
    // old one keeps its listeners but nothing reaches them any more.
    static void cleanup();
};

}  // namespace gameBase::dispatcher
