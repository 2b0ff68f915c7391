/*
 * Turns SDL events into mouse, touch, keyboard and text events for the display's objects. A
 * pointer position is tried on the classic tree first, and only where that has no target does it
 * reach the GPU layers beneath. The side a press starts on, kept in classicPress_, receives the
 * moves and the release until the press ends. Hovered and pressed objects are kept as a weak
 * reference beside a raw pointer, because listeners may destroy them between events. Mouse and
 * finger input share the same pointer methods and one pressed state, so there is a single pointer
 * at a time.
 */
#include "platform/screen/InputRouter.hpp"

#include <SDL.h>

#include "platform/display/Events.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Application.hpp"
#include "platform/screen/Display.hpp"

namespace platform::screen {

using display::DisplayObject;
using display::MouseEvent;

namespace {
// The raw pointer keeps the DisplayObject type and the weak reference tells whether it may still
// be used. Both must be set together, or a live object is taken for a dead one.
DisplayObject* alive(const std::weak_ptr<base::Object>& w, DisplayObject* raw) {
    if (!raw) return nullptr;
    return w.expired() ? nullptr : raw;
}
std::weak_ptr<base::Object> weakOf(DisplayObject* o) {
    return o ? o->weak_from_this() : std::weak_ptr<base::Object>{};
}
}  // namespace

InputRouter::InputRouter(screen::Display& display) : display_(display) {}

InputRouter::~InputRouter() {
    if (cursorHand_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursorHand_));
    if (cursorArrow_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursorArrow_));
}

// Returns null when nothing or only the stage itself is hit, which callers take as leave to try
// the GPU layers.
DisplayObject* InputRouter::classicTargetAt(double x, double y) const {
    display::Stage& stage = *display_.stage();
    DisplayObject* hit = stage.hitTest({x, y});
    if (!hit || hit == &stage) return nullptr;
    // The nearest interactive, mouse-enabled object; a container that keeps
    // its children from the mouse takes their events itself.
    DisplayObject* target = nullptr;
    for (DisplayObject* o = hit; o && o != &stage; o = o->parent()) {
        if (!target && o->isInteractive() && o->mouseEnabled) target = o;
        // The walk goes on up to the stage, so the outermost container with mouseChildren off
        // wins. If an icon lies in a button and the button in such a panel, the target moves from
        // the icon to the panel. This happens only once a target was found below, and only if the
        // container is mouse-enabled itself.
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(o); c && !c->mouseChildren && target &&
                                                                          target != o && c->mouseEnabled)
            target = o;
    }
    return target;
}

// Undoes layerTransform, which has only a scale and an offset. With scale 1 and offset 160, window
// x 800 becomes layer x 640. A zero scale would mean dividing by zero, so the point is then
// returned unchanged.
draw::Point InputRouter::toLayer(const display::Stage& layer, double x, double y) const {
    draw::Matrix m = display_.layerTransform(layer);
    if (m.a == 0 || m.d == 0) return {x, y};
    return {(x - m.tx) / m.a, (y - m.ty) / m.d};
}

display::Stage* InputRouter::gpuLayerAt(double x, double y) const {
    auto& layers = display_.layers();
    // Later layers are drawn over earlier ones, so the search runs backwards to find the topmost
    // hit.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        draw::Point p = toLayer(**it, x, y);
        if ((*it)->hitTest(p)) return it->get();
    }
    return nullptr;
}

// Takes window coordinates and adds the target's local ones. The event carries down_ as the button
// state, so callers set down_ before dispatching.
void InputRouter::dispatchMouse(DisplayObject* target, const char* type, double x, double y, DisplayObject* related,
                                int delta) {
    if (!target) return;
    // Holds the target until the dispatch returns, even if a listener drops the last other
    // reference to it.
    auto keep = target->weak_from_this().lock();
    draw::Point local = target->globalToLocal({x, y});
    bool bubbles = std::string(type) != MouseEvent::ROLL_OVER && std::string(type) != MouseEvent::ROLL_OUT;
    target->dispatchNativeEvent(
        std::make_shared<MouseEvent>(type, bubbles, false, local.x, local.y, x, y, down_, delta, related));
}

void InputRouter::updateHover(DisplayObject* now, double x, double y) {
    DisplayObject* old = alive(hover_, hoverRaw_);
    if (old == now) return;
    // Stored before any dispatch, so that a listener that leads back here compares with the new
    // target.
    hover_ = weakOf(now);
    hoverRaw_ = now;
    if (old) {
        dispatchMouse(old, MouseEvent::MOUSE_OUT, x, y, now);
        // ROLL_OUT climbs from the old target and stops at the first ancestor shared with the new
        // one. Moving from button A to button B in the same panel sends it to A only; the panel
        // was never left.
        for (DisplayObject* o = old; o && o != display_.stage().get(); o = o->parent()) {
            bool shared = false;
            for (DisplayObject* n = now; n; n = n->parent()) shared |= n == o;
            if (shared) break;
            dispatchMouse(o, MouseEvent::ROLL_OUT, x, y, now);
        }
    }
    if (now) {
        dispatchMouse(now, MouseEvent::MOUSE_OVER, x, y, old);
        std::vector<DisplayObject*> entered;
        for (DisplayObject* o = now; o && o != display_.stage().get(); o = o->parent()) {
            bool shared = false;
            for (DisplayObject* n = old; n; n = n->parent()) shared |= n == o;
            if (shared) break;
            entered.push_back(o);
        }
        // ROLL_OVER goes to the outermost newly entered object first, the reverse of the order
        // collected.
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) dispatchMouse(*it, MouseEvent::ROLL_OVER, x, y, old);
    }
    updateCursor();
}

// One ancestor that asks for the hand is enough, so a child inside a button shows it too.
void InputRouter::updateCursor() {
    bool hand = false;
    for (DisplayObject* o = alive(hover_, hoverRaw_); o; o = o->parent()) {
        if (auto* s = dynamic_cast<display::Sprite*>(o); s && s->buttonMode && s->useHandCursor) hand = true;
        if (auto* b = dynamic_cast<display::SimpleButton*>(o); b && b->useHandCursor && b->enabled()) hand = true;
    }
    // Avoids an SDL call on each hover change. The system cursors are created on first need and
    // kept until the router is destroyed.
    if (hand == handCursor_) return;
    handCursor_ = hand;
    if (!display_.window()) return;
    if (!cursorHand_) cursorHand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!cursorArrow_) cursorArrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* c = static_cast<SDL_Cursor*>(hand ? cursorHand_ : cursorArrow_);
    if (c) SDL_SetCursor(c);
}

void InputRouter::dispatchTouch(DisplayObject* target) {
    if (!target || !touch_) return;
    auto keep = target->weak_from_this().lock();
    target->dispatchNativeEvent(std::make_shared<gpu::TouchEvent>(std::vector<gpu::TouchPtr>{touch_}));
}

// Called when a classic object comes under the pointer. The old target still receives a hover
// event, but the touch in it no longer has a target, which is how it learns that the pointer left.
void InputRouter::gpuHoverExit() {
    DisplayObject* old = alive(gpuHover_, gpuHoverRaw_);
    gpuHover_.reset();
    gpuHoverRaw_ = nullptr;
    if (old && touch_ && touch_->phase() == gpu::TouchPhase::HOVER) {
        touch_->setTarget(nullptr);
        dispatchTouch(old);
    }
    // Tested again because a listener of the dispatch above may have changed touch_.
    if (touch_ && touch_->phase() == gpu::TouchPhase::HOVER) touch_.reset();
}

void InputRouter::gpuPointer(double x, double y, const char* phase) {
    std::string ph = phase;
    display::Stage* layer = touchLayer_;
    // Only a start or a hover looks for the layer under the pointer. MOVED and ENDED stay with the
    // layer of the touch, so a drag continues after leaving its stage.
    if (ph == gpu::TouchPhase::BEGAN || ph == gpu::TouchPhase::HOVER) layer = gpuLayerAt(x, y);
    if (!layer) return;
    draw::Point p = toLayer(*layer, x, y);
    double now = loop::EventLoop::instance().now() / 1000.0;
    // A touch belongs to one layer's coordinates, so moving to another layer starts a new one.
    if (!touch_ || touchLayer_ != layer) {
        touch_ = std::make_shared<gpu::Touch>(0);
        touch_->setPosition(p.x, p.y);
        touch_->resetPrevious();
    } else {
        touch_->setPosition(p.x, p.y);
    }
    touchLayer_ = layer;
    touch_->setTimestamp(now);
    if (ph == gpu::TouchPhase::HOVER) {
        DisplayObject* hit = layer->hitTest(p);
        DisplayObject* old = alive(gpuHover_, gpuHoverRaw_);
        touch_->setPhase(gpu::TouchPhase::HOVER);
        touch_->setTarget(hit);
        // The old target is told after the touch has its new target, so it can see that it is no
        // longer the one hovered; the new target hears next.
        if (old && old != hit) dispatchTouch(old);
        gpuHover_ = weakOf(hit);
        gpuHoverRaw_ = hit;
        dispatchTouch(hit);
        return;
    }
    if (ph == gpu::TouchPhase::BEGAN) {
        DisplayObject* hit = layer->hitTest(p);
        touch_->setPhase(gpu::TouchPhase::BEGAN);
        touch_->setTarget(hit);
        touch_->setTapCount(1);
        dispatchTouch(hit);
        return;
    }
    touch_->setPhase(ph);
    // The target set at BEGAN is kept, so an object receives the moves and the end of its touch
    // even when the pointer is elsewhere.
    DisplayObject* target = touch_->target();
    dispatchTouch(target);
    if (ph == gpu::TouchPhase::ENDED) {
        touch_.reset();
        touchLayer_ = nullptr;
        gpuHover_.reset();
        gpuHoverRaw_ = nullptr;
    }
}

void InputRouter::pointerMove(double x, double y) {
    x_ = x, y_ = y;
    // A drag that began off the classic tree never hovers classic objects it passes over; the
    // stage still receives each move.
    if (down_ && !classicPress_) {
        if (touch_) gpuPointer(x, y, gpu::TouchPhase::MOVED);
        dispatchMouse(display_.stage().get(), MouseEvent::MOUSE_MOVE, x, y);
        return;
    }
    DisplayObject* t = classicTargetAt(x, y);
    updateHover(t, x, y);
    dispatchMouse(t ? t : display_.stage().get(), MouseEvent::MOUSE_MOVE, x, y);
    // During a classic press the GPU layers get no hover at all.
    if (!down_) {
        if (t)
            gpuHoverExit();
        else
            gpuPointer(x, y, gpu::TouchPhase::HOVER);
    }
}

// A press whose release never came (the window lost the button-up, or a
// finger and the mouse overlapped) ends where it was, as a release outside:
// a mouse-up on the stage and no click, or the end of the GPU touch.
void InputRouter::endPressOutside() {
    if (!down_) return;
    // Cleared before dispatching, so the events report the button as up and a nested call returns
    // at once.
    down_ = false;
    display::Stage& stage = *display_.stage();
    if (classicPress_) {
        classicPress_ = false;
        pressed_.reset();
        pressedRaw_ = nullptr;
        dispatchMouse(&stage, MouseEvent::MOUSE_UP, x_, y_);
        return;
    }
    dispatchMouse(&stage, MouseEvent::MOUSE_UP, x_, y_);
    if (touch_) gpuPointer(x_, y_, gpu::TouchPhase::ENDED);
}

void InputRouter::pointerDown(double x, double y) {
    // Must come before x_ and y_ change, since the lost press is released at its last known
    // position.
    endPressOutside();
    x_ = x, y_ = y;
    down_ = true;
    DisplayObject* t = classicTargetAt(x, y);
    // A finger can press without any move before it, so the hover is brought up to date first and
    // MOUSE_OVER precedes MOUSE_DOWN.
    updateHover(t, x, y);
    display::Stage& stage = *display_.stage();
    if (t) {
        classicPress_ = true;
        pressed_ = weakOf(t);
        pressedRaw_ = t;
        // Focus follows the press: an input field takes it, anything else clears it.
        auto* tf = dynamic_cast<display::TextField*>(t);
        stage.setFocus(tf && tf->isInput() ? t : nullptr);
        dispatchMouse(t, MouseEvent::MOUSE_DOWN, x, y);
        return;
    }
    classicPress_ = false;
    stage.setFocus(nullptr);
    dispatchMouse(&stage, MouseEvent::MOUSE_DOWN, x, y);
    // The hover is dropped without an exit event; the BEGAN that follows finds its target by a
    // fresh hit test.
    gpuHover_.reset();
    gpuHoverRaw_ = nullptr;
    gpuPointer(x, y, gpu::TouchPhase::BEGAN);
}

void InputRouter::pointerUp(double x, double y) {
    x_ = x, y_ = y;
    // A release without a press, such as one endPressOutside has already finished, only updates
    // the position.
    if (!down_) return;
    down_ = false;
    display::Stage& stage = *display_.stage();
    if (classicPress_) {
        classicPress_ = false;
        DisplayObject* t = classicTargetAt(x, y);
        DisplayObject* pressed = alive(pressed_, pressedRaw_);
        pressed_.reset();
        pressedRaw_ = nullptr;
        dispatchMouse(t ? t : &stage, MouseEvent::MOUSE_UP, x, y);
        // A click needs press and release on the same object; a target destroyed in between reads
        // as null and gives none.
        if (t && t == pressed) dispatchMouse(t, MouseEvent::CLICK, x, y);
        // Hit-tested again, because the MOUSE_UP and CLICK listeners may have moved or removed
        // what was there.
        updateHover(classicTargetAt(x, y), x, y);
        return;
    }
    dispatchMouse(&stage, MouseEvent::MOUSE_UP, x, y);
    if (touch_) gpuPointer(x, y, gpu::TouchPhase::ENDED);
    // The pointer stays where it was released: it hovers again at once.
    if (!classicTargetAt(x, y)) gpuPointer(x, y, gpu::TouchPhase::HOVER);
}

void InputRouter::wheel(double x, double y, int delta) {
    DisplayObject* t = classicTargetAt(x, y);
    dispatchMouse(t ? t : display_.stage().get(), MouseEvent::MOUSE_WHEEL, x, y, nullptr, delta);
}

void InputRouter::keyDown(uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl) {
    display::Stage& stage = *display_.stage();
    DisplayObject* f = stage.focus();
    DisplayObject* target = f ? f : &stage;
    auto keep = target->weak_from_this().lock();
    bool go = target->dispatchNativeEvent(
        std::make_shared<display::KeyboardEvent>(display::KeyboardEvent::KEY_DOWN, charCode, keyCode, shift, ctrl));
    // The field acts on the key only if the dispatch returned true and the focus has not moved. A
    // listener that shifts the focus on a key thus keeps that key from the old field.
    if (go && stage.focus() == f && f)
        if (auto* tf = dynamic_cast<display::TextField*>(f)) tf->handleKey(keyCode);
}

void InputRouter::keyUp(uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl) {
    display::Stage& stage = *display_.stage();
    DisplayObject* target = stage.focus() ? stage.focus() : &stage;
    auto keep = target->weak_from_this().lock();
    target->dispatchNativeEvent(
        std::make_shared<display::KeyboardEvent>(display::KeyboardEvent::KEY_UP, charCode, keyCode, shift, ctrl));
}

// Typed characters come from SDL_TEXTINPUT and not from key events, which is why handleSdlEvent
// passes 0 as charCode. Without a focused text field the text is dropped.
void InputRouter::textInput(const std::string& utf8) {
    if (auto* tf = dynamic_cast<display::TextField*>(display_.stage()->focus())) tf->insertText(utf8);
}

bool InputRouter::handleSdlEvent(const SDL_Event& e) {
    auto keyCodeOf = [](SDL_Keycode k) -> uint32_t {
        switch (k) {
            case SDLK_BACKSPACE: return display::keys::BACKSPACE;
            case SDLK_TAB: return display::keys::TAB;
            case SDLK_RETURN: return display::keys::ENTER;
            case SDLK_ESCAPE: return display::keys::ESCAPE;
            case SDLK_END: return display::keys::END;
            case SDLK_HOME: return display::keys::HOME;
            case SDLK_LEFT: return display::keys::LEFT;
            case SDLK_RIGHT: return display::keys::RIGHT;
            case SDLK_DELETE: return display::keys::DELETE;
            // Letters are reported by their capital's code: 'a' is 97 and becomes 65, with or
            // without shift. Other keys keep the low 16 bits, so '1' stays 49.
            default: return (k >= 'a' && k <= 'z') ? uint32_t(k - 32) : uint32_t(k & 0xFFFF);
        }
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report a finger as a mouse. Those copies are skipped here and for the
            // buttons, or one tap would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointerMove(e.motion.x, e.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            pointerDown(e.button.x, e.button.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            pointerUp(e.button.x, e.button.y);
            return true;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is
            // x 640.
            pointerDown(e.tfinger.x * display_.width(), e.tfinger.y * display_.height());
            return true;
        case SDL_FINGERMOTION:
            pointerMove(e.tfinger.x * display_.width(), e.tfinger.y * display_.height());
            return true;
        case SDL_FINGERUP:
            pointerUp(e.tfinger.x * display_.width(), e.tfinger.y * display_.height());
            return true;
        case SDL_MOUSEWHEEL:
            // Uses the last pointer position, as the wheel's own values are scroll amounts.
            wheel(x_, y_, e.wheel.y);
            return true;
        case SDL_KEYDOWN:
            keyDown(keyCodeOf(e.key.keysym.sym), 0, (e.key.keysym.mod & KMOD_SHIFT) != 0,
                    (e.key.keysym.mod & KMOD_CTRL) != 0);
            return true;
        case SDL_KEYUP:
            keyUp(keyCodeOf(e.key.keysym.sym), 0, (e.key.keysym.mod & KMOD_SHIFT) != 0,
                  (e.key.keysym.mod & KMOD_CTRL) != 0);
            return true;
        case SDL_TEXTINPUT:
            textInput(e.text.text);
            return true;
        // Focus changes become activate and deactivate events. A size change counts only for the
        // display's own window, or for any window when the display has none.
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) display_.exposed();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                applicationEvents().dispatchEvent(std::make_shared<events::Event>(
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? APPLICATION_ACTIVATE : APPLICATION_DEACTIVATE));
            // The window's own size changes (the user's, or the system's).
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                (!display_.window() || e.window.windowID == SDL_GetWindowID(display_.window())))
                display_.resize(e.window.data1, e.window.data2);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            applicationEvents().dispatchEvent(std::make_shared<events::Event>(APPLICATION_ACTIVATE));
            return true;
        case SDL_QUIT:
            loop::EventLoop::instance().quit();
            return true;
        default:
            return false;
    }
}

// Empties SDL's queue on each call, so several moves between two frames are routed one by one, in
// order.
void InputRouter::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleSdlEvent(e);
}

}  // namespace platform::screen
