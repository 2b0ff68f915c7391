/*
 * Answers questions about the device by passing them to a controller that is built on the first
 * one asked. Calls go down through controller(), and changes come back up through the four public
 * callbacks, which end in the service's own initialization or in events. A custom HTTP client
 * therefore has to be set before any forwarded query or init(), since either creates the
 * controller.
 */
#pragma once
#include <memory>

#include "platform/net/Http.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/deviceDataService/IController.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace platform::device {
class Device;
}

namespace services::deviceDataService {

// The one place that knows the device. Ready once the first reachability
// answer of the configuration URL has come.
class DeviceDataService : public serviceBase::ServiceBase, public virtual IDeviceDataService {
public:
    // Serves both as the service name given to ServiceBase and as the name for class registration.
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::DeviceDataService";

    DeviceDataService();
    ~DeviceDataService() override;

    void init() override;

    // Even a plain query like this one may create the controller, which is why these getters are
    // not const.
    std::string deviceManufacturer() override { return controller().deviceManufacturer(); }
    std::string deviceLanguage() override { return controller().deviceLanguage(); }
    bool diskWriteAccess() override { return controller().diskWriteAccess(); }
    bool isAndroid() override { return controller().isAndroid(); }
    bool isWindows() override { return controller().isWindows(); }
    bool isIOS() override { return controller().isIOS(); }
    bool isTablet() override { return controller().isTablet(); }
    std::optional<ScreenPoint> screenResolution() override { return controller().screenResolution(); }
    int pixelAspectRatio() override { return controller().pixelAspectRatio(); }
    int screenDPI() override { return controller().screenDPI(); }
    std::optional<ScreenPoint> fixedContentSize() override { return controller().fixedContentSize(); }
    bool touchAvailable() override { return controller().touchAvailable(); }
    bool touchGesturesAvailable() override { return controller().touchGesturesAvailable(); }
    std::optional<std::vector<std::string>> supportedGestures() override { return controller().supportedGestures(); }
    bool cameraIsAvailable() override { return controller().cameraIsAvailable(); }
    std::vector<std::string> cameraNames() override { return controller().cameraNames(); }
    bool isNetworkAvailable() override { return controller().isNetworkAvailable(); }
    bool isDevice() override { return controller().isDevice(); }
    // Fixed here and not asked of the controller, so it does not create one.
    bool isDesktop() override { return false; }
    bool isStandalone() override { return controller().isStandalone(); }
    void setIsStandalone(bool value) override { controller().setIsStandalone(value); }
    bool isLandscapeOrientation() override { return controller().isLandscapeOrientation(); }
    // A default argument follows the static type of the call: this one applies through
    // DeviceDataService, while a call through the interface uses whatever the interface declares.
    void rotateView(bool landscape = false) override { controller().rotateView(landscape); }
    int portraitLetterboxSize() override { return controller().portraitLetterboxSize(); }

    // Called back by the controller; nothing else calls them.
    void serviceInitialized();
    void networkStatusChanged();
    void screenSizeChanged();
    void rotationNotComplete();

    // The HTTP client of the reachability probe (the shared one unless set
    // before the controller is made).
    void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) { http_ = std::move(client); }
    // The reference stays valid as long as the service lives, since the controller is not replaced
    // once made.
    IController& controller();

    // The package's registration.
    static void registerPackage();

private:
    // Null until a client is set or the controller is created.
    std::shared_ptr<platform::net::IHttpClient> http_;
    // Declared after http_, so it is destroyed first, while the service still holds its client.
    // The controller is given a plain pointer to this service and must not use it beyond the
    // service's life.
    std::unique_ptr<IController> controller_;
};

}  // namespace services::deviceDataService
