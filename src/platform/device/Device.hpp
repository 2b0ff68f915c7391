#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::device {

// Orientations of the app's window, as the stage names them.
namespace orientation {
constexpr const char* DEFAULT = "default";
constexpr const char* ROTATED_LEFT = "rotatedLeft";
constexpr const char* ROTATED_RIGHT = "rotatedRight";
constexpr const char* UPSIDE_DOWN = "upsideDown";
constexpr const char* UNKNOWN = "unknown";
}  // namespace orientation

// Aspect ratios the stage can be fixed to.
namespace aspectRatio {
constexpr const char* LANDSCAPE = "landscape";
constexpr const char* PORTRAIT = "portrait";
}  // namespace aspectRatio

// Sent by the device after the stage took another orientation.
class StageOrientationEvent : public platform::events::ClonedEvent<StageOrientationEvent, events::Event> {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    StageOrientationEvent(std::string type, std::string beforeOrientation, std::string afterOrientation)
        : ClonedEvent(std::move(type)), beforeOrientation(std::move(beforeOrientation)),
          afterOrientation(std::move(afterOrientation)) {}
    std::string beforeOrientation;
    std::string afterOrientation;
};

// Sent by the device when the soft keyboard opens or closes. `field` is
// the text field that asked for it, or null when the target is no text
// field.
class SoftKeyboardEvent : public platform::events::ClonedEvent<SoftKeyboardEvent, events::Event> {
public:
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
    SoftKeyboardEvent(std::string type, std::shared_ptr<display::DisplayObject> field)
        : ClonedEvent(std::move(type)), field(std::move(field)) {}
    std::shared_ptr<display::DisplayObject> field;
};

// A text field's loss of focus, sent on the field.
constexpr const char* FOCUS_OUT = "focusOut";

// What the platform tells of the device, and the window's orientation.
// Events: "orientationChange" (StageOrientationEvent) and
// "softKeyboardActivate"/"softKeyboardDeactivate" (SoftKeyboardEvent).
class Device : public events::EventDispatcher {
public:
    ~Device() override = default;

    // Capabilities.
    virtual std::string manufacturer() const = 0;    // e.g. "Android Linux", "Linux"
    virtual std::string os() const = 0;
    virtual std::string language() const = 0;       // "en"
    virtual bool localFileReadDisabled() const = 0;
    virtual double pixelAspectRatio() const = 0;
    virtual double screenDPI() const = 0;
    virtual bool touchAvailable() const = 0;
    virtual bool gesturesAvailable() const = 0;
    virtual std::vector<std::string> supportedGestures() const = 0;
    virtual bool cameraAvailable() const = 0;
    virtual std::vector<std::string> cameraNames() const = 0;

    // The main screen's visible bounds (the screen less the system's bars).
    virtual draw::Rectangle visibleBounds() const = 0;
    // The stage's full-screen size.
    virtual draw::Rectangle fullScreenBounds() const = 0;

    // Stage orientation. setOrientation only asks: the change comes later
    // as "orientationChange", or never when the system declines.
    virtual std::string orientation() const = 0;
    virtual std::string deviceOrientation() const = 0;
    virtual bool supportsOrientationChange() const = 0;
    virtual void setOrientation(const std::string& orientation) = 0;
    virtual void setAspectRatio(const std::string& aspectRatio) = 0;

    // The soft keyboard's rectangle in stage coordinates (empty when closed).
    virtual draw::Rectangle softKeyboardRect() const = 0;
    virtual void requestSoftKeyboard() = 0;
};

// The process's device: the installed one, else the SDL desktop device.
Device& device();
void setDevice(std::shared_ptr<Device> d);

}  // namespace platform::device
