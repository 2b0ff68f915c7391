/*
 * Keeps two kinds of answer apart: device facts are read from the platform at each call, while
 * resolution, tablet flag, orientation and reachability come from fields that setReady and the
 * event handlers fill. Before setReady those fields hold their defaults, so there is no
 * resolution, no network and no tablet. The private handlers are reached through the listener
 * members, which the constructor and setReady register and the destructor removes.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Device.hpp"
#include "platform/net/ReachabilityMonitor.hpp"
#include "services/deviceDataService/IController.hpp"

namespace services::deviceDataService {

class DeviceDataService;

// The controller of the installed app (on phones, tablets and desktops
// alike): facts from the platform's device, the screen measured in the
// current orientation, reachability of the configuration URL, rotation
// requests checked after ROTATION_CHECK_MS, and the Android soft keyboard.
class MobileController : public IController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::MobileController";
    // The shorter side must exceed this; exactly 4.5 does not count as a tablet.
    static constexpr double TABLET_SIZE_CUTOFF = 4.5;  // inches
    // How long a rotation request may wait for the orientation event before it is taken back.
    static constexpr double ROTATION_CHECK_MS = 3000;
    // The monitor's interval while its latest answer was negative.
    static constexpr double UNREACHABLE_POLL_MS = 10000;

    // The service and the device are borrowed and must outlive the controller, whose destructor
    // still removes listeners from the device.
    MobileController(DeviceDataService* service, platform::device::Device& device,
                     std::shared_ptr<platform::net::IHttpClient> http);
    ~MobileController() override;
    // The listeners are bound to this object's address, so those of a copy would still call the
    // first object.
    MobileController(const MobileController&) = delete;
    MobileController& operator=(const MobileController&) = delete;

    void setReady() override;
    bool isAndroid() override;
    bool isStandalone() override { return standalone_; }
    void setIsStandalone(bool value) override { standalone_ = value; }
    bool isWindows() override;
    bool isIOS() override;
    bool isTablet() override { return tablet_; }
    // The monitor is created by setReady, so it has to be tested before it is asked.
    bool isNetworkAvailable() override { return monitor_ && monitor_->hasAnswered() && monitor_->available(); }
    bool isDevice() override { return true; }
    std::string deviceManufacturer() override { return device_.manufacturer(); }
    std::string deviceLanguage() override { return device_.language(); }
    bool diskWriteAccess() override { return !device_.localFileReadDisabled(); }
    std::optional<ScreenPoint> screenResolution() override { return screenResolution_; }
    // The cast drops the fraction, so 1.5 gives 1.
    int pixelAspectRatio() override { return static_cast<int>(device_.pixelAspectRatio()); }
    // A density below 1 becomes 0, which computeTablet treats as unknown.
    int screenDPI() override { return static_cast<int>(device_.screenDPI()); }
    // The content has no fixed size of its own here, so it follows the measured screen.
    std::optional<ScreenPoint> fixedContentSize() override { return screenResolution_; }
    bool touchAvailable() override { return device_.touchAvailable(); }
    bool touchGesturesAvailable() override { return device_.gesturesAvailable(); }
    std::optional<std::vector<std::string>> supportedGestures() override { return device_.supportedGestures(); }
    bool cameraIsAvailable() override { return device_.cameraAvailable(); }
    std::vector<std::string> cameraNames() override { return device_.cameraNames(); }
    // Tells the requested orientation while a rotation is pending. It is also true before
    // setReady, when both texts are still empty.
    bool isLandscapeOrientation() override { return currentOrientation_ == landscapeOrientation_; }
    void rotateView(bool landscape = false) override;
    int portraitLetterboxSize() override { return 0; }
    std::string deviceOS() override { return device_.os(); }

    bool initialized() const { return initialized_; }
    bool rotationCheckArmed() const { return rotationCheck_ != 0; }
    // The wanted state: it can be true without a stage, when no listener is attached.
    bool followsResizes() const { return followingResizes_; }
    const platform::net::ReachabilityMonitor* monitor() const { return monitor_.get(); }

private:
    void measureScreen();
    // Runs once, from setReady; later resizes do not change the flag.
    void computeTablet();
    void followResizes(bool on);
    void stopRotationCheck();
    void onStatus(platform::events::Event&);
    void onResize(platform::events::Event&);
    void onOrientationChange(platform::events::Event&);
    void onRotationCheck();
    void onSoftKeyboardActivate(platform::events::Event&);
    void onSoftKeyboardDeactivate(platform::events::Event&);
    void onFieldFocusOut(platform::events::Event&);
    void releaseField();
    platform::display::DisplayObjectContainer* rootView() const;

    DeviceDataService* service_;  // the owner
    platform::device::Device& device_;
    std::shared_ptr<platform::net::IHttpClient> http_;
    // Borrowed from the root view in setReady, and null if there was no root view then.
    platform::display::Stage* stage_ = nullptr;
    std::optional<ScreenPoint> screenResolution_;
    bool standalone_ = false;
    bool tablet_ = false;
    bool initialized_ = false;
    bool followingOrientation_ = false;
    bool followingResizes_ = false;
    bool followingSoftKeyboard_ = false;
    std::string landscapeOrientation_;
    std::string portraitOrientation_;
    // The expected orientation: rotateView sets it ahead of the device's confirmation, and
    // onRotationCheck reverts it if none comes.
    std::string currentOrientation_;
    // Set by the orientation event, and cleared by each accepted request and by the check.
    bool orientationChanged_ = false;
    // The timer's id, with 0 meaning that no check is pending.
    uint64_t rotationCheck_ = 0;
    // Also serves as the mark that setReady has run.
    std::shared_ptr<platform::net::ReachabilityMonitor> monitor_;
    // Weak, so that following the keyboard does not keep a removed field alive.
    std::weak_ptr<platform::display::DisplayObject> keyboardField_;

    // The listeners are members so that the same object serves for both adding and removing.
    platform::events::Listener statusListener_ = platform::events::Listener::bind(this, &MobileController::onStatus);
    platform::events::Listener resizeListener_ = platform::events::Listener::bind(this, &MobileController::onResize);
    platform::events::Listener orientationListener_ =
        platform::events::Listener::bind(this, &MobileController::onOrientationChange);
    platform::events::Listener keyboardOnListener_ =
        platform::events::Listener::bind(this, &MobileController::onSoftKeyboardActivate);
    platform::events::Listener keyboardOffListener_ =
        platform::events::Listener::bind(this, &MobileController::onSoftKeyboardDeactivate);
    platform::events::Listener focusOutListener_ =
        platform::events::Listener::bind(this, &MobileController::onFieldFocusOut);
};

}  // namespace services::deviceDataService
