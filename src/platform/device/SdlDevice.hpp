#pragma once
#include "platform/device/Device.hpp"

struct SDL_Window;

namespace platform::device {

// The desktop as a device. The app's window stands for the device screen.
// Turning the device turns the window: its width and height swap, and
// "orientationChange" follows on the loop's next turn. Without a window
// nothing turns (and no change is ever sent).
class SdlDevice : public Device {
public:
    explicit SdlDevice(SDL_Window* window = nullptr);
    ~SdlDevice() override;

    void setWindow(SDL_Window* window) { window_ = window; }

    std::string manufacturer() const override;
    std::string os() const override;
    std::string language() const override;
    bool localFileReadDisabled() const override { return false; }
    double pixelAspectRatio() const override { return 1; }
    double screenDPI() const override;
    bool touchAvailable() const override;
    bool gesturesAvailable() const override { return false; }
    std::vector<std::string> supportedGestures() const override { return {}; }
    bool cameraAvailable() const override { return false; }
    std::vector<std::string> cameraNames() const override { return {}; }
    draw::Rectangle visibleBounds() const override;
    draw::Rectangle fullScreenBounds() const override;
    std::string orientation() const override { return orientation_; }
    std::string deviceOrientation() const override { return orientation_; }
    bool supportsOrientationChange() const override { return window_ != nullptr; }
    // "default" and "upsideDown" stand the window wider than high,
    // "rotatedLeft" and "rotatedRight" higher than wide.
    void setOrientation(const std::string& orientation) override;
    void setAspectRatio(const std::string&) override {}
    draw::Rectangle softKeyboardRect() const override { return {}; }
    void requestSoftKeyboard() override {}

private:
    SDL_Window* window_;
    bool videoStarted_ = false;
    std::string orientation_ = orientation::DEFAULT;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::device
