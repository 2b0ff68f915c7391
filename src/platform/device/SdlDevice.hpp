#pragma once
#include "platform/device/Device.hpp"

struct SDL_Window;

namespace platform::device {

// The desktop as a device. The app's window stands for the device screen;
// the orientation is always "default" and rotation is unsupported.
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
    std::string orientation() const override { return orientation::DEFAULT; }
    std::string deviceOrientation() const override { return orientation::DEFAULT; }
    bool supportsOrientationChange() const override { return false; }
    void setOrientation(const std::string&) override {}
    void setAspectRatio(const std::string&) override {}
    draw::Rectangle softKeyboardRect() const override { return {}; }
    void requestSoftKeyboard() override {}

private:
    SDL_Window* window_;
    bool videoStarted_ = false;
};

}  // namespace platform::device
