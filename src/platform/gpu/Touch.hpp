#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace platform::gpu {

namespace TouchPhase {
constexpr const char* HOVER = "hover";
constexpr const char* BEGAN = "began";
constexpr const char* MOVED = "moved";
constexpr const char* STATIONARY = "stationary";
constexpr const char* ENDED = "ended";
}  // namespace TouchPhase

// One pointer on the GPU layer, in the layer stage's coordinates.
class Touch {
public:
    explicit Touch(int id) : id_(id) {}
    int id() const { return id_; }
    const std::string& phase() const { return phase_; }
    double globalX() const { return globalX_; }
    double globalY() const { return globalY_; }
    double previousGlobalX() const { return previousGlobalX_; }
    double previousGlobalY() const { return previousGlobalY_; }
    double timestamp() const { return timestamp_; }
    int tapCount() const { return tapCount_; }
    // The object hit when the touch began (or, hovering, the object under it).
    display::DisplayObject* target() const { return (shared_ && ref_.expired()) ? nullptr : target_; }

    // Position in the space of an object (null: the stage).
    draw::Point getLocation(const display::DisplayObject* space) const;
    draw::Point getPreviousLocation(const display::DisplayObject* space) const;
    // Movement since the previous touch event, in the object's space.
    draw::Point getMovement(const display::DisplayObject* space) const;
    bool isTouching(const display::DisplayObject* object) const;

    // Set by the touch processor.
    void setPosition(double x, double y) {
        previousGlobalX_ = globalX_;
        previousGlobalY_ = globalY_;
        globalX_ = x;
        globalY_ = y;
    }
    void setPhase(std::string p) { phase_ = std::move(p); }
    void setTarget(display::DisplayObject* t) {
        target_ = t;
        ref_ = t ? t->weak_from_this() : std::weak_ptr<base::Object>{};
        shared_ = !ref_.expired();
    }
    void setTimestamp(double t) { timestamp_ = t; }
    void setTapCount(int n) { tapCount_ = n; }
    void resetPrevious() {
        previousGlobalX_ = globalX_;
        previousGlobalY_ = globalY_;
    }

private:
    int id_;
    std::string phase_ = TouchPhase::HOVER;
    double globalX_ = 0, globalY_ = 0, previousGlobalX_ = 0, previousGlobalY_ = 0, timestamp_ = 0;
    int tapCount_ = 0;
    display::DisplayObject* target_ = nullptr;  // never owns
    std::weak_ptr<base::Object> ref_;
    bool shared_ = false;
};
using TouchPtr = std::shared_ptr<Touch>;

// "touch": sent to the touched object, bubbling, with every current touch.
class TouchEvent : public platform::events::ClonedEvent<TouchEvent, events::Event> {
public:
    static constexpr const char* TOUCH = "touch";
    explicit TouchEvent(std::vector<TouchPtr> touches, bool shiftKey = false, bool ctrlKey = false)
        : ClonedEvent(TOUCH, true), shiftKey(shiftKey), ctrlKey(ctrlKey), touches_(std::move(touches)) {}
    const std::vector<TouchPtr>& touches() const { return touches_; }
    // Touches on `target` or its descendants, optionally of one phase.
    std::vector<TouchPtr> getTouches(const display::DisplayObject* target, const std::string& phase = "") const;
    TouchPtr getTouch(const display::DisplayObject* target, const std::string& phase = "", int id = -1) const;
    bool interactsWith(const display::DisplayObject* target) const;
    bool shiftKey, ctrlKey;

private:
    std::vector<TouchPtr> touches_;
};

}  // namespace platform::gpu
