/*
 * Plays the device for tests: a requested rotation is recorded and, when rotation is set to
 * succeed, carried out by a task posted to the event loop, while the keyboard controls and turnTo
 * dispatch their events at once.
 */
#include "platform/device/FakeDevice.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform::device {

void FakeDevice::setOrientation(const std::string& o) {
    requestedOrientations.push_back(o);
    if (rotation != Rotation::Succeeds) return;
    // The posted task can run after the device is gone; the expired token makes it return before
    // it touches this.
    std::weak_ptr<bool> alive = alive_;
    loop::EventLoop::instance().post([this, alive, o] {
        if (alive.expired()) return;
        turnTo(o);
    });
}

void FakeDevice::turnTo(const std::string& o) {
    std::string before = orientation_;
    orientation_ = o;
    deviceOrientation_ = o;
    dispatchEvent(std::make_shared<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, before, o));
}

void FakeDevice::openSoftKeyboard(const draw::Rectangle& rect, std::shared_ptr<display::DisplayObject> field) {
    keyboard = rect;
    dispatchEvent(std::make_shared<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, std::move(field)));
}

void FakeDevice::closeSoftKeyboard(std::shared_ptr<display::DisplayObject> field) {
    keyboard = {};
    dispatchEvent(std::make_shared<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, std::move(field)));
}

}  // namespace platform::device

