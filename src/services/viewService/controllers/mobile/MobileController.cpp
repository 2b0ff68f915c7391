/*
 * Builds the four device helpers, passes calls on to them and delays the offline handling until
 * the core reports that all its content has loaded. That report is awaited once.
 */
#include "services/viewService/controllers/mobile/MobileController.hpp"

#include "services/viewService/ViewService.hpp"

namespace services::viewService::controllers::mobile {

// The rotation helper gets this object because it shows the loading cover through it. Without a
// core there is no event to wait for, and the offline handler is not started from here.
MobileController::MobileController(ViewService* viewService) : viewService_(viewService) {
    background_ = std::make_unique<BackgroundController>(viewService);
    topLoadingScreen_ = std::make_unique<TopLoadingScreenController>(viewService);
    rotate_ = std::make_unique<RotateController>(viewService, this);
    offline_ = std::make_unique<OfflineHandler>(viewService);
    if (auto* core = viewService_->coreRef()) {
        core->addEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), coreListener_);
        waitingForCore_ = true;
    }
}

MobileController::~MobileController() {
    if (waitingForCore_)
        if (auto* core = viewService_->coreRef()) core->removeEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), coreListener_);
}

// Unhooks itself first, so init is called once from here. The init call gives up silently if there
// is no device data service.
void MobileController::onAllCoreContentLoaded(platform::events::Event&) {
    if (auto* core = viewService_->coreRef()) core->removeEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), coreListener_);
    waitingForCore_ = false;
    offline_->init();
}

// The callback may run before this returns if no turn is needed, or later on the screen size
// event. It is dropped if the turn fails or a newer request arrives.
void MobileController::rotateIfApplicable(int viewID, const std::string& orientationValue,
                                          std::function<void()> callbackAfterRotation) {
    rotate_->rotateIfApplicable(viewID, orientationValue, std::move(callbackAfterRotation));
}

void MobileController::showTopLoadingScreen(int viewID) { topLoadingScreen_->showTopLoadingScreen(viewID); }
void MobileController::addMainBackground() { background_->addMainBackground(); }
void MobileController::addPortraitFraming() { background_->addPortraitFraming(); }
void MobileController::removePortraitFraming() { background_->removePortraitFraming(); }

}  // namespace services::viewService::controllers::mobile
