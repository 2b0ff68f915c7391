/*
 * Carries ad requests to the hosting page and turns the page's answers into AdEvents. Each video
 * request first registers the callbacks for its outcomes and then calls the page, so an answer
 * given during the call is not lost. The view service's events drive the ad refresh, while opt-out
 * and blocker state are read afresh from the configuration and the registry at each question.
 */
#include "services/adService/controllers/AdControllerWeb.hpp"

#include "base/Report.hpp"
#include "platform/app/PageBridge.hpp"
#include "services/adService/AdService.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/adService/events/AdEvent.hpp"
#include "services/viewService/events/ViewEvent.hpp"

namespace services::adService::controllers {

using base::Report;
using constants::AdServiceConstants;
using events::AdEvent;
using platform::base::Value;
using viewService::events::ViewEvent;

namespace {
// Has to name each callback that showModalVideo registers: withdrawModalCallbacks goes by this
// list, and a name left out would stay with the page after the video ended.
const char* const MODAL_CALLBACKS[] = {"onModalVideoComplete", "onModalVideoIncomplete", "onModalVideoNone",
                                       "onModalVideoTagSuccess"};
}  // namespace

AdControllerWeb::AdControllerWeb(AdService* service) : AdControllerBase(service) {
    viewListener_ = platform::events::Listener::bind(this, &AdControllerWeb::onViewEvent);
    auto* views = ServiceUtilityAccessor::VIEW_SERVICE;
    subscriptions_.add(views, ViewEvent::VIEW_LOADED_EVENT, viewListener_);
    subscriptions_.add(views, ViewEvent::VIEW_UNLOADED_EVENT, viewListener_);
}

AdControllerWeb::~AdControllerWeb() = default;

std::string AdControllerWeb::getZone() { return std::to_string(AdServiceConstants::WEB_AD_ZONE_ID); }

void AdControllerWeb::onViewEvent(platform::events::Event& event) {
    // Loaded and unloaded events both arrive here, so the ads are refreshed when the shop view
    // opens and again when it closes.
    auto* view = dynamic_cast<ViewEvent*>(&event);
    if (view && view->affectedViewID() == POMARLY_SHOP_VIEW_ID) refreshExternalAds();
}

void AdControllerWeb::showPreRoll(const std::string& origin) {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    const bool blocker = registry && registry->setting().IS_AD_BLOCKER_ENABLED();
    if (config_ && !config_->getIsAdOptedOut() && platform::app::pageBridge() && !blocker) {
        raiseOnPageCallback("onPreRollVideoDone", AdEvent::VIDEO_COMPLETE);
        callPage("preRollPopup", {Value(origin)});
        return;
    }
    Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(), PRE_ROLL_REFUSED);
}

bool AdControllerWeb::hasAdBlockerEnabled() {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    if (!registry || !registry->setting().IS_AD_BLOCKER_ENABLED()) return false;
    auto* model = ServiceUtilityAccessor::MODEL_SERVICE;
    auto user = model ? model->getUserModel() : nullptr;
    const int tier = user ? user->tier() : 0;
    // The tier decides about the warning view, not about the result: tiers 3 and 1 get the view,
    // while tier 2, or 0 for no user, still gets true without it. Each call asks for the view
    // again.
    if (tier == AdServiceConstants::ALUMNI || tier == AdServiceConstants::FREE_USER) {
        if (auto* views = ServiceUtilityAccessor::VIEW_SERVICE)
            views->loadIndependantView(AdServiceConstants::BLOCKER_WARNING_ID, std::nullopt, nullptr, true);
    }
    return true;
}

bool AdControllerWeb::isUserOptedOut() { return config_ && config_->getIsAdOptedOut(); }

void AdControllerWeb::showModalVideo(bool adCheckRequested, const std::string& tag) {
    registerPageCallback("onModalVideoComplete", [this] { endModalVideo(AdEvent::MODAL_VIDEO_COMPLETE); });
    registerPageCallback("onModalVideoIncomplete", [this] { endModalVideo(AdEvent::MODAL_VIDEO_INCOMPLETE); });
    registerPageCallback("onModalVideoNone", [this] { endModalVideo(AdEvent::MODAL_VIDEO_NONE); });
    // Not a final outcome: this callback raises its event and stays registered, where the three
    // above withdraw the whole set.
    raiseOnPageCallback("onModalVideoTagSuccess", AdEvent::MODAL_VIDEO_TAG_SUCCESS);
    // An empty tag falls back on the one init read from the settings; if that is empty too, the
    // page is not called.
    const std::string videoTag = tag.empty() ? _adTag : tag;
    if (!videoTag.empty()) callPage("showModalVideo", {Value(adCheckRequested), Value(videoTag)});
}

void AdControllerWeb::withdrawModalCallbacks() {
    for (const char* name : MODAL_CALLBACKS) registerPageCallback(name, nullptr);
}

// A final outcome: the four callbacks go first, then the event.
void AdControllerWeb::endModalVideo(const char* eventIdentifier) {
    // A listener may start another modal video from within the event; withdrawing after the
    // dispatch would remove the callbacks that video had just registered.
    withdrawModalCallbacks();
    if (service()) service()->dispatchAdEvent(eventIdentifier);
}

void AdControllerWeb::reallyShowModalVideo() { callPage("reallyShowModalVideo"); }

}  // namespace services::adService::controllers
