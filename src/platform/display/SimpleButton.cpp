/*
 * Turns pointer events into a swap of the button's content: the constructor registers one
 * listener, the listener updates the inside and pressed flags, and those pick the state to show.
 * The shown state is the button's single child, replaced whenever the state or its object changes.
 * Hit tests use a separate area if one is set and report the button itself, so the events arrive
 * with it as their target.
 */
#include "platform/display/SimpleButton.hpp"

#include <cstring>

#include "platform/display/Events.hpp"

namespace platform::display {

namespace {
const char* const TYPES[] = {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN,
                             MouseEvent::MOUSE_UP};
}

SimpleButton::SimpleButton(DisplayObjectPtr upState, DisplayObjectPtr overState, DisplayObjectPtr downState,
                           DisplayObjectPtr hitTestState)
    : up_(std::move(upState)), over_(std::move(overState)), down_(std::move(downState)),
      hit_(std::move(hitTestState)) {
    mouseChildren = false;
    listener_ = events::Listener([this](events::Event& e) { onEvent(e); });
    for (auto t : TYPES) addEventListener(t, listener_);
    show("up");
}

SimpleButton::~SimpleButton() {
    // The listener's lambda holds this button's address, so it comes off before the button goes
    // away.
    for (auto t : TYPES) removeEventListener(t, listener_);
}

void SimpleButton::setUpState(DisplayObjectPtr s) {
    up_ = std::move(s);
    // Showing the current state again puts the new object on screen at once if it is in use, also
    // when it stands in for an unset state.
    show(state_);
}
void SimpleButton::setOverState(DisplayObjectPtr s) {
    over_ = std::move(s);
    show(state_);
}
void SimpleButton::setDownState(DisplayObjectPtr s) {
    down_ = std::move(s);
    show(state_);
}

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    if (!v) show("up");
}

// Keeps the pointer itself and not a copy, so callers must pass string literals. An unset over or
// down state falls back to the up object, while state_ still holds the name asked for.
void SimpleButton::show(const char* state) {
    state_ = state;
    DisplayObjectPtr s = std::strcmp(state, "down") == 0 ? down_ : std::strcmp(state, "over") == 0 ? over_ : up_;
    if (!s) s = up_;
    // Saves removing and adding the same child again.
    if (numChildren() == 1 && getChildAt(0) == s) return;
    removeChildren();
    if (s) addChild(s);
}

void SimpleButton::onEvent(events::Event& e) {
    if (e.target() != this || !enabled_) return;
    const std::string& t = e.type();
    if (t == MouseEvent::ROLL_OVER) {
        inside_ = true;
        // ROLL_OUT leaves pressed_ set, so coming back in with the press still recorded shows down
        // and not over.
        show(pressed_ ? "down" : "over");
    } else if (t == MouseEvent::ROLL_OUT) {
        inside_ = false;
        show("up");
    } else if (t == MouseEvent::MOUSE_DOWN) {
        pressed_ = true;
        show("down");
    } else if (t == MouseEvent::MOUSE_UP) {
        pressed_ = false;
        show(inside_ ? "over" : "up");
    }
}

DisplayObject* SimpleButton::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    DisplayObject* area = hit_ ? hit_.get() : (numChildren() ? getChildAt(0).get() : nullptr);
    if (!area) return nullptr;
    // The area has its own transform, so the point is taken into its space first: with the area
    // moved to (10, 0), local (15, 5) becomes (5, 5).
    Point p = area->transformationMatrix().inverted().transformPoint(local);
    return area->hitTest(p) ? this : nullptr;
}

}  // namespace platform::display
