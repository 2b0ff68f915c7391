#pragma once
#include <functional>
#include <memory>
#include <string>

#include "gameBase/componenets/CredentialsVO.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/interfaces/IScreenActions.hpp"
#include "gameBase/controllers/ZuzeRodiSend.hpp"
#include "platform/events/Event.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace gameBase::views {
class StandAloneGameView;
}

namespace gameBase::controllers {

// The stand-alone log-in panel: logs out an earlier account, logs in with
// the typed credentials and the client-version token, sends the earned
// ZuzeRodi once per game and reports "COMPLETE" on the Dispatcher.
class StandAloneGameController : public ScreenController, public virtual interfaces::ISendZuzerodiActions {
public:
    static constexpr const char* SESSION_FORMAT_VERSION = "1.0";

    StandAloneGameController();
    ~StandAloneGameController() override;

    void loadComponent(const platform::events::EventPtr& event = nullptr) override;
    // The view's "Send": ifSaveCredentials has no effect.
    void loginAndSendZuzerodiClickHandler(const std::shared_ptr<componenets::CredentialsVO>& credentials,
                                          bool ifSaveCredentials = false,
                                          std::function<void(platform::events::Event*)> pageViewFailureHandler = nullptr) override;
    // The view's "Back".
    void backClickHandler(platform::events::Event& event) override;
    // A new client-version token; "" without a key.
    std::string getVersion();
    void sendZuzeRodi();
    void cleanup();
    void destroy() override;

    // Shared with the end screen by the screen flow.
    void setSendLedger(ZuzeRodiSendPtr ledger) { sends_ = std::move(ledger); }
    const ZuzeRodiSendPtr& sendLedger() const { return sends_; }
    bool isCallInProcess() const { return isCallInProcess_; }
    // The text last shown on the panel's message line.
    const std::string& lastMessage() const { return message_; }

    std::shared_ptr<views::StandAloneGameView> panelView() const;

protected:
    std::shared_ptr<views::ScreenView> createView() override;
    std::string getJsonAssetName() override;
    std::string getMainSymbolAssetName() override;

private:
    void onLoginSucceeded(platform::events::Event& event);
    void onLoginFailed(platform::events::Event& event);
    void onNetworkStatusChange(platform::events::Event& event);
    void listenForLogin(bool on);
    void sendSuccess(const services::transportHTTPService::AMFResponsePtr& response);
    void sendFailure(const services::transportHTTPService::AMFResponsePtr& response);
    void sendUnconfirmed();
    void complete(bool success, services::transportHTTPService::AMFResponsePtr response, const std::string& text);
    void refreshNetworkMark();
    void listenForNetwork(bool on);
    void showMessage(const std::string& text);

    ZuzeRodiSendPtr sends_ = std::make_shared<ZuzeRodiSend>();
    std::shared_ptr<componenets::CredentialsVO> credentials_;
    std::function<void(platform::events::Event*)> failureHandler_;
    std::string message_;
    bool wasLoggedIn_ = false;
    bool isCallInProcess_ = false;
    bool listeningLogin_ = false;
    bool listeningNetwork_ = false;
    platform::events::Listener loginSucceeded_, loginFailed_, networkListener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameBase::controllers
