/*
 * Drives a log-in panel from the typed credentials to the result of the send. A press on Send
 * checks the network, logs out an earlier account and starts a log-in, whose answer returns as an
 * event from the transport service. A successful log-in first settles an earlier send, then either
 * sends the ZuzeRodi or reports at once what the player should read. The reply to a send ends in
 * success, failure or unconfirmed, and of these only success is reported on the Dispatcher; the
 * other two leave their message on the panel.
 */
#include "gameBase/controllers/StandAloneGameController.hpp"

#include "base/Report.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/communication/ClientVersionToken.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/enum/TextConstants.hpp"
#include "gameBase/events/SendZuzerodiResultEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "platform/base/Value.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/transportHTTPService/events/LoginReceivedEvent.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPError.hpp"

namespace gameBase::controllers {

using services::transportHTTPService::AMFResponsePtr;
using services::transportHTTPService::events::LoginReceivedEvent;
using utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError;
using Texts = enums::TextConstants;

// The listeners are bound once and kept, so that the very objects given to addEventListener can
// later be given to removeEventListener.
StandAloneGameController::StandAloneGameController() {
    loginSucceeded_ = platform::events::Listener::bind(this, &StandAloneGameController::onLoginSucceeded);
    loginFailed_ = platform::events::Listener::bind(this, &StandAloneGameController::onLoginFailed);
    networkListener_ = platform::events::Listener::bind(this, &StandAloneGameController::onNetworkStatusChange);
}

StandAloneGameController::~StandAloneGameController() {
    *alive_ = false;
    // The listeners are bound to this object and must come off the services before it goes. The
    // access point must therefore still exist here, unless destroy has already set the pointer to
    // null.
    cleanup();
}

// Unlike the base, the panel's art comes from the framework's own library, so initialize must be
// given the asset group that holds it.
std::string StandAloneGameController::getJsonAssetName() { return enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID; }

// Asked when the art is looked up. loadComponent keeps art_ from then on, so a later turn of the
// screen does not swap the panel.
std::string StandAloneGameController::getMainSymbolAssetName() {
    return isLandscape() ? enums::AssetNames::STAND_ALONE_PANEL_LANDSCAPE_ID
                         : enums::AssetNames::STAND_ALONE_PANEL_PORTRAIT_ID;
}

std::shared_ptr<views::ScreenView> StandAloneGameController::createView() {
    auto art = artContainer();
    return art ? std::make_shared<views::StandAloneGameView>(this, art, serviceAggregation_) : nullptr;
}

std::shared_ptr<views::StandAloneGameView> StandAloneGameController::panelView() const {
    return std::dynamic_pointer_cast<views::StandAloneGameView>(view_);
}

void StandAloneGameController::loadComponent(const platform::events::EventPtr& event) {
    // The base call makes the view, so it has to come before the panel's own settings.
    ScreenController::loadComponent(event);
    if (auto view = panelView()) {
        view->showNetworkStatus();
        view->standaloneShowZuzerodiSentStatus(false);
        view->showZuzerodi();
    }
    listenForNetwork(true);
}

// The text is remembered even without a view, because onNetworkStatusChange compares it to decide
// whether the line may be cleared.
void StandAloneGameController::showMessage(const std::string& text) {
    message_ = text;
    if (view_) view_->showMessage(text);
}

void StandAloneGameController::refreshNetworkMark() {
    if (auto view = panelView()) view->showNetworkStatus();
}

// Joins three fields with "|" before the token is made: id 12 and version 3 give "1.0|12|3".
// Without an access point both fields stay empty but the separators remain, giving "1.0||".
std::string StandAloneGameController::getVersion() {
    std::string plain = std::string(SESSION_FORMAT_VERSION) + "|";
    if (serviceAggregation_)
        plain += platform::base::numberToString(serviceAggregation_->subApplicationId()) + "|" +
                 serviceAggregation_->subApplicationVersion();
    else
        plain += "|";
    return communication::ClientVersionToken::make(plain);
}

void StandAloneGameController::loginAndSendZuzerodiClickHandler(
    const std::shared_ptr<componenets::CredentialsVO>& credentials, bool,
    std::function<void(platform::events::Event*)> pageViewFailureHandler) {
    // A second press while a log-in is awaited is dropped, and the first press keeps its
    // credentials and failure handler.
    if (isCallInProcess_) return;
    if (!serviceAggregation_) return;
    credentials_ = credentials;
    failureHandler_ = std::move(pageViewFailureHandler);
    auto* transport = serviceAggregation_->transportHTTPService();
    // Read before the log-out below, so that onLoginSucceeded can tell a change of account from a
    // first log-in.
    wasLoggedIn_ = transport && transport->loggedIn();

    auto* device = serviceAggregation_->deviceDataService();
    // Nothing is sent when offline: the password is wiped and the failure handler gets null, as
    // there is no event to pass on. isCallInProcess_ is still false here, so the player can press
    // Send again.
    if (!device || !device->isNetworkAvailable() || !transport) {
        if (auto* stats = serviceAggregation_->statisticsService())
            stats->trackPomarlyPageClick(serviceAggregation_->statsPrefix() + "login-offline");
        showMessage(Texts::WIFI_REQUIRED);
        if (credentials_) credentials_->clearPassword();
        if (failureHandler_) failureHandler_(nullptr);
        return;
    }
    if (serviceAggregation_->loggedIn()) transport->performLogout(false);
    isCallInProcess_ = true;
    // The flag and the listeners are set before performLogin, so an answer that arrives during
    // that call is not missed.
    listenForLogin(true);
    std::string version = getVersion();
    std::string user = credentials_ ? credentials_->username() : std::string();
    std::string password = credentials_ ? credentials_->password() : std::string();
    // The password leaves this record only for the log-in call.
    if (credentials_) credentials_->clearPassword();
    // An empty token is passed as no version at all.
    transport->performLogin(user, std::move(password),
                            version.empty() ? std::nullopt : std::optional<std::string>(version), false);
}

// listeningLogin_ makes repeated calls harmless: a second "on" adds nothing and a second "off"
// removes nothing. Without a transport service the flag stays as it was, so it keeps matching what
// was really attached.
void StandAloneGameController::listenForLogin(bool on) {
    auto* transport = serviceAggregation_ ? serviceAggregation_->transportHTTPService() : nullptr;
    if (on == listeningLogin_ || !transport) return;
    if (on) {
        transport->addEventListener(LoginReceivedEvent::LOGIN_SUCCEEDED_EVENT, loginSucceeded_);
        transport->addEventListener(LoginReceivedEvent::LOGIN_FAILED_EVENT, loginFailed_);
    } else {
        transport->removeEventListener(LoginReceivedEvent::LOGIN_SUCCEEDED_EVENT, loginSucceeded_);
        transport->removeEventListener(LoginReceivedEvent::LOGIN_FAILED_EVENT, loginFailed_);
    }
    listeningLogin_ = on;
}

// Works like listenForLogin. Each loadComponent asks for "on", yet the listener is added once
// until cleanup takes it off.
void StandAloneGameController::listenForNetwork(bool on) {
    auto* device = serviceAggregation_ ? serviceAggregation_->deviceDataService() : nullptr;
    if (on == listeningNetwork_ || !device) return;
    using services::deviceDataService::DeviceDataServiceEvent;
    if (on) device->addEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
    else device->removeEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
    listeningNetwork_ = on;
}

// Picks one of four endings in a fixed order: an earlier send now settled, a new send, a send
// still unconfirmed, or nothing left to send. The order matters, because settle can change the
// state that the later checks read.
void StandAloneGameController::onLoginSucceeded(platform::events::Event&) {
    refreshNetworkMark();
    isCallInProcess_ = false;
    if (auto* stats = serviceAggregation_ ? serviceAggregation_->statisticsService() : nullptr)
        stats->trackPomarlyPageClick(serviceAggregation_->statsPrefix() + "login-success -- stand-alone");
    // The listeners serve one attempt; the next press on Send attaches them again.
    listenForLogin(false);

    // A send whose answer went missing is settled by this log-in's balance
    // first; the game's ZuzeRodi then goes to whichever account is now
    // logged in, once, and never again while its first send is unsettled.
    auto* transport = serviceAggregation_ ? serviceAggregation_->transportHTTPService() : nullptr;
    auto settled = sends_->settle(transport ? transport->loggedInUser() : platform::base::Value(nullptr));
    if (settled == ZuzeRodiSend::Outcome::Sent) {
        // There is no server reply to hand on here, so the result carries a null response.
        sendSuccess(nullptr);
        return;
    }
    auto reward = serviceAggregation_ ? serviceAggregation_->rewardData() : nullptr;
    if (reward && reward->getZuzerodi() > 0 && sends_->current()->open()) {
        sendZuzeRodi();
        return;
    }
    if (sends_->current()->unconfirmed) {
        showMessage(Texts::ZUZERODI_SENDING_UNCONFIRMED);
        complete(true, nullptr, Texts::ZUZERODI_SENDING_UNCONFIRMED);
        return;
    }
    // Reached when there is nothing to send. A player who was logged in before reads that the
    // account was switched, even if this game's ZuzeRodi had already gone out. A first log-in
    // reads "sent" only if it had; with 0 earned and no send it also gets the account text.
    if (wasLoggedIn_ || !sends_->current()->sent) {
        showMessage(Texts::ACCOUNT_SWITCHED);
        complete(true, nullptr, Texts::ACCOUNT_SWITCHED);
    } else {
        showMessage(Texts::ZUZERODI_SENT);
        complete(true, nullptr, Texts::ZUZERODI_SENT);
    }
}

void StandAloneGameController::onLoginFailed(platform::events::Event& event) {
    refreshNetworkMark();
    isCallInProcess_ = false;
    if (auto* stats = serviceAggregation_ ? serviceAggregation_->statisticsService() : nullptr)
        stats->trackPomarlyPageClick(serviceAggregation_->statsPrefix() + "login-failure -- stand-alone");
    listenForLogin(false);
    // The handler stays stored until the next Send or cleanup. The event is passed by address and
    // is good only during this call.
    if (failureHandler_) failureHandler_(&event);
    // A log-in that never reached the server (no connection, a time-out)
    // says nothing about the account: the player is told about the
    // connection instead.
    auto* transport = serviceAggregation_ ? serviceAggregation_->transportHTTPService() : nullptr;
    auto* device = serviceAggregation_ ? serviceAggregation_->deviceDataService() : nullptr;
    // Either sign is enough: the transport reports no answer, or the device is offline now. With
    // both services missing the result is false and the credentials are blamed.
    const bool unanswered = (transport && transport->lastLoginUnanswered()) || (device && !device->isNetworkAvailable());
    const char* text = unanswered ? Texts::WIFI_REQUIRED : Texts::CREDENTIALS_ARE_INCORRECT;
    showMessage(text);
    ::base::Report::TRACE_INFO(this, "[StandAloneGameController].loginFailureHandler()", text, event.type());
}

// Expects a completed log-in, as the send is made for the user the transport service holds now.
// Without a helper it takes the failure path with a null reply.
void StandAloneGameController::sendZuzeRodi() {
    auto helper = serviceAggregation_ ? serviceAggregation_->transportHTTPHelper() : nullptr;
    if (!helper) {
        sendFailure(nullptr);
        return;
    }
    auto* transport = serviceAggregation_->transportHTTPService();
    auto reward = serviceAggregation_->rewardData();
    // The reply may arrive after this controller is gone. The callback holds a bare this, so it
    // first checks the weak pointer, which expires together with alive_.
    std::weak_ptr<bool> alive = alive_;
    sends_->send(*helper, transport ? transport->loggedInUser() : platform::base::Value(nullptr),
                 reward ? reward->getZuzerodi() : 0,
                 [this, alive](ZuzeRodiSend::Outcome outcome, const AMFResponsePtr& reply) {
                     if (alive.expired()) return;
                     if (outcome == ZuzeRodiSend::Outcome::Sent) sendSuccess(reply);
                     else if (outcome == ZuzeRodiSend::Outcome::Unconfirmed) sendUnconfirmed();
                     else sendFailure(reply);
                 });
}

// Does not call complete, so no result is reported yet; a later log-in gets the chance to settle
// the send.
void StandAloneGameController::sendUnconfirmed() {
    refreshNetworkMark();
    showMessage(Texts::ZUZERODI_SENDING_UNCONFIRMED);
}

// Also called with a null response when a log-in has settled an earlier send. The score is set to
// 0 before complete, so handlers of the result event already see it cleared.
void StandAloneGameController::sendSuccess(const AMFResponsePtr& response) {
    refreshNetworkMark();
    if (auto view = panelView()) view->standaloneShowZuzerodiSentStatus(true);
    if (serviceAggregation_ && serviceAggregation_->rewardData()) serviceAggregation_->rewardData()->setScore(0);
    showMessage(Texts::ZUZERODI_SENT);
    complete(true, response, Texts::ZUZERODI_SENT);
}

// The server's own words are added when the reply carries an IPError; one without a message adds
// just the prefix. No result is reported, and the player can press Send again.
void StandAloneGameController::sendFailure(const AMFResponsePtr& response) {
    refreshNetworkMark();
    auto error = response ? response->error.asRefOf<IPError>() : nullptr;
    std::string text = Texts::ZUZERODI_SENDING_FAILED;
    if (error) text += std::string(Texts::SEVER_ERROR) + error->getMessage().value_or("");
    showMessage(text);
}

// The one way out to the Dispatcher. success is false only when the player goes back; the message
// text tells the successful endings apart.
void StandAloneGameController::complete(bool success, AMFResponsePtr response, const std::string& text) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(std::make_shared<events::SendZuzerodiResultEvent>(
        events::SendZuzerodiResultEvent::COMPLETE, success, std::move(response), text));
}

void StandAloneGameController::backClickHandler(platform::events::Event&) {
    complete(false, nullptr, Texts::LOGIN_CANCELED);
}

void StandAloneGameController::onNetworkStatusChange(platform::events::Event&) {
    refreshNetworkMark();
    // Any change, loss or return, frees the Send button's guard. Log-in listeners still attached
    // stay on, and listenForLogin then skips adding them twice.
    isCallInProcess_ = false;
    // The connection is back: the line that asked for one no longer holds.
    auto* device = serviceAggregation_ ? serviceAggregation_->deviceDataService() : nullptr;
    // Only the request for a connection is cleared; a text such as the one for wrong credentials
    // stays.
    if (device && device->isNetworkAvailable() && message_ == Texts::WIFI_REQUIRED) {
        message_.clear();
        if (view_) view_->hideMessage();
    }
}

// May run more than once, as destroy and the destructor both call it. With view_ cleared, a later
// loadComponent builds a new panel from the kept art.
void StandAloneGameController::cleanup() {
    listenForLogin(false);
    listenForNetwork(false);
    if (credentials_) credentials_->clearPassword();
    credentials_.reset();
    failureHandler_ = nullptr;
    if (auto view = panelView()) {
        view->removeFromParent();
        view->cleanup();
    }
    view_.reset();
}

void StandAloneGameController::destroy() {
    // Comes first because the base sets serviceAggregation_ to null, after which the listeners
    // could no longer be taken off.
    cleanup();
    ScreenController::destroy();
}

}  // namespace gameBase::controllers
