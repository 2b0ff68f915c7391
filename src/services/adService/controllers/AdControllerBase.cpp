/*
 * Turns the arrival of a member's configuration into a fresh did-you-know pool and an ad-server
 * request, and builds the texts and page calls used by both platforms' controllers. Control runs
 * from the core's loaded event through getPConfigFromModelService to onPConfigReady, then into the
 * virtual init, where a derived controller adds its steps. Ad calls can come at any time and read
 * config_ and pool_ as they stand, so each copes with null. Server answers and page callbacks test
 * a weak reference first, which needs the controller to be owned by a shared_ptr.
 */
#include "services/adService/controllers/AdControllerBase.hpp"

#include "base/Report.hpp"
#include "platform/app/PageBridge.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"
#include "services/adService/AdService.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/adService/controllers/AdPoolController.hpp"
#include "services/adService/events/AdEvent.hpp"
#include "services/adService/models/AdModel.hpp"
#include "services/modelService/events/ModelEvent.hpp"

namespace services::adService::controllers {

using base::Report;
using constants::AdServiceConstants;
using platform::base::Value;
namespace text = platform::base::text;

AdControllerBase::AdControllerBase(AdService* service) : service_(service) {
    allLoadedListener_ = platform::events::Listener::bind(this, &AdControllerBase::onAllCoreContentLoaded);
    configListener_ = platform::events::Listener::bind(this, &AdControllerBase::onConfigReady);
    poolListener_ = platform::events::Listener::bind(this, &AdControllerBase::onPoolAdLoaded);
    // CORE has to be set before the controller is built: with a null slot the start-up event is
    // not subscribed to and the chain does not start by itself.
    if (auto* core = ServiceUtilityAccessor::CORE)
        subscriptions_.add(core, core->ALL_CORE_CONTENT_LOADED_EVENT(), allLoadedListener_);
}

AdControllerBase::~AdControllerBase() {
    subscriptions_.removeAll();
    if (pool_) {
        // The pool was given this controller's bare pointer, and poolController() lets others
        // share the pool, so dropping the shared_ptr alone may not end it; release has to be
        // called.
        pool_->removeEventListener(AdPoolController::AD_HAS_BEEN_LOADED, poolListener_);
        pool_->release();
    }
    if (service_)
        for (uint64_t id : configRequests_) service_->httpClient().cancel(id);
    // The names are withdrawn on the page directly: registerPageCallback would erase from
    // pageCallbacks_ while this loop walks it.
    if (auto* page = platform::app::pageBridge())
        for (const auto& name : pageCallbacks_) page->addCallback(name, nullptr);
}

bool AdControllerBase::onDevice() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

// Start-up ---------------------------------------------------------------------

void AdControllerBase::onAllCoreContentLoaded(platform::events::Event&) {
    // One start is enough: a second core event would otherwise run the chain again and replace the
    // pool.
    if (auto* core = ServiceUtilityAccessor::CORE) subscriptions_.remove(core->ALL_CORE_CONTENT_LOADED_EVENT());
    getPConfigFromModelService();
}

void AdControllerBase::getPConfigFromModelService() {
    auto* model = ServiceUtilityAccessor::MODEL_SERVICE;
    if (!model) return;
    // Subscribing comes before the look at the present configuration, so one that is already there
    // and those that follow both lead to onPConfigReady.
    subscriptions_.add(model, modelService::events::ModelEvent::CONFIG_READY, configListener_);
    if (model->getPConfig()) onPConfigReady();
}

void AdControllerBase::onConfigReady(platform::events::Event&) { onPConfigReady(); }

void AdControllerBase::onPConfigReady() {
    auto* model = ServiceUtilityAccessor::MODEL_SERVICE;
    config_ = model ? model->getPConfig() : nullptr;
    // A failed or unreadable answer leaves adConfiguration_ null, so the next member configuration
    // asks again.
    if (adConfiguration_.isNullish()) getPomarlyAdConfig();
    init();
}

void AdControllerBase::init() {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    _adUnitID = registry ? registry->setting().VAST_ID().value_or("") : std::string();
    _adTag = registry ? registry->setting().VAST_TAG().value_or("") : std::string();
    replacePool();
}

// The old pool is let go of completely: its listener, its loads and its ad
// (the picture's pixels). A first request it had not answered yet is asked
// of the new pool, so that it is answered once.
void AdControllerBase::replacePool() {
    bool unanswered = false;
    if (pool_) {
        pool_->removeEventListener(AdPoolController::AD_HAS_BEEN_LOADED, poolListener_);
        // Read before release and joined with the postponed flag below: one loadAd on the new pool
        // serves both kinds of waiting request.
        unanswered = pool_->isAdToBeShowedFirstTime();
        pool_->release();
    }
    pool_ = std::make_shared<AdPoolController>(service_, this);
    pool_->addEventListener(AdPoolController::AD_HAS_BEEN_LOADED, poolListener_);
    if (_postponedRequestToLoadAd || unanswered) {
        _postponedRequestToLoadAd = false;
        pool_->loadAd();
    }
}

// The ad configuration ---------------------------------------------------------

void AdControllerBase::getPomarlyAdConfig() {
    if (!service_) return;
    const std::string address =
        getAdsUrl() + "?zoneid=" + std::to_string(AdServiceConstants::CONFIG_AD_ZONE_ID) + "&mobile=1";
    auto request = platform::net::HttpRequest::get(address);
    request.maxResponseBytes = AdServiceConstants::MAX_CONFIG_BYTES;
    request.reportsReachability = false;  // the ad host is not ours
    // The answer may come after the controller is gone, hence the weak reference, tested before
    // any member is touched. The id sits in shared storage because the handler is built before
    // send returns it.
    auto weak = std::weak_ptr<platform::base::Object>(weak_from_this());
    auto id = std::make_shared<uint64_t>(0);
    *id = service_->httpClient().send(std::move(request), [this, weak, id, address](
                                                              const platform::net::HttpResponse& response) {
        if (!weak.lock()) return;
        configRequests_.erase(*id);
        if (!response.ok() || response.status >= 400) {
            platform::base::trace("[AdService] (onReviveContentNotLoaded) Failed to load Pomarly config");
            return;
        }
        platform::base::trace("[AdService] (onReviveContentLoaded) Pomarly config ad loaded");
        if (response.body.empty()) return;
        if (auto parsed = platform::json::tryParse(response.body))
            adConfiguration_ = *parsed;
        else
            platform::base::trace("ERROR invalid JSON string returned from: " + address);
    });
    configRequests_.insert(*id);
}

// The caller gets null in each unusable case: no configuration read yet, one that is not an
// object, and an fcConfig that is missing or falsy.
Value AdControllerBase::getFloatyClickyConfig() {
    if (!adConfiguration_.isObject()) return nullptr;
    Value member = adConfiguration_.asObject()->get("fcConfig");
    if (member.isNullish() || !member.truthy()) return nullptr;
    return member;
}

// Addresses and the b-string ---------------------------------------------------

std::string AdControllerBase::ensureProtocolsMatch(const std::string& url) {
    if (url.empty()) return url;
    if (!onDevice()) return text::replaceAll(url, "http://", "https://");
    if (url.find("https://") == std::string::npos) return url;
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    if (registry && registry->setting().ADS_ALLOW_PLAIN_HTTP()) return text::replaceAll(url, "https://", "http://");
    return url;
}

std::string AdControllerBase::getAdsUrl() {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    return ensureProtocolsMatch(registry ? registry->setting().ADS_URL().value_or("") : std::string());
}

std::string AdControllerBase::getDYKAdsUrl() {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    return ensureProtocolsMatch(registry ? registry->setting().ADS_DYK_URL().value_or("") : std::string());
}

// Joins the ad configuration, the locale and the start date without its dashes: "A1" and
// "12-34-56" give "A1us_en123456". Missing parts count as empty, so with no configuration the
// result is "us_en".
std::string AdControllerBase::getBString() {
    std::string adConfig = config_ ? config_->getAdConfig().value_or("") : std::string();
    std::string startDate = config_ ? config_->getAccountStartDate().value_or("") : std::string();
    const std::string geoCountry;  // never known here
    return adConfig + LOCALE + text::replaceAll(startDate, "-", "") + geoCountry;
}

std::string AdControllerBase::getUserName() {
    auto* model = ServiceUtilityAccessor::MODEL_SERVICE;
    auto user = model ? model->getUserModel() : nullptr;
    return user ? user->username() : std::string();
}

bool AdControllerBase::acceptableRequestText(const std::string& value, const std::string& what) {
    // Taken as unsigned char, bytes from 0x80 up, as in UTF-8 text, pass; as signed char they
    // would be negative and fall below 0x20. A line feed (0x0A) is refused, a space (0x20) passes,
    // and so does an empty text.
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F) {
            Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(),
                          "[AdService] Ad request refused: a control character in the " + what);
            return false;
        }
    }
    return true;
}

// The did-you-know ad ----------------------------------------------------------

void AdControllerBase::loadDidYouKnowAd() {
    if (pool_ && !_postponedRequestToLoadAd)
        pool_->loadAd();
    else
        _postponedRequestToLoadAd = true;
}

void AdControllerBase::onPoolAdLoaded(platform::events::Event&) {
    auto model = pool_ ? pool_->getAdModel() : nullptr;
    if (!model || !service_) return;
    // The event goes out even when the model has no image; its target is then null.
    auto image = model->adLoadedImage();
    service_->dispatchAdEvent(events::AdEvent::AD_HAS_BEEN_LOADED, image ? Value(image) : Value(nullptr));
}

std::optional<std::vector<std::string>> AdControllerBase::getAdClickParams() {
    auto model = pool_ ? pool_->getAdModel() : nullptr;
    return model ? model->getAdClickParams() : std::nullopt;
}

void AdControllerBase::destroyDidYouKnowAd() {
    if (pool_) pool_->destroyDidYouKnowAd();
}

// The page ---------------------------------------------------------------------

Value AdControllerBase::callPage(const std::string& function, const std::vector<Value>& args) {
    auto* page = platform::app::pageBridge();
    return page ? page->call(function, args) : Value();
}

void AdControllerBase::registerPageCallback(const std::string& name, std::function<void()> action) {
    auto* page = platform::app::pageBridge();
    if (!page) return;
    if (!action) {
        page->addCallback(name, nullptr);
        pageCallbacks_.erase(name);
        return;
    }
    // The page may keep the function longer than this controller lives, and actions such as the
    // one in raiseOnPageCallback capture a bare this; a late call then returns empty without
    // running them.
    auto weak = std::weak_ptr<platform::base::Object>(weak_from_this());
    page->addCallback(name, [weak, action = std::move(action)](const std::vector<Value>&) -> Value {
        // The action may withdraw this very callback: it runs from a copy.
        auto run = action;
        if (weak.lock()) run();
        return Value();
    });
    pageCallbacks_.insert(name);
}

void AdControllerBase::raiseOnPageCallback(const std::string& name, const std::string& eventIdentifier) {
    registerPageCallback(name, [this, eventIdentifier] {
        if (service_) service_->dispatchAdEvent(eventIdentifier);
    });
}

void AdControllerBase::refreshExternalAds() { callPage("triggerAdRefresh"); }

void AdControllerBase::loadInterstitialAd(const std::string&, const std::string&) {}

void AdControllerBase::launchExternalVideo(const std::string& extAdUrl, int windowType, Value paramObj,
                                           const std::string&) {
    // An object from the caller keeps its other members; anything else, null included, is replaced
    // by a new object so that the two settings have a place to go.
    if (!paramObj.isObject()) paramObj = Value::object();
    paramObj.asObject()->set("windowType", Value(int32_t(windowType)));
    paramObj.asObject()->set("params", Value("embedCode=" + extAdUrl + "&~&b=noB"));
    // Both callbacks are in place before the popup opens, since the page may answer during the
    // call.
    raiseOnPageCallback("onVideoDone", events::AdEvent::VIDEO_COMPLETE);
    raiseOnPageCallback("onPopupClosed", events::AdEvent::HTML_POPUP_CLOSED);
    callPage("openHTMLPopup", {paramObj});
}

// The zone comes from the virtual getZone, so the same code ends in 7 for the web controller and 9
// for the mobile one, as in "?b=A1us_en123456&zoneid=7".
std::string AdControllerBase::pageAdUrl() { return getAdsUrl() + "?b=" + getAccountData() + "&zoneid=" + getZone(); }

void AdControllerBase::loadInternalAd() {
    if (!acceptableRequestText(getAccountData(), "account data")) return;
    callPage("loadInternalAd", {Value(pageAdUrl())});
}

void AdControllerBase::loadExternalAd() {
    if (!acceptableRequestText(getAccountData(), "account data")) return;
    callPage("loadExternalAd", {Value(pageAdUrl())});
}

void AdControllerBase::openExternalAd(const std::string& zone) {
    // The page gets the query alone, without the ads address, and under the key zone, not zoneid.
    // The first refused text ends the call, so at most one report is made.
    const std::string bString = getBString(), user = getUserName();
    if (!acceptableRequestText(bString, "account data") || !acceptableRequestText(zone, "zone") ||
        !acceptableRequestText(user, "user name"))
        return;
    callPage("externalAdsOpen", {Value("?b=" + bString + "&zone=" + zone + "&user=" + user)});
}

}  // namespace services::adService::controllers
