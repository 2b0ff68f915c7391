#pragma once
#include <optional>
#include <string>
#include <vector>

namespace services::deviceDataService {

// Two whole numbers: x the width, y the height in pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The questions about the device: its system, screen, touch and camera, the
// reachability of the world's API host and the window's orientation. The
// service asks them of its client's controller and answers them itself.
class IDeviceAnswers {
public:
    virtual ~IDeviceAnswers() = default;

    virtual std::string deviceManufacturer() = 0;
    virtual std::string deviceLanguage() = 0;
    virtual bool diskWriteAccess() = 0;
    virtual bool isAndroid() = 0;
    virtual bool isWindows() = 0;
    virtual bool isIOS() = 0;
    virtual bool isTablet() = 0;
    // No value until the screen is first measured.
    virtual std::optional<ScreenPoint> screenResolution() = 0;
    virtual int pixelAspectRatio() = 0;
    virtual int screenDPI() = 0;
    virtual std::optional<ScreenPoint> fixedContentSize() = 0;
    virtual bool touchAvailable() = 0;
    virtual bool touchGesturesAvailable() = 0;
    // Null where the platform has no gesture list.
    virtual std::optional<std::vector<std::string>> supportedGestures() = 0;
    virtual bool cameraIsAvailable() = 0;
    virtual std::vector<std::string> cameraNames() = 0;
    // The latest reachability answer; false before the first.
    virtual bool isNetworkAvailable() = 0;
    virtual bool isDevice() = 0;
    virtual bool isStandalone() = 0;
    virtual void setIsStandalone(bool value) = 0;
    virtual bool isLandscapeOrientation() = 0;
    virtual void rotateView(bool landscape = false) = 0;
    virtual int portraitLetterboxSize() = 0;
};

}  // namespace services::deviceDataService
