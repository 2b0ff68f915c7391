#pragma once
#include <memory>
#include <string>

#include "platform/base/Callback.hpp"
#include "platform/base/Object.hpp"

namespace platform::events {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A typed event. An event that was already delivered is sent again as its
// clone(): subclasses derive from ClonedEvent<Self, Base> (below), which
// clones by copy, so no field is left behind.
class Event {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SELECT = "select";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(type_, bubbles_, cancelable_); }
    virtual std::string qualifiedClassName() const { return "platform.events::Event"; }

    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedImmediate_ = true;
    }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }

    // Set by the dispatcher.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
    void setPhase(EventPhase p) { phase_ = p; }
    void resetPropagation() {
        stopped_ = false;
        stoppedImmediate_ = false;
    }
    // Forgets a delivery: no target, no phase, nothing stopped or prevented.
    void resetDelivery() {
        resetPropagation();
        defaultPrevented_ = false;
        target_ = nullptr;
        currentTarget_ = nullptr;
        phase_ = EventPhase::None;
    }

protected:
    void setType(std::string t) { type_ = std::move(t); }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

using EventPtr = std::shared_ptr<Event>;
using Listener = base::Callback<void(Event&)>;

// The clone of every event class: a copy of the whole event (its type,
// bubbles, cancelable and every field of its own), not yet delivered.
//   class MyEvent : public ClonedEvent<MyEvent, Event> { ... MyEvent(...) : ClonedEvent(type) {} };
template <class Self, class Base>
class ClonedEvent : public Base {
public:
    using Base::Base;
    std::shared_ptr<Event> clone() const override {
        auto copy = std::make_shared<Self>(static_cast<const Self&>(*this));
        copy->resetDelivery();
        return copy;
    }
};

// Progress of a load or a start-up.
class ProgressEvent : public ClonedEvent<ProgressEvent, Event> {
public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false, double bytesLoaded = 0,
                  double bytesTotal = 0)
        : ClonedEvent(std::move(type), bubbles, cancelable), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}
    double bytesLoaded;
    double bytesTotal;
};

// A failure text carried by an event ("ioError", "securityError", "error").
class ErrorEvent : public ClonedEvent<ErrorEvent, Event> {
public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* ERROR = "error";
    ErrorEvent(std::string type, std::string text = "", int errorID = 0)
        : ClonedEvent(std::move(type)), text(std::move(text)), errorID(errorID) {}
    std::string text;
    int errorID;
};

}  // namespace platform::events
