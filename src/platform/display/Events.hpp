/*
 * Defines the event objects that carry pointer and key input to listeners in the display tree,
 * plus the focus event names and key codes that go with them. MouseEvent and KeyboardEvent pass
 * their own type to ClonedEvent and add public fields, set once by the constructor. The event type
 * is a string, so the constants serve both for creating an event and for comparing its type.
 */
#pragma once
#include <string>

#include "platform/events/Event.hpp"

namespace platform::display {

// MouseEvent stores only a pointer to it, so this declaration is enough and the full class header
// stays out of here.
class DisplayObject;

// Pointer events of the classic tree; they travel capture → target → bubble.
class MouseEvent : public platform::events::ClonedEvent<MouseEvent, events::Event> {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0, double localY = 0,
               double stageX = 0, double stageY = 0, bool buttonDown = false, int delta = 0,
               DisplayObject* relatedObject = nullptr)
        : ClonedEvent(std::move(type), bubbles, cancelable), localX(localX), localY(localY), stageX(stageX),
          stageY(stageY), buttonDown(buttonDown), delta(delta), relatedObject(relatedObject) {}
    std::string qualifiedClassName() const override { return "platform.events::MouseEvent"; }
    double localX, localY, stageX, stageY;
    bool buttonDown;
    int delta;
    // A raw pointer: an event kept after its dispatch must not follow it once that object is gone.
    DisplayObject* relatedObject;  // never owns
};

class KeyboardEvent : public platform::events::ClonedEvent<KeyboardEvent, events::Event> {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    // Bubbling and cancelling are fixed to true here, while MouseEvent leaves both to its caller
    // and is not cancelable by default.
    KeyboardEvent(std::string type, uint32_t charCode = 0, uint32_t keyCode = 0, bool shiftKey = false,
                  bool ctrlKey = false)
        : ClonedEvent(std::move(type), true, true), charCode(charCode), keyCode(keyCode), shiftKey(shiftKey),
          ctrlKey(ctrlKey) {}
    uint32_t charCode, keyCode;
    bool shiftKey, ctrlKey;
};

// "focusIn" / "focusOut" are plain bubbling events of the object.
struct FocusEvents {
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
};

// Key codes of the keys that text fields act on.
namespace keys {
// These are key codes, not characters: 46 is also the ASCII code of a full stop and 39 that of an
// apostrophe, so compare them with keyCode and not with charCode.
constexpr uint32_t BACKSPACE = 8;
constexpr uint32_t TAB = 9;
constexpr uint32_t ENTER = 13;
constexpr uint32_t ESCAPE = 27;
constexpr uint32_t END = 35;
constexpr uint32_t HOME = 36;
constexpr uint32_t LEFT = 37;
constexpr uint32_t RIGHT = 39;
constexpr uint32_t DELETE = 46;
}  // namespace keys

}  // namespace platform::display
