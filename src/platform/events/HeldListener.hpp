#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/events/EventDispatcher.hpp"

namespace platform::events {

// One listener on one event type of one dispatcher, held for as long as the
// holder lives: off() takes it off, on() puts it back (once: adding a pair
// the dispatcher already holds changes nothing), and letting the holder go,
// or giving it another listener, takes it off too. It never keeps the
// dispatcher alive.
class HeldListener {
public:
    HeldListener() = default;
    // The listener is taken as already added (as a maker that attaches it
    // does) unless `add` asks for it.
    HeldListener(const std::shared_ptr<EventDispatcher>& target, std::string type, Listener listener, bool add = false)
        : target_(target), type_(std::move(type)), listener_(std::move(listener)) {
        if (add) on();
    }
    HeldListener(const HeldListener&) = delete;
    HeldListener& operator=(const HeldListener&) = delete;
    HeldListener(HeldListener&& other) noexcept { *this = std::move(other); }
    HeldListener& operator=(HeldListener&& other) noexcept {
        if (this != &other) {
            off();
            target_ = std::exchange(other.target_, {});
            type_ = std::move(other.type_);
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ~HeldListener() { off(); }

    void on() const {
        if (auto target = target_.lock(); target && listener_) target->addEventListener(type_, listener_);
    }
    void off() const {
        if (auto target = target_.lock(); target && listener_) target->removeEventListener(type_, listener_);
    }
    const Listener& listener() const { return listener_; }

private:
    std::weak_ptr<EventDispatcher> target_;
    std::string type_;
    Listener listener_;
};

}  // namespace platform::events
