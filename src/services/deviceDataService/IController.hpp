#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/deviceDataService/IDeviceDataService.hpp"

namespace services::deviceDataService {

// Answers the device data service's questions for one kind of client.
class IController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::IController";
    virtual ~IController() = default;

    virtual void setReady() = 0;
    virtual bool isAndroid() = 0;
    virtual bool isStandalone() = 0;
    virtual void setIsStandalone(bool value) = 0;
    virtual bool isWindows() = 0;
    virtual bool isIOS() = 0;
    virtual bool isTablet() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual bool isDevice() = 0;
    virtual std::string deviceManufacturer() = 0;
    virtual std::string deviceLanguage() = 0;
    virtual bool diskWriteAccess() = 0;
    virtual std::optional<ScreenPoint> screenResolution() = 0;
    virtual int pixelAspectRatio() = 0;
    virtual int screenDPI() = 0;
    virtual std::optional<ScreenPoint> fixedContentSize() = 0;
    virtual bool touchAvailable() = 0;
    virtual bool touchGesturesAvailable() = 0;
    virtual std::optional<std::vector<std::string>> supportedGestures() = 0;
    virtual bool cameraIsAvailable() = 0;
    virtual std::vector<std::string> cameraNames() = 0;
    virtual bool isLandscapeOrientation() = 0;
    virtual void rotateView(bool landscape = false) = 0;
    virtual int portraitLetterboxSize() = 0;
    virtual std::string deviceOS() = 0;
};

}  // namespace services::deviceDataService
