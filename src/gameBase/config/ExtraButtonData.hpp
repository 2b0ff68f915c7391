#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::config {

// One extra start-menu button; it takes the place of "Play" and starts play
// with its option id.
class ExtraButtonData {
public:
    static constexpr const char* EVENT_TYPE = "GameBaseEvent.PLAY_BUTTON_CLICKED";
    ExtraButtonData(std::string label, int32_t optionId) : label_(std::move(label)), optionId_(optionId) {}
    const std::string& label() const { return label_; }
    int32_t optionId() const { return optionId_; }
    std::string eventType() const { return EVENT_TYPE; }
    // Set by the start menu.
    void setScreenButtonCallback(std::function<void(ExtraButtonData&)> callback) {
        callback_ = std::move(callback);
    }
    // The button's click: calls the callback with this record, when set.
    void eventHandler(platform::events::Event&) {
        if (callback_) callback_(*this);
    }
    void cleanup() { callback_ = nullptr; }

private:
    std::string label_;
    int32_t optionId_;
    std::function<void(ExtraButtonData&)> callback_;
};

using ExtraButtonDataPtr = std::shared_ptr<ExtraButtonData>;

}  // namespace gameBase::config
