#pragma once
#include "platform/device/Device.hpp"

namespace platform::device {

// A device whose answers tests set: manufacturer text, screen sizes, DPI,
// whether a requested rotation happens, and the soft keyboard.
class FakeDevice : public Device {
public:
    enum class Rotation {
        Succeeds,  // the stage takes the orientation on the loop's next turn
        Ignored,   // nothing happens
    };

    std::string manufacturer() const override { return manufacturerText; }
    std::string os() const override { return osText; }
    std::string language() const override { return languageCode; }
    bool localFileReadDisabled() const override { return fileReadDisabled; }
    double pixelAspectRatio() const override { return aspect; }
    double screenDPI() const override { return dpi; }
    bool touchAvailable() const override { return touch; }
    bool gesturesAvailable() const override { return gestures; }
    std::vector<std::string> supportedGestures() const override { return gestureNames; }
    bool cameraAvailable() const override { return camera; }
    std::vector<std::string> cameraNames() const override { return cameras; }
    draw::Rectangle visibleBounds() const override { return visible; }
    draw::Rectangle fullScreenBounds() const override { return fullScreen; }
    std::string orientation() const override { return orientation_; }
    std::string deviceOrientation() const override { return deviceOrientation_; }
    bool supportsOrientationChange() const override { return rotation == Rotation::Succeeds; }
    void setOrientation(const std::string& o) override;
    void setAspectRatio(const std::string& a) override { aspectRatios.push_back(a); }
    draw::Rectangle softKeyboardRect() const override { return keyboard; }
    void requestSoftKeyboard() override { ++keyboardRequests; }

    // Test controls.
    void setCurrentOrientation(const std::string& o) { orientation_ = o; }
    void setDeviceOrientation(const std::string& o) { deviceOrientation_ = o; }
    // The stage changes orientation by itself (the user turned the device).
    void turnTo(const std::string& o);
    // Opens the keyboard over `rect` for `field` (null: no text field).
    void openSoftKeyboard(const draw::Rectangle& rect, std::shared_ptr<display::DisplayObject> field);
    void closeSoftKeyboard(std::shared_ptr<display::DisplayObject> field);

    std::string manufacturerText = "Linux";
    std::string osText = "Linux";
    std::string languageCode = "en";
    bool fileReadDisabled = false;
    double aspect = 1;
    double dpi = 96;
    bool touch = false, gestures = false, camera = false;
    std::vector<std::string> gestureNames, cameras;
    draw::Rectangle visible{0, 0, 1024, 768};
    draw::Rectangle fullScreen{0, 0, 1920, 1080};
    draw::Rectangle keyboard;
    Rotation rotation = Rotation::Succeeds;

    std::vector<std::string> requestedOrientations;
    std::vector<std::string> aspectRatios;
    int keyboardRequests = 0;

private:
    std::string orientation_ = orientation::DEFAULT;
    std::string deviceOrientation_ = orientation::DEFAULT;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::device
