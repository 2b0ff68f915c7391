/*
 * Runs the screen shown after a game. Loading it fills in the local reward values, submits the
 * game's statistics and, stand-alone, may send the earned ZuzeRodi by itself; the answers arrive
 * later through callbacks that refresh the view. The replay, arcade and log-in buttons dispatch
 * events on the shared dispatcher, which GameBaseController turns into screen changes. The view
 * can be absent at any of these points, so the handlers fetch it anew through endView() and check
 * it.
 */
#include "gameBase/controllers/EndScreenController.hpp"

#include "base/Report.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/enum/TextConstants.hpp"
#include "gameBase/events/GameEndScreenEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "platform/screen/Browser.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPError.hpp"

#ifndef TUMLET_ANDROID_STORE_URL
#define TUMLET_ANDROID_STORE_URL ""
#endif
#ifndef TUMLET_IOS_STORE_URL
#define TUMLET_IOS_STORE_URL ""
#endif

namespace gameBase::controllers {

using services::transportHTTPService::AMFResponsePtr;
using utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError;

namespace {
// Null means that there is no reply or that its error is not an IPError, so null alone does not
// prove success.
std::shared_ptr<IPError> errorRecordOf(const AMFResponsePtr& reply) {
    return reply ? reply->error.asRefOf<IPError>() : nullptr;
}
}  // namespace

EndScreenController::EndScreenController() {
    // Bound once and kept, so that the same listener object is handed to both the add and the
    // remove call.
    networkListener_ = platform::events::Listener::bind(this, &EndScreenController::onNetworkStatusChange);
}

EndScreenController::~EndScreenController() { *alive_ = false; }

std::string EndScreenController::getJsonAssetName() { return enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID; }

std::string EndScreenController::getMainSymbolAssetName() {
    return isLandscape() ? enums::AssetNames::END_SCREEN_LANDSCAPE_ASSET_ID
                         : enums::AssetNames::END_SCREEN_PORTRAIT_ASSET_ID;
}

std::shared_ptr<views::ScreenView> EndScreenController::createView() {
    auto art = artContainer();
    // Without an art container there is no view, and the rest of the controller then works without
    // one.
    return art ? std::make_shared<views::GameEndView>(this, art, serviceAggregation_) : nullptr;
}

// Null both when no view exists and when view_ is some other kind of ScreenView.
std::shared_ptr<views::GameEndView> EndScreenController::endView() const {
    return std::dynamic_pointer_cast<views::GameEndView>(view_);
}

void EndScreenController::setSendLedger(ZuzeRodiSendPtr ledger) { sends_ = std::move(ledger); }

void EndScreenController::loadComponent(const platform::events::EventPtr&) {
    ScreenController::loadComponent(nullptr);
    // The ledger may be shared with the log-in panel, so it is told of the new game before the
    // automatic send below can use it.
    sends_->newGame();
    auto view = endView();
    if (view) {
        view->stopAnimations();
        if (config::GameFrameworkConfig::isStandalone()) {
            view->standaloneShowZuzerodiSentStatus(false);
            // Stand-alone, the animations start at once instead of waiting for the statistics
            // answer in submitAnswer().
            runAnimations();
            switchButtonLabelIfApplicable();
            auto reward = serviceAggregation_ ? serviceAggregation_->rewardData() : nullptr;
            // The automatic send needs a logged-in member, a positive amount and a transport
            // helper. With 0 ZuzeRodi earned, for example, nothing is sent and the screen stays as
            // set up above.
            if (serviceAggregation_ && serviceAggregation_->loggedIn() && reward && reward->getZuzerodi() > 0 &&
                serviceAggregation_->transportHTTPHelper()) {
                // The callback captures a raw this. The weak pointer expires together with the
                // controller's alive_ member, so an answer that comes after the controller is gone
                // is dropped before this is touched.
                std::weak_ptr<bool> alive = alive_;
                auto* transport = serviceAggregation_->transportHTTPService();
                sends_->send(*serviceAggregation_->transportHTTPHelper(),
                             transport ? transport->loggedInUser() : platform::base::Value(nullptr),
                             reward->getZuzerodi(), [this, alive](ZuzeRodiSend::Outcome outcome, const AMFResponsePtr& r) {
                                 if (alive.expired()) return;
                                 // Unconfirmed is kept apart from failure, so the player is not
                                 // told that a send failed when its result is unknown.
                                 if (outcome == ZuzeRodiSend::Outcome::Sent) sendZuzeRodiSuccesHandler(r);
                                 else if (outcome == ZuzeRodiSend::Outcome::Unconfirmed) sendZuzeRodiUnconfirmed();
                                 else sendZuzeRodiFailureHandler(r);
                             });
            }
        }
    }
    // Statistics are submitted in both modes, whether or not ZuzeRodi was sent.
    if (serviceAggregation_) {
        std::weak_ptr<bool> alive = alive_;
        serviceAggregation_->submitStatsToArcade(
            [this, alive](const AMFResponsePtr& r) {
                if (!alive.expired()) submitAnswer(r);
            },
            nullptr);
    }
    // Shows the local numbers straight away; submitAnswer() calls this again once the server has
    // replied.
    updateValues();
    listenForNetwork(true);
}

void EndScreenController::submitAnswer(const AMFResponsePtr& response) {
    if (!serviceAggregation_) {
        ::base::Report::ERROR(this, ::base::Report::SEV_4_ERROR(), "game base _serviceAggregation is null ");
        return;
    }
    // An empty reply leaves the values already on screen untouched and starts no animation.
    if (!response) return;
    // The bonus is taken from the reply before updateValues() reads the reward data, so that the
    // redraw can include it.
    serviceAggregation_->setBonusZuzerodi(response);
    updateValues();
    if (auto view = endView()) {
        if (serviceAggregation_->isBestScoreFromServer(response)) view->showBestScoreIcon();
        else view->hideBestScoreIcon();
    }
    runAnimations();
}

void EndScreenController::updateValues() {
    auto view = endView();
    auto reward = serviceAggregation_ ? serviceAggregation_->rewardData() : nullptr;
    if (!view || !reward) return;
    view->updateScore(reward->getScore());
    view->updateZuzerodi(reward->getZuzerodi());
    // The cast to int drops any fraction of the bonus.
    view->updateZuzerodiBonus(int(reward->getZuzerodiBonus()));
    view->showNetworkStatus();
}

void EndScreenController::runAnimations() {
    auto view = endView();
    auto reward = serviceAggregation_ ? serviceAggregation_->rewardData() : nullptr;
    if (!view) return;
    // The piggy bank plays only for a positive amount, while the title animation needs nothing but
    // a view.
    if (reward && reward->getZuzerodi() > 0) view->runPiggyBankAnimation();
    view->runGameOverTitleAnimation();
    if (serviceAggregation_) serviceAggregation_->doPetEmote("excited", 2);
}

void EndScreenController::switchButtonLabelIfApplicable() {
    if (!config::GameFrameworkConfig::isStandalone()) return;
    if (auto view = endView()) view->updateButtonTextForStandaloneGame();
}

// The success flag is not used: the message alone carries the result, and the caller supplies its
// wording.
void EndScreenController::showSendZuzerodiSuccessMessage(bool, const std::string& message) {
    say(message);
}

void EndScreenController::replayClickHandler(platform::events::Event&) {
    if (auto view = endView()) {
        // The marks of the finished game are hidden before the event goes out, because
        // GameBaseController answers REPLAY by removing this screen.
        view->hideBestScoreIcon();
        view->hideBonusZuzerodi();
    }
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameEndScreenEvent>(events::GameEndScreenEvent::REPLAY));
}

void EndScreenController::arcadeClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameEndScreenEvent>(events::GameEndScreenEvent::ARCADE));
}

// Sends nothing itself. GameBaseController answers the event by disabling this screen and opening
// the log-in panel.
void EndScreenController::sendZuzerodiClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameEndScreenEvent>(events::GameEndScreenEvent::LOGIN_AND_SEND_ZUZERODI));
}

void EndScreenController::sendZuzeRodiSuccesHandler(const AMFResponsePtr& response) {
    // A reply delivered as sent can still carry an error record, and it is then handled as a
    // failure.
    if (errorRecordOf(response)) {
        sendZuzeRodiFailureHandler(response);
        return;
    }
    if (auto view = endView()) view->standaloneShowZuzerodiSentStatus(true);
    if (serviceAggregation_ && serviceAggregation_->rewardData()) serviceAggregation_->rewardData()->setScore(0);
    say(enums::TextConstants::ZUZERODI_SENT);
    switchButtonLabelIfApplicable();
}

void EndScreenController::sendZuzeRodiUnconfirmed() {
    if (auto view = endView()) view->standaloneShowZuzerodiSentStatus(false);
    say(enums::TextConstants::ZUZERODI_SENDING_UNCONFIRMED);
}

void EndScreenController::sendZuzeRodiFailureHandler(const AMFResponsePtr& result) {
    if (auto view = endView()) view->standaloneShowZuzerodiSentStatus(false);
    auto error = errorRecordOf(result);
    // The general text is the fallback; a message in the server's error record replaces it.
    std::string message = enums::TextConstants::ZUZERODI_SENDING_FAILED;
    if (error && error->getMessage()) message = *error->getMessage();
    say(message);
}

void EndScreenController::onClickAppStore(platform::events::Event&) {
    if (!serviceAggregation_) return;
    auto* device = serviceAggregation_->deviceDataService();
    auto* stats = serviceAggregation_->statisticsService();
    // A missing device service counts as offline, because the network state cannot be asked for.
    if (!device || !device->isNetworkAvailable()) {
        if (stats) stats->trackPomarlyPageClick(serviceAggregation_->statsPrefix() + "attempt_creating-account-offline");
        say(enums::TextConstants::WIFI_REQUIRED_TO_LOAD_APPLICATION);
        return;
    }
    std::string page;
    if (device->isAndroid()) page = TUMLET_ANDROID_STORE_URL;
    else if (device->isIOS()) page = TUMLET_IOS_STORE_URL;
    // On a device that is neither Android nor iOS no page was chosen, so the click ends here
    // without a message.
    if (page.empty()) return;
    // The visit is tracked only after the browser call reports success, so a failed opening is not
    // counted.
    if (platform::screen::openUrlInBrowser(page) && stats)
        stats->trackPomarlyPageClick(serviceAggregation_->statsPrefix() + "navigate-to-url:" + page);
}

void EndScreenController::onNetworkStatusChange(platform::events::Event&) {
    auto view = endView();
    if (!view) return;
    view->showNetworkStatus();
    if (config::GameFrameworkConfig::isStandalone()) view->setStandaloneButtonState();
}

void EndScreenController::listenForNetwork(bool on) {
    auto* device = serviceAggregation_ ? serviceAggregation_->deviceDataService() : nullptr;
    // Asking for the current state again does nothing, which keeps adds and removes paired.
    // Without a device service listening_ stays as it was.
    if (on == listening_ || !device) return;
    if (on)
        device->addEventListener(services::deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
                                 networkListener_);
    else
        device->removeEventListener(services::deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
                                    networkListener_);
    listening_ = on;
}

void EndScreenController::say(const std::string& text) {
    // The text is recorded even without a view, so lastMessage() still returns it.
    message_ = text;
    if (view_) view_->showMessage(text);
}

void EndScreenController::destroy() {
    listenForNetwork(false);
    // listenForNetwork(false) returns early when the device service is gone; clearing the flag
    // here lets a later load register again.
    listening_ = false;
    if (view_) view_->destroy();
    view_.reset();
    ScreenController::destroy();
}

}  // namespace gameBase::controllers
