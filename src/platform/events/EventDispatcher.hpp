#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.hpp"
#include "platform/events/Event.hpp"

namespace platform::events {

// Registers (type, listener) pairs once each and delivers synchronously in
// registration order (higher priority first). The listeners of one delivery
// are fixed when it begins: a pair added meanwhile is first called for the
// next event; a pair removed meanwhile is still called for this one.
//
// add/remove/dispatch are virtual: services route them to the event bus and
// display objects add capture and bubbling phases.
class EventDispatcher : public virtual base::Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override = default;

    virtual void addEventListener(const std::string& type, const Listener& listener, bool useCapture = false,
                                  int priority = 0, bool useWeakReference = false);
    virtual void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false);
    // Delivers the event with this object as target. An event that was
    // already delivered is sent as a copy. Answers false when a listener
    // prevented the default of a cancelable event.
    virtual bool dispatchEvent(const EventPtr& event);
    bool dispatchEvent(Event&& event) = delete;

    virtual bool hasEventListener(const std::string& type) const;
    size_t listenerCount(const std::string& type) const;
    void removeAllEventListeners();

protected:
    // Calls this object's own listeners of the given phase.
    void deliverHere(Event& event, bool capturePhase);
    // Prepares the event for a new delivery (copy when already delivered).
    EventPtr prepare(const EventPtr& event);

private:
    struct Entry {
        Listener listener;
        int priority;
    };
    std::map<std::string, std::vector<Entry>, std::less<>>& table(bool capture) {
        return capture ? capture_ : bubble_;
    }
    std::map<std::string, std::vector<Entry>, std::less<>> bubble_;
    std::map<std::string, std::vector<Entry>, std::less<>> capture_;
};

}  // namespace platform::events
