/*
 * Turns a network change into at most one message box, chosen from the views loaded on both stacks
 * and from the current view. When the network is back, the boxes are closed instead. The OK and
 * Wait buttons run the same check again, so a box comes back for as long as the network is off and
 * the views still call for it.
 */
#include <algorithm>

#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/Constants.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/views/ViewManager.hpp"

namespace services::viewService::controllers::mobile {

using constants::Constants;
using deviceDataService::DeviceDataServiceEvent;
using platform::base::Value;

// The flag avoids touching the device service when init never registered, and the service itself
// may already be gone.
OfflineHandler::~OfflineHandler() {
    if (listening_)
        if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
            device->removeEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
}

// Repeated calls do not register twice. Without a device service the flag stays false, so a later
// call can still succeed.
void OfflineHandler::init() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (listening_ || !device) return;
    device->addEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
    listening_ = true;
}

void OfflineHandler::onNetworkStatusChange(platform::events::Event&) { checkNetwork(); }

void OfflineHandler::checkNetwork() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (!device) return;
    if (device->isNetworkAvailable()) {
        ViewService::closeAllPopups();
        return;
    }
    // Either stack may be absent. An id found on both does no harm, since the loop below only sets
    // flags.
    std::vector<int> ids;
    if (viewService_->viewManager) ids = viewService_->viewManager->getLoadedViewIds();
    if (viewService_->independantViewManager)
        for (int id : viewService_->independantViewManager->getLoadedViewIds()) ids.push_back(id);
    bool unsupported = false, exception = false;
    for (int id : ids) {
        // Only the exact text "yes" counts as support; a missing attribute or "Yes" makes the view
        // unsupported.
        if (viewService_->getSubApplicationValueByAttribute(id, "offlineSupport") == std::optional<std::string>("yes"))
            continue;
        unsupported = true;
        // Looked at only for views without offline support. The loop does not stop at the first
        // unsupported view, because a later one may still be an exception and change which box is
        // shown.
        if (std::find(Constants::EXEPTIONS_ARRAY.begin(), Constants::EXEPTIONS_ARRAY.end(), id) !=
            Constants::EXEPTIONS_ARRAY.end())
            exception = true;
    }
    // The current view alone can silence both boxes, even if views loaded behind it need the
    // network.
    int current = viewService_->currentViewID();
    if (std::find(Constants::NO_POPUP_MESSAGE_NEEDED_IN_OFFLINE.begin(), Constants::NO_POPUP_MESSAGE_NEEDED_IN_OFFLINE.end(),
                  current) != Constants::NO_POPUP_MESSAGE_NEEDED_IN_OFFLINE.end())
        return;
    auto params = std::make_shared<platform::base::PlainObject>();
    // The exception box wins. With one plain unsupported view and one exception loaded, both flags
    // are true and the user gets the OK box without the choice to leave. With neither flag set,
    // nothing is shown.
    if (exception) {
        params->set("okCallback", Value::function([this](const std::vector<Value>&) {
                        checkNetwork();
                        return Value();
                    }));
        ViewService::showPopup(Constants::EXEPTIONS_MESSAGE_BODY, Constants::OFFLINE_MESSAGE_TITLE,
                               ViewService::POPUP_TYPE_INFORMATIONAL, ViewService::MODAL_SYSTEM, params);
    } else if (unsupported) {
        ViewService* service = viewService_;
        params->set("yesText", Value("Leave"));
        params->set("noText", Value("Wait"));
        // The network is tested again at the press, since it may have returned while the box was
        // open; in that case the user stays where they are.
        params->set("yesCallback", Value::function([service](const std::vector<Value>&) {
                        auto* d = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
                        if (d && !d->isNetworkAvailable()) service->loadView(constants::SubAppIDConstants::ARCADE_VIEW_ID);
                        return Value();
                    }));
        params->set("noCallback", Value::function([this](const std::vector<Value>&) {
                        checkNetwork();
                        return Value();
                    }));
        ViewService::showPopup(Constants::OFFLINE_MESSAGE_BODY, Constants::OFFLINE_MESSAGE_TITLE,
                               ViewService::POPUP_TYPE_QUESTION, ViewService::MODAL_SYSTEM, params);
    }
}

}  // namespace services::viewService::controllers::mobile
