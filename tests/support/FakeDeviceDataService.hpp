/*
 * Answers device questions from plain public fields that a test writes, with the other answers
 * fixed to a touchless, cameraless Linux machine. The getters read the fields at call time, so a
 * change shows on the next call. Writing a field sends no event. setNetwork() is the one member
 * here that changes a fact and also announces it through the service's own dispatcher.
 */
#pragma once
// A device data service whose answers a test sets; registered in the core
// under the real one's content name "DeviceDataService".
#include "serviceBase/ServiceBase.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace testsupport {

class FakeDeviceDataService : public serviceBase::ServiceBase,
                              public virtual services::deviceDataService::IDeviceDataService {
public:
    using ScreenPoint = services::deviceDataService::ScreenPoint;
    FakeDeviceDataService() : ServiceBase("com.pomarly.tests.deviceData::FakeDeviceDataService") {}

    std::string deviceManufacturer() override { return "Linux"; }
    std::string deviceLanguage() override { return "en"; }
    bool diskWriteAccess() override { return true; }
    bool isAndroid() override { return android; }
    bool isWindows() override { return false; }
    bool isIOS() override { return ios; }
    bool isTablet() override { return false; }
    // The resolution and the fixed content size come from the same field, which fits the pixel
    // ratio of 1 and the letterbox of 0. Resetting the field to nullopt makes both answers empty.
    std::optional<ScreenPoint> screenResolution() override { return screen; }
    int pixelAspectRatio() override { return 1; }
    int screenDPI() override { return 96; }
    std::optional<ScreenPoint> fixedContentSize() override { return screen; }
    bool touchAvailable() override { return false; }
    bool touchGesturesAvailable() override { return false; }
    std::optional<std::vector<std::string>> supportedGestures() override { return std::vector<std::string>{}; }
    bool cameraIsAvailable() override { return false; }
    std::vector<std::string> cameraNames() override { return {}; }
    bool isNetworkAvailable() override { return network; }
    // Independent of isDesktop(), which stays false: with the field false, neither answer is true.
    bool isDevice() override { return device; }
    bool isDesktop() override { return false; }
    bool isStandalone() override { return standalone; }
    void setIsStandalone(bool v) override { standalone = v; }
    bool isLandscapeOrientation() override { return landscape; }
    // A rotation request is ignored, so the landscape field keeps its value until a test writes
    // it.
    void rotateView(bool) override {}
    int portraitLetterboxSize() override { return 0; }

    // Changes the network state and reports it as the real service does
    // ("NETWORK_STATUS_CHANGE", the new state readable in the handlers).
    void setNetwork(bool available) {
        // The event goes out even when the value is unchanged.
        network = available;
        dispatchEvent(std::make_shared<services::deviceDataService::DeviceDataServiceEvent>(
            coreRef(), serviceName(), services::deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
            nullptr));
    }

    bool network = true;
    bool standalone = false;
    bool device = true;
    bool landscape = true;
    bool android = false;
    bool ios = false;
    // Not tied to the landscape flag: a test that wants portrait sets both, for example 800 by
    // 1280 and landscape false.
    std::optional<ScreenPoint> screen = ScreenPoint{1280, 800};
};

}  // namespace testsupport
