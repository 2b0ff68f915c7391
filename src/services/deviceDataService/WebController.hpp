/*
 * Gives a client in a page fixed answers for most questions, so callers need no special case for
 * it. It holds no changing state and starts no timers or listeners: setters and rotation requests
 * have no effect, and the service hears from it only in setReady.
 */
#pragma once
#include "services/deviceDataService/IController.hpp"

namespace platform::display {
// Only a pointer is kept here, so the declaration is enough.
class Stage;
}

namespace services::deviceDataService {

class DeviceDataService;

// The controller of a client inside a web page: no device facts; the size
// comes from the page. The installed app never makes it.
class WebController : public IController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::WebController";

    // Both pointers are borrowed. The stage may be null; pixelAspectRatio then gives 0.
    WebController(DeviceDataService* service, platform::display::Stage* stage) : service_(service), stage_(stage) {}

    void setReady() override;
    bool isAndroid() override { return false; }
    bool isStandalone() override { return false; }
    // The value is dropped, and isStandalone stays false.
    void setIsStandalone(bool) override {}
    bool isWindows() override { return false; }
    bool isIOS() override { return false; }
    bool isTablet() override { return false; }
    // Constant, as no reachability probe runs for this client.
    bool isNetworkAvailable() override { return true; }
    bool isDevice() override { return false; }
    std::string deviceManufacturer() override { return ""; }
    std::string deviceLanguage() override { return ""; }
    bool diskWriteAccess() override { return false; }
    std::optional<ScreenPoint> screenResolution() override;
    int pixelAspectRatio() override;
    int screenDPI() override { return 1; }
    // Independent of the page's real size, which screenResolution reports.
    std::optional<ScreenPoint> fixedContentSize() override { return ScreenPoint{800, 600}; }
    bool touchAvailable() override { return false; }
    bool touchGesturesAvailable() override { return false; }
    std::optional<std::vector<std::string>> supportedGestures() override { return std::nullopt; }
    bool cameraIsAvailable() override { return false; }
    std::vector<std::string> cameraNames() override { return {}; }
    bool isLandscapeOrientation() override { return true; }
    // Ignored without a failure report, in keeping with an orientation that is always landscape.
    void rotateView(bool) override {}
    int portraitLetterboxSize() override { return 0; }
    std::string deviceOS() override;

private:
    DeviceDataService* service_;
    platform::display::Stage* stage_;
};

}  // namespace services::deviceDataService
