/*
 * Extends the service access point with what a game inside the world needs: server calls for game
 * state, offline booking of rewards, view control and a graphics acceleration notice. The
 * constructor fetches services from the core and builds a separate transport helper, through which
 * init, sync and final statistics go. Server answers come back as responses, from which the small
 * readers take the ratio, bonus and best-score flag. If the final submission cannot be made, or is
 * known not to have been sent, the reward is booked on the user model instead. After destroy, late
 * failures no longer reach this object.
 */
#include "gameBase/ExtendedServiceAggregation.hpp"

#include <cmath>

#include "base/Report.hpp"
#include "core/interfaces/ICore.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/screen/Browser.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/modelService/interfaces/IModelService.hpp"
#include "services/modelService/interfaces/IUserModel.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"

namespace gameBase {

using services::transportHTTPService::AMFResponsePtr;
using utilities::pObjectLibrary::interfaces::amf::game::IPGameState;
namespace dialogue = services::systemDialogueService::dialogue;

namespace {
// Gives null for a null response, so the readers below can be handed the null that offline and
// test paths pass to success callbacks.
std::shared_ptr<IPGameState> gameStateOf(const AMFResponsePtr& response) {
    return response ? response->result.asRefOf<IPGameState>() : nullptr;
}
}  // namespace

ExtendedServiceAggregation::ExtendedServiceAggregation(core::interfaces::ICore* core, AssetGroupPtr assetObject,
                                                       std::string subApplicationName, int subApplicationId,
                                                       std::string subApplicationVersion, std::string statsPrefix)
    : ServiceAggregation(core, std::move(assetObject), std::move(subApplicationName), subApplicationId,
                         std::move(subApplicationVersion), std::move(statsPrefix)) {
    // With no core, or when a look-up does not yield the wanted type, these pointers stay null;
    // that is why the methods below test them before use.
    if (coreRef) {
        _modelService = coreRef->getInstanceByInterface<services::modelService::interfaces::IModelService>();
        _systemDialogueService =
            coreRef->getInstanceByInterface<services::systemDialogueService::interfaces::ISystemDialogueService>();
        _viewService = coreRef->getInstanceByInterface<services::viewService::interfaces::IViewService>();
        _registryService = coreRef->getInstanceByInterface<services::registryService::interfaces::IRegistryService>();
    }
    // The game-state calls of the world go through a caller of their own;
    // the base's caller serves only the stand-alone send.
    _inWorldTransportHTTPHelper = std::make_shared<communication::TransportHTTPHelper>(_amfServiceObject, this);
}

ExtendedServiceAggregation::~ExtendedServiceAggregation() { *_alive = false; }

// Returns the base type, so code that knows only ServiceAggregation can hold the result.
std::shared_ptr<ServiceAggregation> ExtendedServiceAggregation::make(core::interfaces::ICore* coreRef,
                                                                     AssetGroupPtr assetObject,
                                                                     const std::string& subApplicationName,
                                                                     int subApplicationId,
                                                                     const std::string& subApplicationVersion,
                                                                     const std::string& statsPrefix) {
    return std::make_shared<ExtendedServiceAggregation>(coreRef, std::move(assetObject), subApplicationName,
                                                        subApplicationId, subApplicationVersion, statsPrefix);
}

// With no helper or no record, the result is a Value holding null, not an undefined one.
platform::base::Value ExtendedServiceAggregation::pGameState() const {
    if (!_inWorldTransportHTTPHelper) return nullptr;
    auto record = _inWorldTransportHTTPHelper->pGameState();
    return record ? platform::base::Value(std::static_pointer_cast<platform::base::Object>(
                        std::shared_ptr<IPGameState>(record)))
                  : platform::base::Value(nullptr);
}

// Answers false when there is no registry service to ask.
bool ExtendedServiceAggregation::isCE() const { return _registryService && _registryService->setting().IS_CE(); }

void ExtendedServiceAggregation::makeInitAMFCall(AMFCallback successCallBack, AMFCallback errorCallback) {
    // Skipping the call counts as success with a null response, so success callbacks must accept
    // null.
    if (_testingAvoidServerCalls || !_inWorldTransportHTTPHelper) {
        if (successCallBack) successCallBack(nullptr);
        return;
    }
    _inWorldTransportHTTPHelper->makeInitAMFCall(std::move(successCallBack), std::move(errorCallback));
}

void ExtendedServiceAggregation::sync(AMFCallback successCallBack, AMFCallback errorCallback) {
    // Unlike makeInitAMFCall, a missing helper counts as a failure here, again with a null
    // response.
    if (!_inWorldTransportHTTPHelper) {
        if (errorCallback) errorCallback(nullptr);
        return;
    }
    _inWorldTransportHTTPHelper->sync(std::move(successCallBack), std::move(errorCallback));
}

// Books the current reward on the user model and tells whether it could. It needs both a user
// model and reward data, and it keeps no note of earlier bookings, so a finished game must reach
// it only once.
bool ExtendedServiceAggregation::bookOffline() {
    auto user = _modelService ? _modelService->getUserModel() : nullptr;
    if (!user || !_rewardData) {
        base::Report::ERROR(QUALIFIED_NAME, base::Report::SEV_4_ERROR(),
                            "no world model to book the game's ZuzeRodi on");
        return false;
    }
    user->adjustOfflineZuzeRodi(_rewardData->getZuzerodi());
    return true;
}

void ExtendedServiceAggregation::submitStatsToArcade(AMFCallback successCallBack, AMFCallback errorCallback) {
    auto* device = deviceDataService();
    // Only a device that reports no network counts as offline. A missing device service, or one
    // that says it is not running on a device, counts as online.
    bool online = !device || !device->isDevice() || device->isNetworkAvailable();
    if (online && !_testingAvoidServerCalls && _inWorldTransportHTTPHelper) {
        // The reply may come after this object is gone. The weak copy lets the failure callback
        // find that out without touching this object or prolonging its life.
        std::weak_ptr<bool> alive = _alive;
        // Both callbacks are copied, not moved, because the success callback is needed twice:
        // directly, and inside the failure callback for the offline route.
        _inWorldTransportHTTPHelper->submitStatsToArcade(
            successCallBack, communication::TransportHTTPHelper::AMFFailureCallback(
                                 [this, alive, successCallBack, errorCallback](
                                     const AMFResponsePtr& reply,
                                     services::transportHTTPService::interfaces::CallFailure how) {
                                     // This test must come before any use of this object. Once the
                                     // flag has expired, the caller still hears of the failure,
                                     // but nothing is booked.
                                     if (alive.expired()) {
                                         if (errorCallback) errorCallback(reply);
                                         return;
                                     }
                                     onUnloadFailed(reply, how, successCallBack, errorCallback);
                                 }));
        return;
    }
    // Also reached when server calls are avoided or there is no helper. Success follows whatever
    // bookOffline answers; it has already reported a booking it could not make.
    bookOffline();
    if (successCallBack) successCallBack(nullptr);
}

// An unload that is known not to have reached the server (the network went
// after Play began) changed nothing there: the game's ZuzeRodi are booked on
// the offline balance, as when the device had no network at the end, and
// the end screen goes on as after an answer without a record. One whose
// outcome is unknown may have been credited: nothing is booked.
void ExtendedServiceAggregation::onUnloadFailed(const AMFResponsePtr& reply,
                                                services::transportHTTPService::interfaces::CallFailure how,
                                                AMFCallback successCallBack, AMFCallback errorCallback) {
    // The order of the test matters: bookOffline runs only for NotSent, so no other failure can
    // change the balance. If the booking itself fails, control falls through to the error
    // callback.
    if (how == services::transportHTTPService::interfaces::CallFailure::NotSent && bookOffline()) {
        if (successCallBack) successCallBack(nullptr);
        return;
    }
    if (errorCallback) errorCallback(reply);
}

void ExtendedServiceAggregation::setZuzeRodiRatioFromServer(const AMFResponsePtr& response) {
    auto state = gameStateOf(response);
    if (!state || !_rewardData) return;
    double ratio = state->getZuzeRodiRatio();
    // The server's ratio is stored inverted: 4 becomes 0.25. Zero, negative, infinite and NaN
    // values are skipped, which rules out a division by zero and keeps the ratio set before.
    if (std::isfinite(ratio) && ratio > 0) _rewardData->setZuzerodiRatio(1 / ratio);
}

void ExtendedServiceAggregation::setBonusZuzerodi(const AMFResponsePtr& response) {
    if (!_rewardData) return;
    auto state = gameStateOf(response);
    // A response without a game state sets the bonus to 0, whereas setZuzeRodiRatioFromServer
    // leaves its value alone in that case.
    _rewardData->setZuzerodiBonus(state ? state->getZuzeRodiBonus() : 0);
}

bool ExtendedServiceAggregation::isBestScoreFromServer(const AMFResponsePtr& response) {
    auto state = gameStateOf(response);
    // Without a game state the answer is false, so a null response never counts as a best score.
    return state && state->getIsBestScore();
}

bool ExtendedServiceAggregation::checkIsDirectWMode() const {
    return _viewService && _viewService->checkIsDirectWModeByID(_subApplicationId);
}

platform::xml::XmlNode ExtendedServiceAggregation::getSubAppItemXMLByViewID(int viewId) const {
    // Without a view service the caller gets a default-constructed node.
    return _viewService ? _viewService->getSubAppItemXMLByViewID(viewId) : platform::xml::XmlNode();
}

void ExtendedServiceAggregation::exitSubApplication() {
    if (!_viewService) return;
    auto views = _viewService;  // the unload ends in this access point's destroy
    // The id is copied along with the service pointer, because unloadView can tear this object
    // down; no member is read after that call.
    int own = _subApplicationId;
    views->loadView(ARCADE_VIEW_ID);
    views->unloadView(own);
}

void ExtendedServiceAggregation::centerView() {
    if (_viewService) _viewService->centerView(_subApplicationId);
}

void ExtendedServiceAggregation::dispatchViewEventUserBusyStart() {
    if (_viewService) _viewService->changeUserBusyStatus(true);
}

void ExtendedServiceAggregation::dispatchViewEventUserBusyEnd() {
    if (_viewService) _viewService->changeUserBusyStatus(false);
}

// Both outcomes are counted in the statistics under the stats prefix, but only the disabled one
// goes on to show a dialogue. A missing statistics service does not hold the dialogue back.
void ExtendedServiceAggregation::handleGPUAccelerationState(bool isEnabled) {
    auto* statistics = statisticsService();
    if (isEnabled) {
        if (statistics) statistics->trackPomarlyPageClick(_statsPrefix + "hardwareAccelerationEnabled");
        return;
    }
    if (statistics) statistics->trackPomarlyPageClick(_statsPrefix + "hardwareAccelerationDisabled");
    if (!_systemDialogueService) return;
    auto* device = deviceDataService();
    // A missing device service selects the browser text, whereas submitStatsToArcade treats the
    // same case as online.
    bool onDevice = device && device->isDevice();
    std::string site;
    if (_registryService)
        if (auto chirp = _registryService->setting().POMARLY_CHIRP_URL()) site = *chirp;
    auto params = dialogue::makeDialogueParams();
    params->set(dialogue::DialogueParamKeys::YES_TEXT, platform::base::Value("Learn More"));
    params->set(dialogue::DialogueParamKeys::NO_TEXT, platform::base::Value("OK"));
    // The address is captured by value, because the button may be pressed after this method has
    // returned; the callback uses nothing of this object.
    params->set(dialogue::DialogueParamKeys::YES_CALLBACK, dialogue::dialogueCallback([site] {
                    platform::screen::openUrlInBrowser(site + LEARN_MORE_PATH);
                }));
    params->set(dialogue::DialogueParamKeys::NO_CALLBACK, dialogue::dialogueCallback([] {}));
    _systemDialogueService->showPopupMessage(onDevice ? DEVICE_ALERT : BROWSER_ALERT, "Alert!",
                                             _systemDialogueService->POPUP_TYPE_QUESTION(),
                                             _systemDialogueService->MODAL_APPLICATION(), params);
}

void ExtendedServiceAggregation::destroy() {
    *_alive = false;
    // Replacing the flag makes the weak copies held by pending submissions expire once nothing
    // else owns the old one, so their failures skip onUnloadFailed. Submissions made later watch
    // the new flag.
    _alive = std::make_shared<bool>(true);
    _modelService.reset();
    _systemDialogueService.reset();
    _viewService.reset();
    // The helper was built with this object and its AMF service object, so it is shut down before
    // the base class tears down its own part.
    if (_inWorldTransportHTTPHelper) _inWorldTransportHTTPHelper->destroy();
    ServiceAggregation::destroy();
}

}  // namespace gameBase
