/*
 * Holds back a view's creation until the device has the orientation it asks for, keeping the rest
 * of the work as a stored callback. If no turn is needed the callback runs at once; otherwise the
 * cover goes up and the device is told to turn. A screen size event then runs the callback, while
 * a failure event drops it and offers to load the last view again.
 */
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"

namespace services::viewService::controllers::mobile {

using deviceDataService::DeviceDataServiceEvent;
using platform::base::Value;

RotateController::RotateController(ViewService* viewService, MobileController* mobileController)
    : viewService_(viewService), mobileController_(mobileController) {}

RotateController::~RotateController() { listen(false); }

// The two listeners go on and off as a pair. Without a device service the flag is left unchanged,
// so it still tells what is registered.
void RotateController::listen(bool on) {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (on == listening_ || !device) return;
    listening_ = on;
    if (on) {
        device->addEventListener(DeviceDataServiceEvent::SCREEN_SIZE_CHANGE, sizeListener_);
        device->addEventListener(DeviceDataServiceEvent::ROTATE_FAILED_TO_COMPLETE, failedListener_);
    } else {
        device->removeEventListener(DeviceDataServiceEvent::SCREEN_SIZE_CHANGE, sizeListener_);
        device->removeEventListener(DeviceDataServiceEvent::ROTATE_FAILED_TO_COMPLETE, failedListener_);
    }
}

// Storing the new callback discards one still waiting, which then does not run. On a landscape
// device "portrait" starts a turn, while "landscape", "any" or an unknown text goes straight to
// the callback.
void RotateController::rotateIfApplicable(int viewID, const std::string& requestedOrientation,
                                          std::function<void()> callbackAfterRotation) {
    viewID_ = viewID;
    callback_ = std::move(callbackAfterRotation);
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    bool landscape = device ? device->isLandscapeOrientation() : true;
    if (requestedOrientation == PORTRAIT && landscape) return turn(false);
    if (requestedOrientation == LANDSCAPE && !landscape) return turn(true);
    // Moved out and cleared before the call, because the callback may itself ask for a rotation;
    // clearing afterwards would wipe out that new request.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

// The cover goes up first so that it hides the turn, and the listeners are set before rotateView
// so that an event sent during that call is caught.
void RotateController::turn(bool landscape) {
    mobileController_->showTopLoadingScreen(viewID_);
    listen(true);
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE) device->rotateView(landscape);
}

// The first size change after the request is taken as the end of the turn.
void RotateController::onScreenSizeChange(platform::events::Event&) {
    listen(false);
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

void RotateController::onRotateFailed(platform::events::Event&) {
    listen(false);
    callback_ = nullptr;
    auto params = std::make_shared<platform::base::PlainObject>();
    ViewService* service = viewService_;
    MobileController* mobile = mobileController_;
    // The id is kept in a local before the unload, which could change the service's record. The
    // cover is taken down before the load, so that a cover put up by the new attempt stays.
    params->set("okCallback", Value::function([service, mobile](const std::vector<Value>&) {
                    int last = service->lastViewLoaded;
                    service->unloadView(last);
                    if (auto* cover = mobile->topLoadingScreenController()) cover->removeTopLoadingScreen();
                    service->loadView(last);
                    return Value();
                }));
    ViewService::showPopup(ROTATION_FAILED, "", ViewService::POPUP_TYPE_INFORMATIONAL, ViewService::MODAL_SYSTEM, params);
}

}  // namespace services::viewService::controllers::mobile
